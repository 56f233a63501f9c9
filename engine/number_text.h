// Conversions between doubles and the calculator's number texts.
// The decimal separator is always the comma and there is no digit grouping,
// whatever the locale of the process.
#pragma once

#include <string>
#include <string_view>

namespace zyg {

// Blanks, optional sign, digits with an optional comma and decimals, optional
// "E"/"e" exponent with optional sign and digits, blanks. At least one digit or
// the comma. Throws EConvertError for anything else; a value beyond the double
// range gives +-infinity (the caller decides whether that is an overflow).
double StrToFloat(std::string_view text);

// At most 15 significant digits, rounded half away from zero (of the shortest
// round-trip decimal form); fixed notation for 1E-4 <= |x| < 1E15 after
// rounding, otherwise d,dddE[-]n.
std::string FloatToStr(double x);

// Masks of the forms "#0", "#0.#" ... "#0.####", "#0.0##", "#0.0########",
// each optionally followed by "E+00".
std::string FormatFloat(std::string_view mask, double x);

} // namespace zyg
