#include "startup.h"

#include "form1.h"
#include "form4.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#ifdef ZYG_HAVE_VISCOSITY
#include "form3.h"
#endif

TForm1* Form1 = nullptr;
TForm4* Form4 = nullptr;
TForm3* Form3 = nullptr;

namespace zyg {

void createForms(Dialogs& dialogs) {
    Form1 = new TForm1(dialogs);
    Form4 = new TForm4();
#ifdef ZYG_HAVE_VISCOSITY
    Form3 = new TForm3(dialogs);
#endif
}

void showMainWindow() {
    Form1->layout()->activate(); // gives the window its fixed size
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = Form1->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        Form1->move(frame.topLeft());
    }
    Form1->show();
}

void destroyForms() {
#ifdef ZYG_HAVE_VISCOSITY
    delete Form3;
#endif
    Form3 = nullptr;
    delete Form4;
    Form4 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

QWidget* viscosityWindow() {
#ifdef ZYG_HAVE_VISCOSITY
    return Form3;
#else
    return nullptr;
#endif
}

} // namespace zyg
