// zyg-screenshot OUT.png: starts the main window offscreen in the working
// directory (which should hold image.bmp) and saves a picture of it, menu bar
// included, for the documentation.
#include "form1.h"
#include "scripted_dialogs.h"
#include "startup.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zyg-screenshot OUT.png\n");
        return 2;
    }
    zyg::ScriptedDialogs dialogs;
    zyg::createForms(dialogs);
    zyg::showMainWindow();
    QApplication::processEvents();
    const bool saved = Form1->grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
    zyg::destroyForms();
    if (!saved) {
        std::fprintf(stderr, "zyg-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
