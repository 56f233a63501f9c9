// The calculator's state as plain values: the operand texts, the entry
// position and flags, the pending operator, the memories and the values the
// sheet prints. The engine keeps one such value privately; a copy is what
// saving, the tests and the invariant checks look at.
#pragma once

#include <array>
#include <cstdint>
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

// The block of the two operand texts and the active operand that the
// arithmetic takes as a whole and that the state file stores (only the two
// texts and activeOperand are written there).
struct OperandRecord {
    OperandText operand1;
    OperandText operand2;
    MaskText displayMask;
    std::int32_t cursor = 0;
    std::int32_t activeOperand = 0;
    bool commaEntered = false;
};

struct EngineState : OperandRecord {
    char pendingOperator = '\0';
    bool exponentMode = false;
    // A non-zero function result is shown: the digit, comma and "C" buttons
    // do nothing until an operator button or the reset key.
    bool functionResultShown = false;
    bool messagesOn = false;
    std::int32_t cursorLimit = 0;
    double memoryF = 0.0;
    double memoryD = 0.0;
    double memoryM = 0.0;
    bool storeArmed = false;
    // The next line on the sheet starts a chain.
    bool chainStart = false;
    double tapeValue1 = 0.0;
    double tapeValue2 = 0.0;
    // The operator of the step being applied (a blank when none) and whether
    // the step failed: an engine error leaves the engine in its error state
    // until the caller's error reset.
    char appliedOperator = '\0';
    bool inError = false;
    std::int32_t decimalSpan = 0;
};

} // namespace zyg
