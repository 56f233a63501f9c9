// The calculator engine: two operands held as fixed-width texts, the pending
// operator, the display mask, the entry position and flags, the memories and
// the values the sheet writer prints. It knows nothing of windows; the
// messages it shows go through CalcMessages.
#pragma once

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

// Where the engine's messages go. message() is the plain box captioned with
// the application title (calculation errors); information() is the
// "Information" box (entry refusals).
class CalcMessages {
public:
    virtual ~CalcMessages() = default;
    virtual void message(const std::string& text) = 0;
    virtual void information(const std::string& text) = 0;
};

class calculette : public OperandRecord {
public:
    explicit calculette(CalcMessages* messages = nullptr) : messages_(messages) {}
    void setMessages(CalcMessages* messages) { messages_ = messages; }

    // Fields after the OperandRecord block, in their order.
    char pendingOperator = '\0';
    bool exponentMode = false;
    bool functionResultShown = false;
    bool messagesOn = false;
    std::int32_t cursorLimit = 0;
    double memoryF = 0.0;
    double memoryD = 0.0;
    double memoryM = 0.0;
    bool storeArmed = false;
    bool chainStart = false;
    double tapeValue1 = 0.0;
    double tapeValue2 = 0.0;
    char opState = '\0';
    std::int32_t decimalSpan = 0;

    // State and operand texts.
    void initialise();
    void reset(int kind);
    std::int32_t getPosition(int kind) const;
    void setPosition(int kind, std::int32_t value);
    void moveCursor(std::int32_t delta);
    void switchOperand(std::int32_t delta);
    char getOperator() const { return pendingOperator; }
    void setOperator(char op) { pendingOperator = op; }
    void normaliseOperand(int n);
    double operandValue(int n);
    void setOperandValue(int n, double x);
    // No text in the error state; the display then keeps its caption.
    std::optional<std::string> displayText();
    void setDecimals(int option);
    std::string getMask() const { return std::string(displayMask.text()); }
    void syncExponentMask();
    void saveOperands(OperandRecord& record) const;
    void loadOperands(const OperandRecord& record);

    // Number entry.
    void putChar(char ch);
    void toggleSign();
    void startExponent();
    void deleteLast();

    // Arithmetic and functions.
    double evaluate(OperandRecord record, char op);
    void compute();
    void applyFunction(int code);

    // The operand text of operand n (1 or 2).
    OperandText& operand(int n) { return n == 2 ? operand2 : operand1; }
    const OperandText& operand(int n) const { return n == 2 ? operand2 : operand1; }
    OperandText& active() { return operand(activeOperand); }

private:
    // normaliseOperand(n), then the value of its text; a text beyond the double
    // range gives +-infinity here instead of raising.
    double textValue(int n);
    void showMessage(const std::string& text);
    void showInformation(const std::string& text);

    CalcMessages* messages_ = nullptr;
};

} // namespace zyg
