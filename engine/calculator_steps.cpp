// The steps of the operator, equals, function and memory keys.
#include "calculator.h"

#include "number_text.h"
#include "sheet_lines.h"

namespace zyg {

namespace {

// Past every entry limit: a character typed next is refused.
constexpr int cursorAfterStore = 25;
constexpr int cursorAfterRecall = 23;
constexpr int cursorAfterFunction = 25;

// At least one and at most nine decimals, for the memory hints.
constexpr const char* memoryMask = "#0.0########";

} // namespace

// An operator key first applies the pending operation when there is
// something to apply it to, then makes its own operator the pending one. The
// keyboard's operators leave functionResultShown and "C" as they were.
void Calculator::operatorKey(char op, Source source) {
    engine_.storeArmed = false;
    if (source == Source::Button) {
        engine_.functionResultShown = false;
        setClearKeyEnabled(true);
    }
    engine_.setPosition(PositionKind::Cursor, 1);
    if (computationDue()) {
        applyPendingOperation();
    }

    refreshDisplay();
    if (engine_.inError) {
        resetAfterError();
        engine_.inError = false;
        return; // after an error no operator is pending
    }

    engine_.setOperator(op);
    if (engine_.getOperator() == '=' && !engine_.chainStart) {
        writeSheet('=', FunctionCode::None);
    }
    if (engine_.getPosition(PositionKind::ActiveOperand) == firstOperand && !isZero(firstOperand)) {
        engine_.switchOperand(1);
    }
    restartZeroOperand();
}

// A typed second operand, or "=" pending once a chain has begun.
bool Calculator::computationDue() {
    const bool secondOperandTyped =
        engine_.getPosition(PositionKind::ActiveOperand) == secondOperand && !isZero(secondOperand);
    return secondOperandTyped || (engine_.getOperator() == '=' && !engine_.chainStart);
}

// Computes the pending operation into operand 1 and writes the first-operand
// and operator lines; a zero result ends the chain with its block.
void Calculator::applyPendingOperation() {
    if (engine_.chainStart) {
        engine_.tapeValue1 = engine_.operandValue(firstOperand);
    }
    engine_.tapeValue2 = engine_.operandValue(secondOperand);
    engine_.appliedOperator = engine_.getOperator();
    engine_.compute();

    if (!isZero(firstOperand)) {
        writeSheet(' ', FunctionCode::None);
    }
    if (!engine_.chainStart) {
        engine_.tapeValue1 = engine_.operandValue(firstOperand);
    }
    if (engine_.inError) {
        return;
    }
    if (engine_.appliedOperator != '=') {
        writeSheet(engine_.appliedOperator, FunctionCode::None);
    }
    if (isZero(firstOperand) && !engine_.chainStart) {
        engine_.reset(ResetKind::Normal);
        appendLines(sheet::zeroResultBlock());
    }
    engine_.setPosition(PositionKind::ActiveOperand, firstOperand);
    engine_.setPosition(PositionKind::Cursor, 1);
}

// An operand whose value is zero but whose text is not the cleared text (0,0
// typed, or 0 written as a value) would keep its characters, and the next
// number typed would only overwrite its first positions. It starts again
// from the cleared text, sign kept, with the whole entry room.
void Calculator::restartZeroOperand() {
    const int active = engine_.getPosition(PositionKind::ActiveOperand);
    if (!isZero(active)) {
        return;
    }
    OperandText& text = engine_.operand(active);
    const char sign = text.at(1);
    text = OperandText::cleared();
    text.put(1, sign);
    engine_.cursorLimit = 22;
}

// The function's line is written before the display is refreshed and before
// entry moves on to operand 2, so that it carries the operand that received
// the result.
void Calculator::functionKey(FunctionCode code) {
    engine_.applyFunction(code);
    if (!engine_.inError) {
        writeSheet(' ', code);
    }
    refreshDisplay();
    if (engine_.inError) {
        engine_.inError = false;
        resetAfterError();
        return;
    }
    if (engine_.getPosition(PositionKind::ActiveOperand) == firstOperand) {
        engine_.switchOperand(1);
    }
    // Every function key ends entry, as pi does: the cursor would otherwise
    // stay where typing left it, and a digit typed next would overwrite a
    // character inside the result or the cleared operand 2.
    engine_.cursor = cursorAfterFunction;
    engine_.commaEntered = true;
}

double& Calculator::memoryOf(Key key) {
    switch (key) {
    case Key::MemoryF:
        return engine_.memoryF;
    case Key::MemoryD:
        return engine_.memoryD;
    default:
        return engine_.memoryM;
    }
}

// With STO armed the current number is stored (never 0); with operand 2
// active the memory is then recalled into it, and with operand 1 active a
// recall happens only on a zero number without STO.
void Calculator::memoryKey(Key key) {
    double& memory = memoryOf(key);
    const int active = engine_.getPosition(PositionKind::ActiveOperand);
    double value = engine_.operandValue(active);
    if (value == 0.0 && active == secondOperand) {
        value = engine_.operandValue(firstOperand);
    }
    if (engine_.storeArmed && value != 0.0) {
        memory = value;
        engine_.setPosition(PositionKind::Cursor, cursorAfterStore);
    }
    const bool recall = active == secondOperand || (isZero(firstOperand) && !engine_.storeArmed);
    if (recall) {
        engine_.setOperandValue(active, memory);
        engine_.setPosition(PositionKind::Cursor, cursorAfterRecall);
        refreshDisplay();
        memoryRecalled_ = true;
    }
    engine_.storeArmed = false;
}

std::string Calculator::statusTextOf(Key key) const {
    const EngineState& state = engine_.state();
    switch (key) {
    case Key::Store:
        return state.storeArmed ? "ACTIF" : "INACTIF";
    case Key::MemoryF:
        return FormatFloat(memoryMask, state.memoryF) + " stock\xE9 dans F";
    case Key::MemoryD:
        return FormatFloat(memoryMask, state.memoryD) + " stock\xE9 dans D";
    case Key::MemoryM:
        return FormatFloat(memoryMask, state.memoryM) + " stock\xE9 dans M";
    default:
        return {};
    }
}

} // namespace zyg
