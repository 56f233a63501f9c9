// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sheet_lines.h"

#include "engine/line_kind.h"
#include "engine/number_text.h"

namespace zyg::sheet {

const std::string separatorLine = std::string(36, '-') + ' ';
const std::string resultPrefix = "EGAL   = ";
const std::string zeroResultLine = resultPrefix + "ZERO";
const std::string bannerRule(52, '-');
const std::string withoutTaxPrefix = "HT     ";
const std::string withTaxPrefix = "TTC    ";
// 19 blanks, the 13 characters of the words and 20 blanks make 52, the width of bannerRule.
const std::string resetBanner = std::string(19, ' ') + "REMISE A ZERO" + std::string(20, ' ');
// 11 blanks, the 34 characters of the words and 7 blanks make 52 again, as wide as bannerRule.
const std::string errorBanner =
    std::string(11, ' ') + "REMISE A ZERO CAUSE PAR UNE ERREUR" + std::string(7, ' ');

namespace {

// formatValue keeps only the first 25 characters of a longer formatted text and drops the rest.
constexpr std::size_t formattedWidth = 25;
// The tax's line: "TVA ", the rate, " %   ", the tax.
constexpr std::string_view taxWord = "TVA ";
constexpr std::string_view afterRate = " %   ";

// An empty line, the rule, the banner, the rule and an empty line: the five lines shared by the
// reset and error blocks.
Lines bannerBlock(const std::string& banner) {
    return {std::string(), bannerRule, banner, bannerRule, std::string()};
}

// Counts the digits from at onward; 0 when at is at or past the end, or when the character there
// is no digit.
std::size_t digitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end - at;
}

} // namespace

bool isWrittenNumber(std::string_view text) {
    // A comma or an "E" must each be followed by at least one digit, and nothing may follow the
    // last part: "-12,5E+3" reads to its end, while "", "-", "12," and "1E" give false.
    std::size_t at = text.starts_with('-') ? 1 : 0;
    std::size_t digits = digitsFrom(text, at);
    if (digits == 0) {
        return false;
    }
    at += digits;
    if (at < text.size() && text[at] == ',') {
        digits = digitsFrom(text, ++at);
        if (digits == 0) {
            return false;
        }
        at += digits;
    }
    if (at < text.size() && text[at] == 'E') {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        digits = digitsFrom(text, at);
        if (digits == 0) {
            return false;
        }
        at += digits;
    }
    return at == text.size();
}

std::size_t taxPrefixLength(std::string_view line) {
    if (!line.starts_with(taxWord)) {
        return 0;
    }
    // The first " %   " after "TVA " ends the rate: in "TVA 20 %   12,00" it is found at 6, the
    // rate is "20" and the length returned is 6 + 5 = 11.
    const std::size_t at = line.find(afterRate, taxWord.size());
    if (at == std::string_view::npos) {
        return 0;
    }
    const std::string_view rate = line.substr(taxWord.size(), at - taxWord.size());
    // A rate that is no written number, or one starting with "-", means the line has no tax
    // prefix.
    return isWrittenNumber(rate) && !rate.starts_with('-') ? at + afterRate.size() : 0;
}

Lines zeroResultBlock() {
    return {separatorLine, zeroResultLine};
}

Lines resetBlock() {
    return bannerBlock(resetBanner);
}

Lines errorBlock() {
    return bannerBlock(errorBanner);
}

std::string functionPrefix(FunctionCode code) {
    switch (code) {
    case FunctionCode::Euro:
        return "Conversion en Euro... ";
    case FunctionCode::Franc:
        return "Conversion en Franc... ";
    case FunctionCode::SquareRoot:
        return "racine... ";
    case FunctionCode::Square:
        return "carré... ";
    case FunctionCode::None:
    case FunctionCode::Pi:
        break;
    }
    return {};
}

std::string taxPrefix(std::string_view rateText) {
    return std::string(taxWord) + std::string(rateText) + std::string(afterRate);
}

std::string formatValue(std::string_view mask, double x) {
    std::string text = formatWithMask(mask, x);
    if (text.size() > formattedWidth) {
        text.resize(formattedWidth);
    }
    return text;
}

std::string firstOperandLine(std::string_view mask, double value) {
    return value != 0.0 ? ' ' + formatValue(mask, value) : std::string();
}

std::string operatorLine(Operator op, std::string_view mask, double value) {
    // None and Equals write no operator line, and neither does any operator with a zero operand.
    if (op == Operator::None || op == Operator::Equals || value == 0.0) {
        return {};
    }
    return std::string{operatorCharacter(op), ' '} + formatValue(mask, value);
}

Lines resultBlock(std::string_view mask, double result) {
    return {separatorLine, resultPrefix + formatValue(mask, result)};
}

std::string functionLine(FunctionCode code, std::string_view mask, double value) {
    const std::string prefix = functionPrefix(code);
    // An empty prefix means no line at all, so the value is then not formatted.
    return prefix.empty() ? prefix : prefix + formatValue(mask, value);
}

Lines vatLines(std::string_view rateText, std::string_view mask, double withoutTax, double tax,
               double withTax) {
    return {withoutTaxPrefix + formatValue(mask, withoutTax),
            taxPrefix(rateText) + formatValue(mask, tax),
            withTaxPrefix + formatValue(mask, withTax)};
}

// Read through the one table of the lines the calculator writes.
LineNumber numberOnLine(std::string_view line) {
    // Typed text is no line the calculator writes; for every other line the amount the table read,
    // if it has one, is what is taken back.
    const LineReading reading = readLine(line);
    if (reading.kind == LineKind::Typed) {
        return Numberless::NotWritten;
    }
    // "EGAL   = ZERO" reads as 0, but as a line of the zero result's block
    // it has no number to take back.
    if (reading.amount.empty() || line == zeroResultLine) {
        return Numberless::WithoutNumber;
    }
    return std::string(reading.amount);
}

} // namespace zyg::sheet
