// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_kind.h"

#include "engine/function_code.h"
#include "engine/sheet_lines.h"

#include <string>
#include <vector>

namespace zyg::sheet {

namespace {

enum class Match {
    Whole,       // the line is the row's text
    NumberAfter, // the row's text, then a written number
    TaxAfter,    // "TVA ", a rate, " %   ", then a written number
};

struct LineRow {
    Match match;
    std::string text;
    LineKind kind;
    std::string operation;
    // For a whole line that stands for a number ("EGAL   = ZERO").
    std::string fixedAmount;
};

// One row a form of line the calculator writes; the first row that fits
// wins, so a longer start comes before a shorter one it begins with.
const std::vector<LineRow>& lineRows() {
    static const std::vector<LineRow> rows = {
        {Match::Whole, std::string(heading), LineKind::Heading, {}, {}},
        {Match::Whole, std::string(), LineKind::Separator, {}, {}},
        {Match::Whole, separatorLine, LineKind::Separator, {}, {}},
        {Match::Whole, bannerRule, LineKind::Separator, {}, {}},
        {Match::Whole, resetBanner, LineKind::Reset, {}, {}},
        {Match::Whole, errorBanner, LineKind::Error, {}, {}},
        {Match::Whole, zeroResultLine, LineKind::Result, {}, "0"},
        {Match::NumberAfter, resultPrefix, LineKind::Result, {}, {}},
        {Match::NumberAfter, functionPrefix(FunctionCode::Euro), LineKind::Function, "Euro", {}},
        {Match::NumberAfter, functionPrefix(FunctionCode::Franc), LineKind::Function, "Franc", {}},
        {Match::NumberAfter,
         functionPrefix(FunctionCode::SquareRoot),
         LineKind::Function,
         "racine carrée",
         {}},
        {Match::NumberAfter, functionPrefix(FunctionCode::Square), LineKind::Function, "carré", {}},
        {Match::NumberAfter, "+ ", LineKind::Operator, "+", {}},
        {Match::NumberAfter, "- ", LineKind::Operator, "-", {}},
        {Match::NumberAfter, "* ", LineKind::Operator, "*", {}},
        {Match::NumberAfter, "/ ", LineKind::Operator, "/", {}},
        {Match::NumberAfter, withoutTaxPrefix, LineKind::Vat, "HT", {}},
        {Match::NumberAfter, withTaxPrefix, LineKind::Vat, "TTC", {}},
        {Match::TaxAfter, {}, LineKind::Vat, "TVA", {}},
        {Match::NumberAfter, " ", LineKind::FirstOperand, {}, {}},
    };
    return rows;
}

bool fits(const LineRow& row, std::string_view line) {
    switch (row.match) {
    case Match::Whole:
        return line == row.text;
    case Match::NumberAfter:
        return line.starts_with(row.text) && isWrittenNumber(line.substr(row.text.size()));
    case Match::TaxAfter:
        return taxPrefixLength(line) != 0 && isWrittenNumber(line.substr(taxPrefixLength(line)));
    }
    return false;
}

// Where the row's number starts on a line that fits it.
std::size_t amountStart(const LineRow& row, std::string_view line) {
    return row.match == Match::TaxAfter ? taxPrefixLength(line) : row.text.size();
}

} // namespace

LineReading readLine(std::string_view line) {
    for (const LineRow& row : lineRows()) {
        if (fits(row, line)) {
            const std::string_view amount = row.match == Match::Whole
                                                ? std::string_view(row.fixedAmount)
                                                : line.substr(amountStart(row, line));
            return {row.kind, row.operation, amount};
        }
    }
    return {};
}

} // namespace zyg::sheet
