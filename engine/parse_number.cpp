// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a number text: parseNumber.
#include "engine/number_text.h"

#include "engine/errors.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace zyg {
namespace {

constexpr std::size_t maxTextLength = 255;
// Exponents of more digits are beyond what the conversion accepts at all;
// shorter ones beyond the double range give an infinity.
constexpr std::size_t maxExponentDigits = 4;

// Reads a number text and passes its digits to from_chars in that function's
// own syntax, "int[.frac][eexp]", so that the correctly rounded conversion of
// the standard library does the arithmetic.
class NumberTextReader {
public:
    explicit NumberTextReader(std::string_view text) : text_(text) {}

    double read() {
        if (text_.size() > maxTextLength) {
            reject();
        }
        skipBlanks();
        const bool negative = takeSign() == '-';
        readMantissa();
        readExponent();
        skipBlanks();
        if (at_ != text_.size()) {
            reject();
        }
        const double value = convert();
        return negative ? -value : value;
    }

private:
    [[noreturn]] void reject() const { throw NotANumber(std::string(text_)); }

    void skipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
        }
    }

    char takeSign() {
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
            return text_[at_++];
        }
        return '+';
    }

    bool take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // A run of digits, and how many zeros lead it.
    struct Digits {
        std::string_view run;
        std::size_t leadingZeros;
    };

    Digits takeDigits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] == '0') {
            ++at_;
        }
        const std::size_t zeros = at_ - start;
        while (at_ < text_.size() && isDigit(text_[at_])) {
            ++at_;
        }
        return {text_.substr(start, at_ - start), zeros};
    }

    void append(std::string_view part) {
        std::memcpy(number_ + size_, part.data(), part.size());
        size_ += static_cast<int>(part.size());
    }

    // Digits, an optional comma and decimals; at least one digit or the comma.
    void readMantissa() {
        const Digits whole = takeDigits();
        const bool comma = take(',');
        if (whole.run.empty() && !comma) {
            reject();
        }
        append(whole.run.empty() ? "0" : whole.run);
        const bool wholeIsZero = whole.leadingZeros == whole.run.size();
        magnitude_ = static_cast<int>(whole.run.size() - whole.leadingZeros);
        const Digits decimals = comma ? takeDigits() : Digits{};
        if (decimals.run.empty()) {
            return;
        }
        append(".");
        append(decimals.run);
        if (wholeIsZero) {
            magnitude_ = -static_cast<int>(decimals.leadingZeros);
        }
    }

    // "E" or "e", an optional sign and digits; no digits means exponent 0.
    void readExponent() {
        if (!take('E') && !take('e')) {
            return;
        }
        const bool negative = takeSign() == '-';
        const Digits digits = takeDigits();
        if (digits.run.size() - digits.leadingZeros > maxExponentDigits) {
            reject();
        }
        for (const char c : digits.run) {
            exponent_ = exponent_ * 10 + (c - '0');
        }
        exponent_ = negative ? -exponent_ : exponent_;
    }

    // Out of range means beyond the largest double or below half the smallest
    // subnormal; the place of the first significant digit tells which.
    double convert() {
        if (exponent_ != 0) {
            number_[size_++] = 'e';
            size_ = static_cast<int>(
                std::to_chars(number_ + size_, number_ + sizeof number_, exponent_).ptr - number_);
        }
        double value = 0;
        if (std::from_chars(number_, number_ + size_, value).ec == std::errc::result_out_of_range) {
            value = magnitude_ + exponent_ > 0 ? HUGE_VAL : 0.0;
        }
        return value;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    char number_[maxTextLength + 16];
    int size_ = 0;
    int magnitude_ = 0; // the value is 0.ddd x 10^(magnitude_ + exponent_)
    int exponent_ = 0;
};

} // namespace

double parseNumber(std::string_view text) {
    return NumberTextReader(text).read();
}

} // namespace zyg
