#include "startup.h"

#include "form1.h"
#include "form4.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#ifdef ZYG_HAVE_VISCOSITY
#include "form3.h"
#endif

TForm1* Form1 = nullptr;
zyg::WindowOnDemand<TForm4> Form4;
zyg::WindowOnDemand<TForm3> Form3;

namespace zyg {

namespace {

// The sizes a title bar or a task bar shows; launchers and switchers take the
// larger ones from the installed icon theme. Every size given here is decoded
// and sent to the X server when a window is shown, and the two largest would
// cost more than all the others together.
QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/zyg-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

QTranslator* useFrenchToolkitTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

void createForms(Dialogs& dialogs) {
    // Every window without an icon of its own takes the application's.
    QApplication::setWindowIcon(applicationIcon());
    Form1 = new TForm1(dialogs);
    Form4.setCreator([] { return new TForm4(); });
#ifdef ZYG_HAVE_VISCOSITY
    Form3.setCreator([&dialogs] { return new TForm3(dialogs); });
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
    Form3.destroy();
#endif
    Form4.destroy();
    delete Form1;
    Form1 = nullptr;
}

QWidget* viscosityWindow() {
#ifdef ZYG_HAVE_VISCOSITY
    return Form3.get();
#else
    return nullptr;
#endif
}

QWidget* windowNamed(const QString& name) {
    if (name == QLatin1String("Form1")) {
        return Form1;
    }
    if (name == QLatin1String("Form4")) {
        return Form4.get();
    }
    if (name == QLatin1String("Form3")) {
        return viscosityWindow();
    }
    return nullptr;
}

} // namespace zyg
