// SPDX-License-Identifier: GPL-3.0-or-later
// Every line the calculator writes is read back as what it is, from its text
// alone; anything else is text typed by hand.
#include "engine/line_kind.h"

#include "engine/function_code.h"
#include "engine/operator.h"
#include "engine/sheet_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace sheet = zyg::sheet;
using sheet::LineKind;

// One row of the table: a label that names the row in failure messages, the sheet line to read,
// and the kind, operation and amount that readLine must report for it. Rows for hand-typed text
// expect both strings empty.
struct LineCase {
    const char* what;
    std::string line;
    LineKind kind;
    std::string operation;
    std::string amount;
};

// Parameterized over LineCase, so each row runs and fails as its own test instance.
class LineKinds : public ::testing::TestWithParam<LineCase> {};

// readLine gets nothing but the line's text, so each row checks that the kind, the operation and
// the amount come back from that text alone.
TEST_P(LineKinds, AreReadFromTheText) {
    const LineCase& c = GetParam();
    const sheet::LineReading reading = sheet::readLine(c.line);
    EXPECT_EQ(reading.kind, c.kind) << c.what;
    EXPECT_EQ(reading.operation, c.operation) << c.what;
    EXPECT_EQ(reading.amount, c.amount) << c.what;
}

// Masks used to write the rows. twoDecimals gives amounts such as "3,00". The exponent row does
// not spell out its amount; it takes the text from formatValue itself, so only the reading is
// tested there.
const std::string twoDecimals = "#0.00";
const std::string exponent = "#0.0##E+00";

// Written rows come first and are built by the sheet functions. The indices pick single lines out
// of multi-line blocks: the three lines of vatLines, the second line of resultBlock, and the blank
// line, rule and banner of resetBlock and errorBlock. The typed rows after them are near misses of
// the written forms: a missing rate, trailing words, a full stop for the comma, no leading blank,
// a group separator, an empty amount, and a blank before the heading. Each of them must read as
// Typed with no operation or amount.
INSTANTIATE_TEST_SUITE_P(
    WrittenAndTyped, LineKinds,
    ::testing::Values(
        LineCase{"heading", std::string(sheet::heading), LineKind::Heading, "", ""},
        LineCase{"first operand", sheet::firstOperandLine(twoDecimals, 1234.56),
                 LineKind::FirstOperand, "", "1234,56"},
        LineCase{"negative first operand", sheet::firstOperandLine(twoDecimals, -2.5),
                 LineKind::FirstOperand, "", "-2,50"},
        LineCase{"plus", sheet::operatorLine(zyg::Operator::Plus, twoDecimals, 3),
                 LineKind::Operator, "+", "3,00"},
        LineCase{"minus of a negative number",
                 sheet::operatorLine(zyg::Operator::Minus, twoDecimals, -3), LineKind::Operator,
                 "-", "-3,00"},
        LineCase{"times", sheet::operatorLine(zyg::Operator::Times, twoDecimals, 2),
                 LineKind::Operator, "*", "2,00"},
        LineCase{"divide with an exponent",
                 sheet::operatorLine(zyg::Operator::Divide, exponent, 1.5e20), LineKind::Operator,
                 "/", sheet::formatValue(exponent, 1.5e20)},
        LineCase{"shortest form with an exponent", "+ 1,5E+20", LineKind::Operator, "+", "1,5E+20"},
        LineCase{"separator", sheet::separatorLine, LineKind::Separator, "", ""},
        LineCase{"result", sheet::resultBlock(twoDecimals, 9)[1], LineKind::Result, "", "9,00"},
        LineCase{"zero result", sheet::zeroResultLine, LineKind::Result, "", "0"},
        LineCase{"euro", sheet::functionLine(zyg::FunctionCode::Euro, twoDecimals, 15.24),
                 LineKind::Function, "Euro", "15,24"},
        LineCase{"franc", sheet::functionLine(zyg::FunctionCode::Franc, twoDecimals, 100),
                 LineKind::Function, "Franc", "100,00"},
        LineCase{"square root", sheet::functionLine(zyg::FunctionCode::SquareRoot, twoDecimals, 3),
                 LineKind::Function, "racine carrée", "3,00"},
        LineCase{"square", sheet::functionLine(zyg::FunctionCode::Square, twoDecimals, 4),
                 LineKind::Function, "carré", "4,00"},
        LineCase{"reset banner", sheet::resetBlock()[2], LineKind::Reset, "", ""},
        LineCase{"error banner", sheet::errorBlock()[2], LineKind::Error, "", ""},
        LineCase{"banner rule", sheet::resetBlock()[1], LineKind::Separator, "", ""},
        LineCase{"blank line of a banner", sheet::resetBlock()[0], LineKind::Separator, "", ""},
        LineCase{"price without tax", sheet::vatLines("5,5", twoDecimals, 100, 5.5, 105.5)[0],
                 LineKind::Vat, "HT", "100,00"},
        LineCase{"tax", sheet::vatLines("5,5", twoDecimals, 100, 5.5, 105.5)[1], LineKind::Vat,
                 "TVA", "5,50"},
        LineCase{"price with tax", sheet::vatLines("5,5", twoDecimals, 100, 5.5, 105.5)[2],
                 LineKind::Vat, "TTC", "105,50"},
        LineCase{"negative tax", "TVA 20 %   -20", LineKind::Vat, "TVA", "-20"},
        LineCase{"tax without its rate", "TVA  %   20", LineKind::Typed, "", ""},
        LineCase{"tax and words", "TVA 20 %   20 euros", LineKind::Typed, "", ""},
        LineCase{"typed words", "loyer de mars", LineKind::Typed, "", ""},
        LineCase{"typed number without the blank", "12", LineKind::Typed, "", ""},
        LineCase{"typed number with a group separator", " 1 234,56", LineKind::Typed, "", ""},
        LineCase{"operator with a point", "+ 1234.56", LineKind::Typed, "", ""},
        LineCase{"result without a number", "EGAL   = ", LineKind::Typed, "", ""},
        LineCase{"heading with a blank", " -FEUILLE DE CALCUL-", LineKind::Typed, "", ""},
        LineCase{"operator and words", "+ 3 euros", LineKind::Typed, "", ""}));

} // namespace
