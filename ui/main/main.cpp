// ZYG CALCULETTE: the calculator's program entry. It reads no command line.
#include "qt_dialogs.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(zyg::applicationTitle));
    zyg::useFrenchToolkitTexts();

    zyg::QtDialogs dialogs;
    zyg::createForms(dialogs);
    zyg::showMainWindow();
    const int status = QApplication::exec();
    zyg::destroyForms();
    return status;
}
