// SPDX-License-Identifier: GPL-3.0-or-later
// The function keys: Euro, Franc, square root, square and pi.
#include "engine/calculator.h"

#include "engine/texts.h"

namespace zyg {

// The function's line is written before the display is refreshed and before
// entry moves on to operand 2, so that it carries the operand that received
// the result.
void Calculator::functionKey(FunctionCode code) {
    const Step step = operands_.applyFunction(code);
    if (step == Step::Done || step == Step::ZeroResult) {
        journal_.computed(operands_.active());
    }
    if (step == Step::Done) {
        step_.functionResultShown = true;
    } else if (step != Step::ZeroResult) {
        stepFailed(step, texts::functionOverflow);
    }
    if (!step_.inError) {
        writeSheet(' ', code);
    }
    refreshDisplay();
    if (step_.inError) {
        step_.inError = false;
        resetAfterError();
        return;
    }
    if (operands_.active() == firstOperand) {
        operands_.moveToSecondOperand();
    }
    // Every function key ends entry, as pi does: the cursor would otherwise
    // stay where typing left it, and a digit typed next would overwrite a
    // character inside the result or the cleared operand 2.
    operands_.lockEntry();
}

} // namespace zyg
