// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text.h"

#include "engine/errors.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zyg {
namespace {

// A finite non-negative decimal 0.d1d2...dn x 10^point, without trailing zeros
// (n == 0 means zero). Built from the shortest text that reads back as the same
// double, so every rounding below works on the number as the user typed it:
// 1,005 is 1,005 here, not 1,00499999999999989...
struct Decimal {
    char digits[24];
    int count = 0;
    int point = 0;
};

void dropTrailingZeros(Decimal& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0') {
        --d.count;
    }
}

Decimal shortestDecimal(double magnitude) {
    Decimal d;
    if (magnitude == 0) {
        return d;
    }
    // Shortest round-trip scientific form: "d[.ddd]e[+-]xx".
    char text[40];
    const auto result =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    const char* p = text;
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            d.digits[d.count++] = *p;
        }
    }
    int exponent = 0;
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, result.ptr, exponent);
    d.point = exponent + 1;
    dropTrailingZeros(d);
    return d;
}

// Keeps the first `kept` digits, rounding half away from zero. With none kept
// the value is zero or, from a first digit of 5 up, one unit of the place
// above it; below that it is zero.
void roundToDigits(Decimal& d, int kept) {
    if (kept >= d.count) {
        return;
    }
    if (kept < 0) {
        d.count = 0;
        return;
    }
    const bool up = d.digits[kept] >= '5';
    d.count = kept;
    if (up) {
        int i = kept - 1;
        while (i >= 0 && d.digits[i] == '9') {
            --i;
        }
        if (i < 0) {
            // All nines (or nothing kept): the carry makes 1 in the next place up.
            d.digits[0] = '1';
            d.count = 1;
            ++d.point;
        } else {
            ++d.digits[i];
            d.count = i + 1;
        }
    }
    dropTrailingZeros(d);
}

// Bounded output buffer; the only heap use is the returned string.
class Out {
public:
    void put(char c) { buffer_[size_++] = c; }
    void put(const char* s, int n) {
        std::memcpy(buffer_ + size_, s, static_cast<std::size_t>(n));
        size_ += n;
    }
    void repeat(char c, int n) {
        for (; n > 0; --n) {
            put(c);
        }
    }
    void putInt(int value) {
        const auto r = std::to_chars(buffer_ + size_, buffer_ + sizeof buffer_, value);
        size_ = static_cast<int>(r.ptr - buffer_);
    }
    std::string str() const { return std::string(buffer_, static_cast<std::size_t>(size_)); }

private:
    char buffer_[160];
    int size_ = 0;
};

std::string nonFiniteText(double x) {
    if (std::isnan(x)) {
        return "NAN";
    }
    return x < 0 ? "-INF" : "INF";
}

} // namespace

// --- shortestText ---------------------------------------------------------

namespace {

constexpr int shortestDigits = 15;

void writeFixed(Out& out, const Decimal& d) {
    if (d.point <= 0) {
        out.put('0');
        out.put(',');
        out.repeat('0', -d.point);
        out.put(d.digits, d.count);
    } else if (d.point >= d.count) {
        out.put(d.digits, d.count);
        out.repeat('0', d.point - d.count);
    } else {
        out.put(d.digits, d.point);
        out.put(',');
        out.put(d.digits + d.point, d.count - d.point);
    }
}

void writeScientific(Out& out, const Decimal& d) {
    out.put(d.digits[0]);
    if (d.count > 1) {
        out.put(',');
        out.put(d.digits + 1, d.count - 1);
    }
    out.put('E');
    out.putInt(d.point - 1);
}

} // namespace

std::string shortestText(double x) {
    if (!std::isfinite(x)) {
        return nonFiniteText(x);
    }
    Decimal d = shortestDecimal(std::fabs(x));
    roundToDigits(d, shortestDigits);
    if (d.count == 0) {
        return "0";
    }
    Out out;
    if (x < 0) {
        out.put('-');
    }
    const int exponent = d.point - 1;
    if (exponent >= -4 && exponent < shortestDigits) {
        writeFixed(out, d);
    } else {
        writeScientific(out, d);
    }
    return out.str();
}

// Below 1E308 the text is 1E308 at most; only the largest doubles need the
// round trip, which costs as much as a computation.
bool fitsWhenWritten(double x) {
    const double magnitude = std::fabs(x);
    if (magnitude < 1e308) {
        return true;
    }
    return std::isfinite(magnitude) && std::isfinite(parseNumber(shortestText(magnitude)));
}

// --- formatWithMask --------------------------------------------------------

namespace {

// Numbers this large are written as shortestText writes them when the mask has
// no exponent part.
constexpr double fixedMaskLimit = 1e18;
constexpr int maxPlaceholders = 40;

struct Mask {
    int integerPlaces = 0;   // "#" and "0" before "."
    int integerRequired = 0; // "0" before "."
    int decimalPlaces = 0;   // "#" and "0" after "."
    int decimalRequired = 0; // up to the last "0" after "."
    bool exponent = false;
    bool exponentSignAlways = false; // "E+" rather than "E-"
    int exponentDigits = 0;
};

[[noreturn]] void rejectMask(std::string_view mask) {
    throw std::invalid_argument("unsupported number mask: " + std::string(mask));
}

Mask parseMask(std::string_view text) {
    Mask m;
    std::size_t i = 0;
    for (; i < text.size() && (text[i] == '#' || text[i] == '0'); ++i) {
        ++m.integerPlaces;
        m.integerRequired += text[i] == '0';
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && (text[i] == '#' || text[i] == '0'); ++i) {
            ++m.decimalPlaces;
            if (text[i] == '0') {
                m.decimalRequired = m.decimalPlaces;
            }
        }
    }
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e') &&
        (text[i + 1] == '+' || text[i + 1] == '-')) {
        m.exponent = true;
        m.exponentSignAlways = text[i + 1] == '+';
        for (i += 2; i < text.size() && text[i] == '0'; ++i) {
            ++m.exponentDigits;
        }
    }
    if (i != text.size() || m.integerPlaces + m.decimalPlaces > maxPlaceholders ||
        m.integerPlaces + m.decimalPlaces == 0) {
        rejectMask(text);
    }
    return m;
}

// Digits after the comma: those of d from its point on (with the zeros between
// the comma and a point below it), padded to the required decimals.
void writeDecimals(Out& out, const Decimal& d, int decimalStart, const Mask& m) {
    const int leadingZeros = decimalStart < 0 ? -decimalStart : 0;
    const int first = decimalStart < 0 ? 0 : decimalStart;
    const int fromDigits = d.count > first ? d.count - first : 0;
    const int written = fromDigits > 0 ? leadingZeros + fromDigits : 0;
    const int length = written > m.decimalRequired ? written : m.decimalRequired;
    if (length == 0) {
        return;
    }
    out.put(',');
    if (written > 0) {
        out.repeat('0', leadingZeros);
        out.put(d.digits + first, fromDigits);
    }
    out.repeat('0', length - written);
}

// A value that rounds to zero: no sign, only the required digits.
void writeZero(Out& out, const Mask& m) {
    out.repeat('0', m.integerRequired);
    if (m.decimalRequired > 0) {
        out.put(',');
        out.repeat('0', m.decimalRequired);
    }
}

void writeExponent(Out& out, const Mask& m, int exponent) {
    if (exponent < 0) {
        out.put('-');
    } else if (m.exponentSignAlways) {
        out.put('+');
    }
    // Exponents of doubles, even shifted by the mask, have at most three digits.
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const int digits = magnitude >= 100 ? 3 : magnitude >= 10 ? 2 : 1;
    out.repeat('0', m.exponentDigits - digits);
    out.putInt(magnitude);
}

std::string formatFixed(const Mask& m, double x) {
    Decimal d = shortestDecimal(std::fabs(x));
    roundToDigits(d, d.point + m.decimalPlaces);
    Out out;
    if (d.count == 0) {
        writeZero(out, m);
        return out.str();
    }
    if (x < 0) {
        out.put('-');
    }
    const int integerDigits = d.point > 0 ? d.point : 0;
    out.repeat('0', m.integerRequired - integerDigits);
    if (integerDigits > 0) {
        const int fromDigits = d.count < integerDigits ? d.count : integerDigits;
        out.put(d.digits, fromDigits);
        out.repeat('0', integerDigits - fromDigits);
    }
    writeDecimals(out, d, d.point, m);
    return out.str();
}

// Every placeholder before the comma holds a significant digit; the exponent
// makes up for where the comma falls. Zero is written as its required digits
// and a zero exponent ("0E+00" under "#0.##E+00").
std::string formatScientific(const Mask& m, double x) {
    Decimal d = shortestDecimal(std::fabs(x));
    roundToDigits(d, m.integerPlaces + m.decimalPlaces);
    Out out;
    if (d.count == 0) {
        writeZero(out, m);
        out.put('E');
        writeExponent(out, m, 0);
        return out.str();
    }
    if (x < 0) {
        out.put('-');
    }
    const int integerDigits = m.integerPlaces;
    if (integerDigits == 0) {
        out.repeat('0', m.integerRequired > 0 ? m.integerRequired : 1);
    } else {
        const int fromDigits = d.count < integerDigits ? d.count : integerDigits;
        out.put(d.digits, fromDigits);
        out.repeat('0', integerDigits - fromDigits);
    }
    writeDecimals(out, d, integerDigits, m);
    out.put('E');
    writeExponent(out, m, d.point - integerDigits);
    return out.str();
}

} // namespace

std::string formatWithMask(std::string_view mask, double x) {
    const Mask m = parseMask(mask);
    if (!std::isfinite(x)) {
        return nonFiniteText(x);
    }
    if (m.exponent) {
        return formatScientific(m, x);
    }
    if (std::fabs(x) >= fixedMaskLimit) {
        return shortestText(x);
    }
    return formatFixed(m, x);
}

} // namespace zyg
