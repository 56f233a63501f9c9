// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of pasted numbers on any text. Every text it accepts must type
// exactly the operand that its keys type: pasted into a calculator, it leaves
// the operand, the display and the entry state that typing the number's
// characters, the sign key, "E" and the exponent's digits leaves, up to the
// first key refused; the number
// read has the value of the text, separators dropped; and the number written
// out in its plain form reads back as the same number.
#include "engine/calculator.h"
#include "engine/pasted_number.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace {

using zyg::Calculator;
using zyg::EditKey;
using zyg::Key;
using zyg::PastedNumber;
using zyg::fuzz::check;

class Display : public zyg::CalculatorEvents {
public:
    std::string text;
    void displayChanged(const std::string& shown) override { text = shown; }
    void sheetLineAppended(const std::string&) override {}
    void noticeShown(zyg::NoticeKind, const std::string&) override {}
    void clearKeyEnabledChanged(bool) override {}
};

// A calculator before the paste: fresh, or with "2 +" entered, where the
// number goes to the second operand.
struct Session {
    Display display;
    Calculator calc{display};
    explicit Session(bool afterOperator) {
        if (afterOperator) {
            calc.pressKey(Key::Digit2);
            calc.pressKey(Key::Plus);
        }
    }
};

// The keys of the number typed on the keyboard as a person types them: the
// characters stop at the first one refused (a box says the number ends
// there; a second comma is only ignored), the sign key still goes to the
// number, and the exponent's keys only once "E" has started an exponent.
// Insert is the sign key and End the exponent key. Gives whether any
// character was taken.
bool typeDigits(Calculator& calc, std::string_view digits) {
    bool taken = false;
    for (const char ch : digits) {
        const std::int32_t before = calc.state().cursor;
        calc.typeCharacter(ch);
        const bool refused = calc.state().cursor == before;
        taken = taken || !refused;
        if (refused && ch != ',') {
            break;
        }
    }
    return taken;
}

void typeKeys(Calculator& calc, const PastedNumber& number) {
    if (!typeDigits(calc, number.mantissa)) {
        return;
    }
    if (number.negative) {
        calc.pressEditKey(EditKey::Insert);
    }
    if (number.exponentDigits.empty()) {
        return;
    }
    calc.pressEditKey(EditKey::End);
    if (!calc.state().exponentMode) {
        return;
    }
    if (number.exponentNegative) {
        calc.pressEditKey(EditKey::Insert);
    }
    typeDigits(calc, number.exponentDigits);
}

// The value of a text as C reads it, with "," as the decimal point.
double valueOf(std::string text) {
    for (char& ch : text) {
        ch = ch == ',' ? '.' : ch == 'E' ? 'e' : ch;
    }
    std::string_view digits = text;
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    check(error == std::errc() && end == digits.data() + digits.size(),
          "an accepted text that C does not read as a number", text);
    return value;
}

// The accepted text without what surrounds and separates its digits.
std::string withoutSeparators(std::string_view text) {
    static constexpr std::string_view wide[] = {"\u00A0", "\u202F", "\u2019"};
    std::string kept;
    while (!text.empty()) {
        const auto separator =
            std::find_if(std::begin(wide), std::end(wide),
                         [&](std::string_view s) { return text.starts_with(s); });
        if (separator != std::end(wide)) {
            text.remove_prefix(separator->size());
            continue;
        }
        if (std::string_view(" \t\r\n'").find(text.front()) == std::string_view::npos) {
            kept += text.front();
        }
        text.remove_prefix(1);
    }
    return kept;
}

void checkSameEntry(const Session& pasted, const Session& typed, std::string_view text) {
    const zyg::EngineState one = pasted.calc.state();
    const zyg::EngineState other = typed.calc.state();
    check(one.operand1 == other.operand1 && one.operand2 == other.operand2,
          "the paste leaves other operands than its keys", text);
    check(one.activeOperand == other.activeOperand && one.cursor == other.cursor &&
              one.commaEntered == other.commaEntered && one.exponentMode == other.exponentMode,
          "the paste leaves another entry state than its keys", text);
    check(pasted.display.text == typed.display.text, "the paste shows another number", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool afterOperator = (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const zyg::PasteReading reading = zyg::readPastedNumber(text);
    Session pasted(afterOperator);
    pasted.calc.pasteNumber(text);
    const auto* number = std::get_if<PastedNumber>(&reading);
    if (number == nullptr) {
        return 0;
    }
    const std::string plain = zyg::enteredText(*number);
    const zyg::PasteReading again = zyg::readPastedNumber(plain);
    check(std::holds_alternative<PastedNumber>(again) && std::get<PastedNumber>(again) == *number,
          "the plain form reads as another number", plain);
    check(valueOf(withoutSeparators(text)) == valueOf(plain), "a number of another value", plain);

    Session typed(afterOperator);
    typeKeys(typed.calc, *number);
    checkSameEntry(pasted, typed, text);
    return 0;
}
