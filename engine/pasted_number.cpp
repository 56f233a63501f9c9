// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pasted_number.h"

#include "engine/number_text.h"
#include "engine/texts.h"

#include <optional>

namespace zyg {

namespace {

// The reader takes one byte a character: the characters outside ASCII that
// a number may hold get a byte of their own above ASCII, every other one a
// byte that nothing accepts.
constexpr char noBreakSpace = '\xA0';
constexpr char typographicApostrophe = '\x92';
constexpr char otherCharacter = '\x80';

char byteOf(std::string_view utf8Character) {
    // The narrow no-break space separates thousands in French texts; it
    // stands for the same separator as the wide one.
    if (utf8Character == "\u00A0" || utf8Character == "\u202F") {
        return noBreakSpace;
    }
    return utf8Character == "\u2019" ? typographicApostrophe : otherCharacter;
}

std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

std::string oneByteACharacter(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            bytes.push_back(text[at++]);
            continue;
        }
        const std::size_t length = utf8Length(lead);
        bytes.push_back(byteOf(text.substr(at, length)));
        at += length;
    }
    return bytes;
}

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == noBreakSpace;
}

bool isGroupSeparator(char ch) {
    return ch == ' ' || ch == noBreakSpace || ch == '\'' || ch == typographicApostrophe;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string withoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string() : std::string(digits.substr(first));
}

// Reads the text from its start; every read takes what it recognises off the
// front.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }

    bool take(char ch) {
        if (!rest_.empty() && rest_.front() == ch) {
            rest_.remove_prefix(1);
            return true;
        }
        return false;
    }

    std::string_view digits() {
        std::size_t n = 0;
        while (n < rest_.size() && isDigit(rest_[n])) {
            ++n;
        }
        const std::string_view read = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return read;
    }

    // The digits before the decimal separator, without their separators, or
    // nothing when their grouping shows that they are no single number.
    std::optional<std::string> groupedDigits() {
        std::string read(digits());
        char separator = '\0';
        while (rest_.size() >= 2 && isGroupSeparator(rest_[0]) && isDigit(rest_[1])) {
            const bool firstGroupFits = !read.empty() && (separator != '\0' || read.size() <= 3);
            if (!firstGroupFits || (separator != '\0' && rest_[0] != separator)) {
                return std::nullopt;
            }
            separator = rest_[0];
            rest_.remove_prefix(1);
            const std::string_view group = digits();
            if (group.size() != 3) {
                return std::nullopt;
            }
            read += group;
        }
        return read;
    }

private:
    std::string_view rest_;
};

} // namespace

PasteReading readPastedNumber(std::string_view utf8) {
    const std::string bytes = oneByteACharacter(utf8);
    const std::string_view text = trimmed(bytes);
    if (text.empty()) {
        return PasteRefusal::Empty;
    }
    Reader reader(text);
    PastedNumber number;
    number.negative = reader.take('-');
    if (!number.negative) {
        reader.take('+');
    }
    const std::optional<std::string> integer = reader.groupedDigits();
    if (!integer) {
        return PasteRefusal::NotANumber;
    }
    const bool separator = reader.take(',') || reader.take('.');
    const std::string decimals(separator ? reader.digits() : std::string_view());
    if (integer->empty() && decimals.empty()) {
        return PasteRefusal::NotANumber;
    }
    std::string exponent;
    if (reader.take('E') || reader.take('e')) {
        number.exponentNegative = reader.take('-');
        if (!number.exponentNegative) {
            reader.take('+');
        }
        exponent = reader.digits();
        if (exponent.empty()) {
            return PasteRefusal::NotANumber;
        }
    }
    if (!reader.atEnd()) {
        return PasteRefusal::NotANumber;
    }

    std::string integerDigits = withoutLeadingZeros(*integer);
    number.exponentDigits = withoutLeadingZeros(exponent);
    if (integerDigits.size() > pastedIntegerDigitsMax ||
        integerDigits.size() + decimals.size() > pastedDigitsMax ||
        number.exponentDigits.size() > pastedExponentDigitsMax) {
        return PasteRefusal::TooManyDigits;
    }
    if (!exponent.empty() && number.exponentDigits.empty()) {
        number.exponentDigits.push_back('0');
    }
    number.mantissa = integerDigits.empty() ? "0" : integerDigits;
    if (separator) {
        number.mantissa += ',' + decimals;
    }
    // Zero takes neither a sign nor an exponent: the sign key would act on
    // the number shown instead of a cleared second operand, and "E" is
    // refused on zero, which would leave the exponent's digits to the number.
    if (integerDigits.empty() && decimals.find_first_not_of('0') == std::string::npos) {
        number.negative = false;
        number.exponentNegative = false;
        number.exponentDigits.clear();
    }
    return number;
}

std::string enteredText(const PastedNumber& number) {
    std::string text = number.negative ? "-" : "";
    text += number.mantissa;
    if (!number.exponentDigits.empty()) {
        text += number.exponentNegative ? "E-" : "E";
        text += number.exponentDigits;
    }
    return text;
}

std::string refusalText(PasteRefusal refusal, const texts::RefusalWords& words) {
    std::string text;
    switch (refusal) {
    case PasteRefusal::Empty:
        return text.append(words.empty).append(words.nothing);
    case PasteRefusal::TooManyDigits:
        return text.append(texts::tooManyDigits).append(words.nothing);
    case PasteRefusal::NotANumber:
        break;
    }
    return text.append(words.notOne).append(words.nothing).append(texts::pasteExamples);
}

} // namespace zyg
