// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between doubles and the calculator's number texts.
// The decimal separator is always the comma and there is no digit grouping,
// whatever the locale of the process.
#pragma once

#include <string>
#include <string_view>

namespace zyg {

constexpr bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Blanks, optional sign, digits with an optional comma and decimals, optional
// "E"/"e" exponent with optional sign and digits, blanks. At least one digit or
// the comma. Throws NotANumber for anything else; a value beyond the double
// range gives +-infinity (the caller decides whether that is an overflow).
double parseNumber(std::string_view text);

// At most 15 significant digits, rounded half away from zero (of the shortest
// round-trip decimal form); fixed notation for 1E-4 <= |x| < 1E15 after
// rounding, otherwise d,dddE[-]n.
std::string shortestText(double x);

// Whether x is finite and shortestText(x) reads back as a finite number: the
// largest doubles round up at 15 digits to a text beyond the double range.
bool fitsWhenWritten(double x);

// Masks of the forms "#0", "#0.#" ... "#0.####", "#0.0##", "#0.0########",
// each optionally followed by "E+00".
std::string formatWithMask(std::string_view mask, double x);

} // namespace zyg
