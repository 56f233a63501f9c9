// SPDX-License-Identifier: GPL-3.0-or-later
// What a line of the sheet is, read from its text alone: the lines the
// calculator writes have fixed texts or a fixed start before a written number,
// so a sheet typed by hand or loaded from a file is read as the calculator's
// own. A line that no row of the table recognises was typed by hand.
#pragma once

#include <string_view>

namespace zyg::sheet {

enum class LineKind {
    Heading,      // "-FEUILLE DE CALCUL-"
    FirstOperand, // a chain's first number
    Operator,     // "+ 3", "* 2", ...
    Result,       // "EGAL   = 9", "EGAL   = ZERO"
    Function,     // a conversion, a square root, a square
    Vat,          // a line of a VAT computation
    Reset,        // the reset banner
    Error,        // the error banner
    Separator,    // a rule of dashes, a blank line of a banner block
    Typed,        // text the calculator does not write
};

// The views lead into the line read or into the program's own texts, so
// that reading a line allocates nothing: they hold while the line does.
struct LineReading {
    LineKind kind = LineKind::Typed;
    // "+", "-", "*", "/" or the function's name; empty for other lines.
    std::string_view operation;
    // The number the line carries as written ("1234,56", "-2,5E+10"), or
    // empty for a line without one.
    std::string_view amount;
};

LineReading readLine(std::string_view line);

} // namespace zyg::sheet
