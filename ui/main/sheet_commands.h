// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the sheet with the calculator's state as a file pair.
#pragma once

#include "ui/common/dialogs.h"
#include "ui/main/guard.h"

#include <QString>
#include <functional>

namespace zyg {

class Calculator;
class SheetView;

class SheetCommands {
public:
    // guard: runs the work of a confirmed file dialog, which reports its own
    // errors since it runs inside the dialog.
    SheetCommands(Dialogs& dialogs, SheetView& sheet, Calculator& calculator, Guard guard);

    void openLoadDialog();
    void openSaveDialog();
    // Confirm events of the file dialogs, with the confirmed full path. A
    // load tells whether it replaced the sheet.
    bool loadConfirmed(const QString& fileName);
    void saveConfirmed(const QString& fileName);
    // Runs once a load has read and checked its files, just before the sheet
    // is replaced.
    void setBeforeReplacing(std::function<void()> beforeReplacing);

private:
    Dialogs& dialogs_;
    SheetView& sheet_;
    Calculator& calculator_;
    Guard guard_;
    std::function<void()> beforeReplacing_;
    // The file dialogs remember the name last confirmed.
    FileDialogSettings openDialog_;
    FileDialogSettings saveDialog_;
};

} // namespace zyg
