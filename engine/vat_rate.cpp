// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/vat_rate.h"

#include "engine/number_text.h"

namespace zyg {

namespace {

constexpr std::size_t largestWholeDigits = 3;
constexpr std::size_t largestDecimals = 2;

// Cuts spaces and tabs from both ends. An empty or all-blank text gives an empty view, which read
// refuses because its whole part is then empty.
std::string_view withoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// An empty text counts as all digits, so an absent decimal part passes here. read checks for an
// empty whole part on its own.
bool allDigits(std::string_view text) {
    for (const char ch : text) {
        if (!isDigit(ch)) {
            return false;
        }
    }
    return true;
}

unsigned valueOf(std::string_view digits) {
    unsigned value = 0;
    for (const char ch : digits) {
        value = value * 10 + static_cast<unsigned>(ch - '0');
    }
    return value;
}

} // namespace

// An empty whole part is refused, so ",5" fails. The size limits keep valueOf's input to three
// digits.
std::optional<VatRate> VatRate::read(std::string_view text) {
    text = withoutBlanks(text);
    const auto separator = text.find_first_of(",.");
    const std::string_view whole = text.substr(0, separator);
    const std::string_view decimals =
        separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    const bool digitsOnly = allDigits(whole) && allDigits(decimals);
    // A separator must be followed by decimals, and there are no decimals without one. So "5," is
    // refused, while "5" passes because both sides of the comparison are true.
    const bool decimalsWhereSeparator = (separator == std::string_view::npos) == decimals.empty();
    if (!digitsOnly || !decimalsWhereSeparator || whole.empty() ||
        whole.size() > largestWholeDigits || decimals.size() > largestDecimals) {
        return std::nullopt;
    }
    // A single decimal is tenths: "5,5" gives 5*100 + 5*10 = 550, and "19.25" gives 1900 + 25 =
    // 1925. "999" passes the digit count but 99900 fails the next check.
    const unsigned hundredths =
        valueOf(whole) * 100 + valueOf(decimals) * (decimals.size() == 1 ? 10 : 1);
    if (hundredths > largestHundredths) {
        return std::nullopt;
    }
    return VatRate(static_cast<std::uint16_t>(hundredths));
}

// 550 gives "5", a comma and '5'; its trailing 0 is dropped, so the text is "5,5". 505 keeps its
// leading 0 and gives "5,05". 2000 has no decimals and gives "20".
std::string VatRate::text() const {
    std::string text = std::to_string(hundredths_ / 100);
    const unsigned decimals = hundredths_ % 100;
    if (decimals != 0) {
        text += ',';
        text += static_cast<char>('0' + decimals / 10);
        if (decimals % 10 != 0) {
            text += static_cast<char>('0' + decimals % 10);
        }
    }
    return text;
}

} // namespace zyg
