// SPDX-License-Identifier: GPL-3.0-or-later
// The two operands of the calculator as fixed-width texts, with the entry
// that edits them: the active operand, the cursor and its limit, the comma and
// exponent flags and the display mask. Operands is a plain value; each of its
// operations tells what happened (taken, refused and why, a computation that
// failed), and the calculator core decides what the user is told.
#pragma once

#include "engine/computation.h"
#include "engine/function_code.h"
#include "engine/operator.h"
#include "engine/vat_amounts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyg {

// A text of 25 character positions, numbered 1 to 25, with a length. Only
// positions 1 to length form the text; the positions after it keep whatever
// they held before and are no part of the text.
struct OperandText {
    static constexpr int capacity = 25;

    std::uint8_t length = 0;
    std::array<char, capacity> chars{};

    // 1-based access; positions outside 1..25 read as a blank and are never written.
    char at(int position) const;
    void put(int position, char ch);

    std::string_view text() const { return {chars.data(), length}; }

    // " 0" followed by 23 blanks, length 25.
    static OperandText cleared();
    bool isCleared() const;
    // Replaces the first length characters and the length; later positions keep
    // their old characters. A longer text is cut to 25.
    void assign(std::string_view text);

    bool operator==(const OperandText&) const = default;
};

// The display mask: a text of up to 25 characters, stored like an operand text.
using MaskText = OperandText;

// The operand that entry and the display work on. The state file stores it as
// a 32-bit number, so it stays a plain number here.
enum Operand : std::int32_t { firstOperand = 1, secondOperand = 2 };

// The cursor limit of a number typed without a comma or an exponent.
inline constexpr std::int32_t entryCursorLimit = 22;

// A comma typed with nothing after it is completed: "12," reads as "12,0", a
// comma in the sign slot's neighbour clears the text, a comma at position 25
// is dropped. Length and later positions as OperandText::assign leaves them.
OperandText withCommaMended(OperandText text);
// The value of a text once its comma is mended; a text beyond the double
// range gives +-infinity. Throws NotANumber for a text that does not convert.
double mendedValue(const OperandText& text);

// The two operand texts and the active operand: what the state file stores.
struct OperandRecord {
    OperandText operand1;
    OperandText operand2;
    std::int32_t activeOperand = 0;
};

// Operands' state as plain values.
struct OperandsState : OperandRecord {
    MaskText displayMask;
    std::int32_t cursor = 0;
    bool commaEntered = false;
    bool exponentMode = false;
    std::int32_t cursorLimit = 0;
    std::int32_t decimalSpan = 0;
};

// A character put into the number.
enum class Entry {
    Taken,
    PastLimit,    // the number is full: the end-of-number box
    InsideNumber, // the cursor stands in or after a gap or inside a written number: that box too
    Refused,      // a comma where none may go, or no digit: silently
};

// The "E" key.
enum class ExponentStart { Started, Refused, NoRoom };

// The four operations on the record's two texts, as written; "=" and no
// operator give the first operand. A value beyond the double
// range in an operand counts as an overflow.
Computation evaluate(const OperandRecord& record, Operator op);

class Operands {
public:
    // Both operands cleared, operand 1 active, the mask "#0.##".
    Operands();
    // Operands that start from a given state.
    explicit Operands(const OperandsState& state) : s_(state) {}

    const OperandsState& state() const { return s_; }
    std::int32_t active() const { return s_.activeOperand; }
    std::string mask() const { return std::string(s_.displayMask.text()); }
    bool exponentMode() const { return s_.exponentMode; }

    // Both operands cleared, operand 1 active; the mask keeps its decimals.
    void reset();
    // Entry of the number ends: the cursor goes to position, the comma and
    // exponent flags go down.
    void endEntryAt(std::int32_t position);
    // Entry starts again on operand 1, at its start.
    void startOverOnFirstOperand();
    void moveToSecondOperand();
    // Nothing may be appended to the number shown (a function result).
    void lockEntry();
    // A zero operand starts again from the cleared text, its sign kept, with
    // the whole entry room. Whether it did.
    bool restartIfZero();

    // Number entry: one position further, then the character.
    Entry enterCharacter(char ch);
    // The operand whose sign changed.
    std::int32_t toggleSign();
    ExponentStart startExponent();
    void deleteLast();

    // The operand's value once its comma is mended; throws FloatOverflow for a
    // text beyond the double range.
    double value(int n);
    bool isZero(int n) { return value(n) == 0.0; }
    // Negative zero is written as a plain zero.
    void setValue(int n, double x);
    // The text for the display, or none when the number shown is beyond the
    // double range. While operand 2 is zero the display shows operand 1.
    std::optional<std::string> displayText();
    // Decimals option 0 to 4.
    void setDecimals(int option);

    // The pending operation into operand 1; operand 2 is cleared.
    ComputeOutcome compute(Operator op);
    ComputeOutcome applyFunction(FunctionCode code);
    // While operand 2 is zero the display shows operand 1: a function applies
    // to that number, and entry moves there.
    void turnToShownOperand();
    // The VAT step on the number shown, which takes the step's result; a
    // zero price changes nothing and gives ZeroResult, as a function's does.
    VatAmounts applyVat(VatWay way, VatRate rate);

    // Copies the texts (their first length characters) and the active operand.
    void saveTo(OperandRecord& record) const;
    // A loaded number is never continued: entry resumes past the limit on operand 2.
    void load(const OperandRecord& record);

private:
    OperandText& operand(int n) { return n == secondOperand ? s_.operand2 : s_.operand1; }
    OperandText& current() { return operand(s_.activeOperand); }
    void mend(int n) { operand(n) = withCommaMended(operand(n)); }
    double textValue(int n);
    void switchOperand(std::int32_t delta);
    void syncExponentMask();
    Entry put(char ch);
    void dropExponent();
    // A function's result into the active operand: a failure resets both
    // operands first (leaving 0 written); a zero result is told.
    ComputeOutcome takeResult(Computation result);

    OperandsState s_;
};

} // namespace zyg
