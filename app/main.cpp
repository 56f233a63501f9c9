// SPDX-License-Identifier: GPL-3.0-or-later
// ZYG CALCULETTE: the calculator's program entry. It reads no command line.
#include "app/application.h"
#include "app/end_signals.h"
#include "ui/common/qt_dialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    zyg::letOversizedWritesFail();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(zyg::applicationTitle));
    zyg::useFrenchToolkitTexts();

    zyg::QtDialogs dialogs;
    zyg::Application windows(dialogs);
    windows.rememberOptions();
    windows.showMainWindow();
    windows.keepSheetWhenEnding();
    return QApplication::exec();
}
