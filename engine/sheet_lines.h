// SPDX-License-Identifier: GPL-3.0-or-later
// The text of every line the calculator writes on its sheet, UTF-8: the
// lines of a calculation step and the fixed blocks of the keys that end a
// chain, and the sheet's heading.
#pragma once

#include "engine/function_code.h"
#include "engine/operator.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zyg::sheet {

using Lines = std::vector<std::string>;

// "------------------------------------ ": 36 dashes and a blank.
extern const std::string separatorLine;
// "EGAL   = ", followed by the result, or by "ZERO".
extern const std::string resultPrefix;
extern const std::string zeroResultLine;
// 52 dashes, framing the reset and error banners.
extern const std::string bannerRule;
extern const std::string resetBanner;
extern const std::string errorBanner;
// A VAT step's three lines: "HT     " and "TTC    ", as wide as "EGAL   ",
// before the prices without and with tax; "TVA 20 %   " before the tax.
extern const std::string withoutTaxPrefix;
extern const std::string withTaxPrefix;
std::string taxPrefix(std::string_view rateText);
// "TVA ", a rate as VatRate writes it, " %   ": the length of that prefix at
// the start of line, or 0 when the line has none.
std::size_t taxPrefixLength(std::string_view line);
// The first line of a sheet, alone on a cleared one.
inline constexpr std::string_view heading = "-FEUILLE DE CALCUL-";

// Separator and "EGAL   = ZERO": a computation left zero and ended the chain.
Lines zeroResultBlock();
// The five lines of the reset key.
Lines resetBlock();
// The five lines written after an engine error.
Lines errorBlock();

// The prefix of the line a function step writes (Euro 1 to square 4); empty
// when it writes none (pi, or no function).
std::string functionPrefix(FunctionCode code);

// x under a display mask, cut to 25 characters.
std::string formatValue(std::string_view mask, double x);

// The lines of one step; each is empty when the step writes none.
std::string firstOperandLine(std::string_view mask, double value);
std::string operatorLine(Operator op, std::string_view mask, double value);
Lines resultBlock(std::string_view mask, double result);
std::string functionLine(FunctionCode code, std::string_view mask, double value);
// Without tax, the tax at the rate, with tax.
Lines vatLines(std::string_view rateText, std::string_view mask, double withoutTax, double tax,
               double withTax);

// A formatted value: "-" or not, digits, "," and digits or not, then "E", a
// sign or not and digits, or not, as the display masks and the shortest form
// write numbers.
bool isWrittenNumber(std::string_view text);

// Why a line gives no number to take back.
enum class Numberless {
    WithoutNumber, // the heading, a separator, a block's line, "EGAL   = ZERO"
    NotWritten,    // no line the calculator writes: text typed on the sheet
};
using LineNumber = std::variant<std::string, Numberless>;

// The number a line carries, as the line shows it, in a form that a paste
// enters: the first-operand, operator, result, function and VAT lines carry
// one.
LineNumber numberOnLine(std::string_view line);

} // namespace zyg::sheet
