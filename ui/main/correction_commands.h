// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a number back from the sheet and correcting an entry: two items of
// the "Vers..." menu and of the sheet's context menu, acting on the line
// that holds the sheet's caret, or on the first selected line when text is
// selected.
//
// The calculator counts the lines of its span from the span's start, and the
// sheet knows on which of its lines that span starts (SheetView::spanStart):
// every change of the sheet that the calculator did not write starts both.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zyg {

class Calculator;
class Dialogs;
class SheetView;

class CorrectionCommands {
public:
    CorrectionCommands(Dialogs& dialogs, SheetView& sheet, Calculator& calculator)
        : dialogs_(dialogs), sheet_(sheet), calculator_(calculator) {}

    // "Reprendre le nombre": the caret's line, or the first selected line,
    // goes to the calculator.
    void takeNumber();
    // "Corriger le nombre...": the number dialog, then the correction.
    void correctNumber();
    // A correction's new lines take the place of the span's.
    void replaceSpanLines(const std::vector<std::string>& lines);

private:
    Dialogs& dialogs_;
    SheetView& sheet_;
    Calculator& calculator_;
};

} // namespace zyg
