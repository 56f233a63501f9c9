// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a number back from the sheet and correcting an entry: two items of
// the "Vers..." menu and of the sheet's context menu, acting on the line
// that holds the sheet's caret.
//
// The calculator counts the lines of its span from the span's start; the
// span's lines are always the sheet's last ones, since every change of the
// sheet other than the calculator's own lines (a load, an erase, a putting
// back, a change by hand) starts a new span. So the span's first line is
// found from the two counts, and nothing has to follow loads.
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

    // "Reprendre le nombre": the caret's line goes to the calculator.
    void takeNumber();
    // "Corriger le nombre...": the number dialog, then the correction.
    void correctNumber();
    // A correction's new lines take the place of the span's.
    void replaceSpanLines(const std::vector<std::string>& lines);

private:
    // The sheet line where the span's line 0 is, or would be written.
    int spanFirstLine() const;

    Dialogs& dialogs_;
    SheetView& sheet_;
    Calculator& calculator_;
    // Where the span of the correction running began on the sheet.
    int correctedSpanStart_ = 0;
};

} // namespace zyg
