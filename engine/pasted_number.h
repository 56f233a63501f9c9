// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a number pasted from the clipboard: the forms in which spreadsheets,
// bank statements and other calculators hand out a number, turned into the
// keys that enter it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace zyg {

namespace texts {
struct RefusalWords;
}

// A pasted number as it is typed: the characters of mantissa one by one, then
// the sign key, then "E", the sign key again for a negative exponent, and the
// exponent's digits.
struct PastedNumber {
    bool negative = false;
    // Digits and at most one ",", leading zeros dropped: "0,5", "1234,56", "7".
    std::string mantissa;
    bool exponentNegative = false;
    // Empty when there is no exponent; leading zeros dropped, "0" for a zero one.
    std::string exponentDigits;

    bool operator==(const PastedNumber&) const = default;
};

// Why a text is not pasted.
enum class PasteRefusal {
    Empty,         // nothing but blanks
    NotANumber,    // words, two numbers, a malformed number
    TooManyDigits, // a number that could never be typed without losing its magnitude
};

using PasteReading = std::variant<PastedNumber, PasteRefusal>;

// The largest number of digits before the comma, of digits in all and of
// exponent digits that a pasted number may have: what an operand text has
// room for before its comma, after its sign, and after its "E" and sign.
inline constexpr std::size_t pastedIntegerDigitsMax = 21;
inline constexpr std::size_t pastedDigitsMax = 24;
inline constexpr std::size_t pastedExponentDigitsMax = 2;

// Accepted, with blanks, tabs, line ends and no-break spaces around it:
//   an optional "-" or "+";
//   digits, in groups of three after the first group of one to three when
//   they are separated by blanks, no-break spaces (U+00A0, or the narrow
//   U+202F, which count as one separator) or apostrophes (' or the
//   typographic one, U+2019), the same separator throughout;
//   an optional decimal separator, "," or ".", and the decimals;
//   an optional exponent: "E" or "e", an optional sign, its digits.
// At least one digit before or after the decimal separator.
PasteReading readPastedNumber(std::string_view utf8);

// The number as one text, in the order it is typed: "-", the mantissa, "E",
// "-" and the exponent's digits ("-1234,5E-3"). Read again, it gives the
// same number.
std::string enteredText(const PastedNumber& number);

// Why a text is not taken as a number, in the words of a paste or of a
// correction.
std::string refusalText(PasteRefusal refusal, const texts::RefusalWords& words);

} // namespace zyg
