// SPDX-License-Identifier: GPL-3.0-or-later
// zyg-screenshot OUT.png [BUTTON...] [--find TEXT]: starts the main window
// offscreen in the working directory (which should hold image.bmp), clicks the
// named keys in order, with --find opens the find bar and finds TEXT, and saves
// a picture of the window, menu bar included, for the documentation.
#include "app/application.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zyg-screenshot OUT.png [BUTTON...] [--find TEXT]\n");
        return 2;
    }
    zyg::ScriptedDialogs dialogs;
    zyg::Application windows(dialogs);
    windows.showMainWindow();
    zyg::MainWindow& window = windows.mainWindow();
    for (int i = 2; i < argc; ++i) {
        if (qstrcmp(argv[i], "--find") == 0 && i + 1 < argc) {
            window.activateMenuItem(window.menuItem(zyg::MenuCommand::Find));
            auto* field = window.findChild<QLineEdit*>(QStringLiteral("EditRecherche"));
            field->setText(QString::fromLocal8Bit(argv[++i]));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            continue;
        }
        auto* key = window.findChild<QAbstractButton*>(QString::fromLocal8Bit(argv[i]));
        if (key == nullptr) {
            std::fprintf(stderr, "zyg-screenshot: no key named %s\n", argv[i]);
            return 2;
        }
        key->click();
    }
    QApplication::processEvents();
    const bool saved = window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
    if (!saved) {
        std::fprintf(stderr, "zyg-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
