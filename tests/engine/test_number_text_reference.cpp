// SPDX-License-Identifier: GPL-3.0-or-later
// Differential check of shortestText and formatWithMask against a reference built
// another way: the exact decimal value of the double's bits by long arithmetic,
// its shortest round-trip digits found by trying every length with strtod, and
// the rounding and layout redone on plain digit strings. parseNumber is checked
// on the same values against strtod, which reads the full stop in the "C"
// locale this program keeps.
//
// Usage: test_number_text_reference [seed]
// Prints up to 10 mismatches and exits non-zero if there is any.

#include "engine/number_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// A non-negative decimal 0.digits x 10^point without leading or trailing zeros;
// empty digits is zero.
struct DecimalText {
    std::string digits;
    int point = 0;
};

void trim(DecimalText& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d = {};
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// --- Exact value of a double -------------------------------------------

// Little-endian limbs of base 10^9.
class BigDecimal {
public:
    explicit BigDecimal(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % base));
            value /= base;
        } while (value != 0);
    }
    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % base));
            carry /= base;
        }
    }
    std::string digits() const {
        std::string text = std::to_string(limbs_.back());
        char chunk[16];
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            std::snprintf(chunk, sizeof chunk, "%09u", static_cast<unsigned>(*it));
            text += chunk;
        }
        return text;
    }

private:
    static constexpr std::uint64_t base = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// |x| = mantissa * 2^exponent exactly; for a negative exponent that is
// mantissa * 5^-exponent / 10^-exponent.
DecimalText exactValue(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    if (mantissa == 0) {
        return {};
    }
    BigDecimal value(mantissa);
    int tenths = 0;
    if (exponent >= 0) {
        for (int left = exponent; left > 0; left -= 29) {
            value.multiply(std::uint32_t{1} << (left < 29 ? left : 29));
        }
    } else {
        for (int left = -exponent; left > 0; left -= 13) {
            std::uint32_t power = 1;
            for (int i = 0; i < (left < 13 ? left : 13); ++i) {
                power *= 5;
            }
            value.multiply(power);
        }
        tenths = -exponent;
    }
    DecimalText d{value.digits(), 0};
    d.point = static_cast<int>(d.digits.size()) - tenths;
    trim(d);
    return d;
}

// --- Shortest round-trip digits -----------------------------------------

bool readsBackAs(const DecimalText& d, double x) {
    const std::string text = "0." + d.digits + "e" + std::to_string(d.point);
    return std::strtod(text.c_str(), nullptr) == x;
}

// One unit added at the last digit, carrying to the left.
DecimalText addUnitAtEnd(DecimalText d) {
    d.digits.insert(d.digits.begin(), '0');
    ++d.point;
    int i = static_cast<int>(d.digits.size()) - 1;
    while (d.digits[i] == '9') {
        d.digits[i--] = '0';
    }
    ++d.digits[i];
    trim(d);
    return d;
}

// The fewest digits that read back as x; among those, the closest to x, ties
// to an even last digit.
DecimalText shortestDigits(double x) {
    const DecimalText exact = exactValue(std::fabs(x));
    if (exact.digits.empty()) {
        return exact;
    }
    for (int n = 1;; ++n) {
        if (n >= static_cast<int>(exact.digits.size())) {
            return exact;
        }
        DecimalText below{exact.digits.substr(0, n), exact.point};
        DecimalText above = addUnitAtEnd(below);
        trim(below);
        const bool belowFits = readsBackAs(below, std::fabs(x));
        const bool aboveFits = readsBackAs(above, std::fabs(x));
        if (belowFits && aboveFits) {
            const std::string rest = exact.digits.substr(n);
            if (rest == "5") {
                return (exact.digits[n - 1] - '0') % 2 == 0 ? below : above;
            }
            return rest[0] >= '5' ? above : below;
        }
        if (belowFits) {
            return below;
        }
        if (aboveFits) {
            return above;
        }
    }
}

// --- Rounding and layout on digit strings -------------------------------

// Keeps the digits of place 10^lowest and above: adds half a unit of that
// place, then cuts.
DecimalText roundHalfAway(DecimalText d, int lowest) {
    const int kept = d.point - lowest;
    if (kept >= static_cast<int>(d.digits.size())) {
        return d;
    }
    if (kept < 0) {
        return {};
    }
    d.digits.insert(d.digits.begin(), '0');
    ++d.point;
    int i = kept + 1;
    int carry = (d.digits[i] - '0' + 5) / 10;
    for (--i; carry != 0; --i) {
        const int digit = d.digits[i] - '0' + carry;
        d.digits[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    d.digits.resize(kept + 1);
    trim(d);
    return d;
}

char digitAtPlace(const DecimalText& d, int place) {
    const int index = d.point - 1 - place;
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

// Places from `highest` down to `lowest`, the comma after place 0, then
// optional decimals below `lowestRequired` dropped while zero.
std::string layOut(const DecimalText& d, int highest, int lowest, int lowestRequired) {
    std::string text;
    for (int place = highest; place >= lowest; --place) {
        if (place == -1) {
            text += ',';
        }
        text += digitAtPlace(d, place);
    }
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) {
        const std::size_t keep = comma + 1 + static_cast<std::size_t>(-lowestRequired);
        while (text.size() > keep && text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == ',') {
            text.pop_back();
        }
    }
    return text;
}

// `shortest` holds the shortest round-trip digits of x.
std::string referenceShortestText(double x, const DecimalText& shortest) {
    const DecimalText d = roundHalfAway(shortest, shortest.point - 15);
    if (d.digits.empty()) {
        return "0";
    }
    const std::string sign = x < 0 ? "-" : "";
    const int leading = d.point - 1;
    if (leading >= -4 && leading <= 14) {
        const int lowest = std::min(0, d.point - static_cast<int>(d.digits.size()));
        return sign + layOut(d, std::max(leading, 0), lowest, 0);
    }
    std::string text = sign + d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += ',';
        text += d.digits.substr(1);
    }
    return text + "E" + std::to_string(leading);
}

struct ReferenceMask {
    const char* text;
    int integerPlaces;
    int decimals;
    int requiredDecimals;
    bool exponent;
};

const ReferenceMask masks[] = {
    {"#0.##", 2, 2, 0, false},  {"#0", 2, 0, 0, false},           {"#0.####", 2, 4, 0, false},
    {"#0.0##", 2, 3, 1, false}, {"#0.##E+00", 2, 2, 0, true},     {"#0.####E+00", 2, 4, 0, true},
    {"#0E+00", 2, 0, 0, true},  {"#0.0########", 2, 9, 1, false},
};

std::string zeroText(const ReferenceMask& m) {
    return m.requiredDecimals > 0 ? "0," + std::string(m.requiredDecimals, '0') : "0";
}

std::string referenceFormatWithMask(const ReferenceMask& m, double x, const DecimalText& exact) {
    const std::string sign = x < 0 ? "-" : "";
    if (m.exponent) {
        const DecimalText d = roundHalfAway(exact, exact.point - (m.integerPlaces + m.decimals));
        if (d.digits.empty()) {
            return zeroText(m) + "E+00";
        }
        // Shift the comma so that integerPlaces digits stand before it.
        const int shift = d.point - m.integerPlaces;
        DecimalText scaled = d;
        scaled.point = m.integerPlaces;
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", shift < 0 ? '-' : '+', std::abs(shift));
        return sign + layOut(scaled, m.integerPlaces - 1, -m.decimals, -m.requiredDecimals) +
               exponent;
    }
    if (std::fabs(x) >= 1e18) {
        return referenceShortestText(x, exact);
    }
    const DecimalText d = roundHalfAway(exact, -m.decimals);
    if (d.digits.empty()) {
        return zeroText(m);
    }
    return sign + layOut(d, std::max(d.point - 1, 0), -m.decimals, -m.requiredDecimals);
}

// --- Inputs -------------------------------------------------------------

class Inputs {
public:
    explicit Inputs(std::uint64_t seed) : random_(seed) {}

    // Any finite double.
    double anyBits() {
        for (;;) {
            const double x = std::bit_cast<double>(random_());
            if (std::isfinite(x)) {
                return x;
            }
        }
    }
    // Random bits with a binary exponent where the fixed masks show digits.
    double displayRange() {
        const std::uint64_t exponent = 1023 - 50 + random_() % 115;
        const std::uint64_t bits = (random_() & 0x800fffffffffffffULL) | (exponent << 52);
        return std::bit_cast<double>(bits);
    }
    // Few digits and a decimal exponent: the ties of every rounding.
    double shortDecimal() {
        const int digits = 1 + static_cast<int>(random_() % 8);
        std::string text = random_() % 2 ? "-" : "";
        for (int i = 0; i < digits; ++i) {
            text += static_cast<char>('0' + random_() % 10);
        }
        if (random_() % 2) {
            text += '5';
        }
        text += 'e';
        text += std::to_string(static_cast<int>(random_() % 40) - 24);
        return std::strtod(text.c_str(), nullptr);
    }
    // Runs of nines: carries across every digit and over the notation limits.
    double nines() {
        std::string text = random_() % 2 ? "-" : "";
        const int count = 1 + static_cast<int>(random_() % 17);
        text += std::string(count, '9');
        for (int i = static_cast<int>(random_() % 3); i > 0; --i) {
            text += static_cast<char>('0' + random_() % 10);
        }
        text += 'e';
        text += std::to_string(static_cast<int>(random_() % 50) - 30);
        return std::strtod(text.c_str(), nullptr);
    }

private:
    std::mt19937_64 random_;
};

// The text with its comma turned into a full stop, read by the C library.
double strtodOfCommaText(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return std::strtod(text.c_str(), nullptr);
}

std::string seventeenDigitCommaText(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.16E", x);
    std::string comma = text;
    std::replace(comma.begin(), comma.end(), '.', ',');
    return comma;
}

std::string roundTripText(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct Mismatch {
    std::string call;
    double x;
    std::string expected;
    std::string actual;
};

} // namespace

int main(int argc, char** argv) {
    const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20261216;
#ifdef ZYG_SANITIZED
    // Every conversion costs tens of times more under the sanitizers: they
    // check a tenth of the doubles, the Release build all of them.
    constexpr int perKind = 30000;
#else
    constexpr int perKind = 300000;
#endif
    Inputs inputs(seed);
    std::vector<Mismatch> mismatches;
    long checks = 0;
    long total = 0;

    auto check = [&](double x) {
        ++total;
        const DecimalText shortest = shortestDigits(x);
        const std::string expected = referenceShortestText(x, shortest);
        const std::string actual = zyg::shortestText(x);
        ++checks;
        if (actual != expected) {
            mismatches.push_back({"shortestText", x, expected, actual});
        }
        for (const auto& m : masks) {
            const std::string want = referenceFormatWithMask(m, x, shortest);
            const std::string got = zyg::formatWithMask(m.text, x);
            ++checks;
            if (got != want) {
                mismatches.push_back({std::string("formatWithMask ") + m.text, x, want, got});
            }
        }
        // Read back: the 15-digit text as strtod reads it, the 17-digit text exactly.
        checks += 2;
        if (!sameBits(zyg::parseNumber(actual), strtodOfCommaText(actual))) {
            mismatches.push_back({"parseNumber of the shortestText text", x,
                                  roundTripText(strtodOfCommaText(actual)),
                                  roundTripText(zyg::parseNumber(actual))});
        }
        const std::string full = seventeenDigitCommaText(x);
        if (!sameBits(zyg::parseNumber(full), x)) {
            mismatches.push_back(
                {"parseNumber of " + full, x, full, roundTripText(zyg::parseNumber(full))});
        }
    };

    for (int i = 0; i < perKind && mismatches.size() < 10; ++i) {
        check(inputs.anyBits());
        check(inputs.displayRange());
        check(inputs.shortDecimal());
        check(inputs.nines());
    }

    std::printf("seed %llu: %ld doubles, %ld conversions compared\n",
                static_cast<unsigned long long>(seed), total, checks);
    const std::size_t shown = mismatches.size() < 10 ? mismatches.size() : 10;
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& m = mismatches[i];
        std::printf("MISMATCH %s of %.17g (%a): expected \"%s\", got \"%s\"\n", m.call.c_str(), m.x,
                    m.x, m.expected.c_str(), m.actual.c_str());
    }
    return mismatches.empty() ? 0 : 1;
}
