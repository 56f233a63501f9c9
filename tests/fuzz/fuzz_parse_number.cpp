// SPDX-License-Identifier: GPL-3.0-or-later
// parseNumber on any bytes: it returns a value or raises NotANumber, nothing
// else. For every text it accepts, shortestText and formatWithMask of the value
// must give texts that read back to that value as closely as they promise.
#include "engine/errors.h"
#include "engine/number_text.h"
#include "tests/fuzz/fuzz_check.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using zyg::fuzz::check;
using zyg::fuzz::fail;

// Every mask the program formats with.
constexpr std::string_view fixedMasks[] = {"#0",      "#0.#",   "#0.##",       "#0.###",
                                           "#0.####", "#0.0##", "#0.0########"};
constexpr std::string_view exponentMasks[] = {"#0E+00", "#0.#E+00", "#0.##E+00", "#0.###E+00",
                                              "#0.####E+00"};

double readBack(const std::string& text, std::string_view what) {
    try {
        return zyg::parseNumber(text);
    } catch (const zyg::NotANumber&) {
        fail(what, text);
    }
}

// x rounded to 15 significant digits, half away from zero, from its shortest
// round-trip digits; worked out here apart from the engine's own rounding.
double roundedTo15Digits(double x) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr;
    std::string digits;
    const char* p = text;
    if (*p == '-') {
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            digits += *p;
        }
    }
    int exponent = 0;
    std::from_chars(p[1] == '+' ? p + 2 : p + 1, end, exponent);
    if (digits.size() > 15) {
        const bool up = digits[15] >= '5';
        digits.resize(15);
        int i = 14;
        for (; up && i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
            digits[static_cast<std::size_t>(i)] = '0';
        }
        if (up && i < 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else if (up) {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    const std::string rounded = digits + "e" + std::to_string(exponent - int(digits.size()) + 1);
    double value = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), value);
    return x < 0 ? -value : value;
}

void checkShortestText(double x) {
    const std::string text = zyg::shortestText(x);
    const double back = readBack(text, "shortestText text does not read back");
    check(back == roundedTo15Digits(x), "shortestText is not the value to 15 digits", text);
    check(zyg::shortestText(back) == text, "shortestText is not idempotent", text);
    const bool fixed = back == 0 || (std::fabs(back) >= 1e-4 && std::fabs(back) < 1e15);
    check(fixed == (text.find('E') == std::string::npos), "shortestText picked the wrong notation",
          text);
    // Significant digits: leading zeros ("0,0001") do not count.
    int digits = 0;
    for (char c : text.substr(0, text.find('E'))) {
        digits += (c >= '1' && c <= '9') || (c == '0' && digits > 0);
    }
    check(digits <= 15, "shortestText wrote more than 15 digits", text);
}

int placeholdersOf(std::string_view mask) {
    int count = 0;
    for (char c : mask.substr(0, mask.find('E'))) {
        count += c == '#' || c == '0';
    }
    return count;
}

int decimalsOf(std::string_view mask) {
    const auto point = mask.find('.');
    return point == std::string_view::npos ? 0 : placeholdersOf(mask.substr(point + 1));
}

void checkFormatWithMask(std::string_view mask, double x, bool exponent) {
    const std::string text = zyg::formatWithMask(mask, x);
    const double back = readBack(text, "formatWithMask text does not read back");
    double tolerance = 0;
    if (exponent) {
        // As many significant digits as the mask has placeholders.
        tolerance =
            0.5 * std::pow(10.0, 1 - placeholdersOf(mask)) * std::fabs(x) * (1 + 1e-9) + 5e-324;
        const auto e = text.find('E');
        check(e != std::string::npos && text.size() >= e + 4 &&
                  (text[e + 1] == '+' || text[e + 1] == '-'),
              "formatWithMask exponent part", text);
    } else if (std::fabs(x) >= 1e18) {
        check(text == zyg::shortestText(x), "formatWithMask of a huge value is not shortestText",
              text);
        return;
    } else {
        tolerance = 0.5 * std::pow(10.0, -decimalsOf(mask)) * (1 + 1e-9) + 2.3e-16 * std::fabs(x);
    }
    if (std::isinf(back)) {
        // Rounding the largest doubles to few digits may go past the range.
        check(std::fabs(x) + tolerance >= std::numeric_limits<double>::max(),
              "formatWithMask text beyond the range", text);
        return;
    }
    check(std::fabs(back - x) <= tolerance, "formatWithMask strays from the value", text);
    check(back != 0 || text[0] != '-', "formatWithMask signs a zero", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double x = 0;
    try {
        x = zyg::parseNumber(text);
    } catch (const zyg::NotANumber&) {
        return 0;
    }
    check(!std::isnan(x), "parseNumber gave NaN");
    if (std::isinf(x)) {
        // Beyond the double range: the callers report the overflow.
        check(zyg::shortestText(x) == (x < 0 ? "-INF" : "INF"), "shortestText of infinity");
        return 0;
    }
    checkShortestText(x);
    for (std::string_view mask : fixedMasks) {
        checkFormatWithMask(mask, x, false);
    }
    for (std::string_view mask : exponentMasks) {
        checkFormatWithMask(mask, x, true);
    }
    return 0;
}
