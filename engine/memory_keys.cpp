// SPDX-License-Identifier: GPL-3.0-or-later
// STO and the memory keys F, D and M.
#include "engine/calculator.h"

namespace zyg {

namespace {

// Past the entry limit of a plain number, or past every limit after a store:
// a character typed next is refused.
constexpr int cursorAfterStore = OperandText::capacity;
constexpr int cursorAfterRecall = entryCursorLimit + 1;

} // namespace

double& Calculator::memoryOf(Key key) {
    switch (key) {
    case Key::MemoryF:
        return step_.memoryF;
    case Key::MemoryD:
        return step_.memoryD;
    default:
        return step_.memoryM;
    }
}

// With STO armed the current number is stored (never 0); with operand 2
// active the memory is then recalled into it, and with operand 1 active a
// recall happens only on a zero number without STO.
void Calculator::memoryKey(Key key) {
    double& memory = memoryOf(key);
    const int active = operands_.active();
    double value = operands_.value(active);
    if (value == 0.0 && active == secondOperand) {
        value = operands_.value(firstOperand);
    }
    if (step_.storeArmed && value != 0.0) {
        memory = value;
        operands_.endEntryAt(cursorAfterStore);
    }
    const bool recall =
        active == secondOperand || (operands_.isZero(firstOperand) && !step_.storeArmed);
    if (recall) {
        journal_.recalled(active);
        operands_.setValue(active, memory);
        operands_.endEntryAt(cursorAfterRecall);
        refreshDisplay();
        memoryRecalled_ = true;
    }
    step_.storeArmed = false;
}

} // namespace zyg
