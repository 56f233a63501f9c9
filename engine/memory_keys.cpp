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

// With STO armed the current number is stored (never 0); with operand 2
// active the memory is then recalled into it, and with operand 1 active a
// recall happens only on a zero number without STO.
void Calculator::memoryKey(Memory memory) {
    double& stored = memories_.of(memory);
    const int active = entry_.active();
    double value = entry_.value(active);
    if (value == 0.0 && active == secondOperand) {
        value = entry_.value(firstOperand);
    }
    if (memories_.storeArmed() && value != 0.0) {
        stored = value;
        entry_.endEntryAt(cursorAfterStore);
    }
    const bool recall =
        active == secondOperand || (entry_.isZero(firstOperand) && !memories_.storeArmed());
    if (recall) {
        entry_.recall(stored, cursorAfterRecall);
        refreshDisplay();
        memories_.setRecalled(true);
    }
    memories_.disarmStore();
}

} // namespace zyg
