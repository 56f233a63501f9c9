// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_lines.h"

#include "number_text.h"

namespace zyg::sheet {

const std::string separatorLine = std::string(36, '-') + ' ';
const std::string resultPrefix = "EGAL   = ";
const std::string zeroResultLine = resultPrefix + "ZERO";
const std::string bannerRule(52, '-');
const std::string resetBanner = std::string(19, ' ') + "REMISE A ZERO" + std::string(20, ' ');
const std::string errorBanner =
    std::string(11, ' ') + "REMISE A ZERO CAUSE PAR UNE ERREUR" + std::string(7, ' ');

namespace {

constexpr std::size_t formattedWidth = 25;

Lines bannerBlock(const std::string& banner) {
    return {std::string(), bannerRule, banner, bannerRule, std::string()};
}

} // namespace

Lines zeroResultBlock() {
    return {separatorLine, zeroResultLine};
}

Lines resetBlock() {
    return bannerBlock(resetBanner);
}

Lines errorBlock() {
    return bannerBlock(errorBanner);
}

std::string functionPrefix(int functionCode) {
    switch (functionCode) {
    case 1:
        return "Conversion en Euro... ";
    case 2:
        return "Conversion en Franc... ";
    case 3:
        return "racine... ";
    case 4:
        return "carré... ";
    default:
        return {};
    }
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

std::string operatorLine(char op, std::string_view mask, double value) {
    if (op == ' ' || op == '=' || value == 0.0) {
        return {};
    }
    return std::string{op, ' '} + formatValue(mask, value);
}

Lines resultBlock(std::string_view mask, double result) {
    return {separatorLine, resultPrefix + formatValue(mask, result)};
}

std::string functionLine(int functionCode, std::string_view mask, double value) {
    const std::string prefix = functionPrefix(functionCode);
    return prefix.empty() ? prefix : prefix + formatValue(mask, value);
}

} // namespace zyg::sheet
