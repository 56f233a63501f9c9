// The operand engine: two operands held as fixed-width texts, the pending
// operator, the display mask, the entry position and flags, the memories and
// the values the sheet prints, with the operations that edit, compute and
// format them. The calculator core (calculator.h) is the only code that
// drives it; everything else goes through the core.
#pragma once

#include "engine_state.h"

#include <optional>
#include <string>

namespace zyg {

// Where the engine's messages go. message() is the plain box captioned with
// the application title (calculation errors); information() is the
// "Information" box (entry refusals).
class CalcMessages {
public:
    virtual ~CalcMessages() = default;
    virtual void message(const std::string& text) = 0;
    virtual void information(const std::string& text) = 0;
};

// What getPosition and setPosition address.
enum class PositionKind { ActiveOperand, Cursor };
// A normal reset, or the one that leaves the engine in its error state.
enum class ResetKind { Normal, AfterError };
// The one-operand functions, numbered as the function keys' tags.
enum class FunctionCode : int { None = 0, Euro = 1, Franc = 2, SquareRoot = 3, Square = 4, Pi = 5 };

class OperandEngine : private EngineState {
public:
    explicit OperandEngine(CalcMessages* messages = nullptr) : messages_(messages) {}
    // An engine that starts from a given state; for checks that try a state
    // without touching the live engine.
    explicit OperandEngine(const EngineState& state, CalcMessages* messages = nullptr)
        : EngineState(state), messages_(messages) {}

    const EngineState& state() const { return *this; }

    // State and operand texts.
    void initialise();
    void reset(ResetKind kind);
    std::int32_t getPosition(PositionKind kind) const;
    void setPosition(PositionKind kind, std::int32_t value);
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
    void applyFunction(FunctionCode code);

private:
    friend class Calculator;

    OperandText& operand(int n) { return n == secondOperand ? operand2 : operand1; }
    const OperandText& operand(int n) const { return n == secondOperand ? operand2 : operand1; }
    OperandText& active() { return operand(activeOperand); }

    // normaliseOperand(n), then the value of its text; a text beyond the double
    // range gives +-infinity here instead of raising.
    double textValue(int n);
    void showMessage(const std::string& text);
    void showInformation(const std::string& text);

    CalcMessages* messages_ = nullptr;
};

} // namespace zyg
