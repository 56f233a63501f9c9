// SPDX-License-Identifier: GPL-3.0-or-later
// The function keys: Euro, Franc, square root, square and pi.
#include "engine/calculator.h"

#include "engine/texts.h"

namespace zyg {

// The function's line is written before the display is refreshed and before
// entry moves on to operand 2, so that it carries the operand that received
// the result.
void Calculator::functionKey(FunctionCode code) {
    const ComputeOutcome outcome = entry_.applyFunction(code);
    if (outcome == ComputeOutcome::Done) {
        chain_.state().functionResultShown = true;
    } else if (outcome != ComputeOutcome::ZeroResult) {
        stepFailed(outcome, texts::functionOverflow);
    }
    if (!chain_.state().inError) {
        writeFirstOperandLine();
        writeFunctionLine(code);
    }
    refreshDisplay();
    if (chain_.state().inError) {
        chain_.state().inError = false;
        resetAfterError();
        return;
    }
    if (entry_.active() == firstOperand) {
        entry_.moveToSecondOperand();
    }
    // Every function key ends entry, as pi does: the cursor would otherwise
    // stay where typing left it, and a digit typed next would overwrite a
    // character inside the result or the cleared operand 2.
    entry_.lockEntry();
}

} // namespace zyg
