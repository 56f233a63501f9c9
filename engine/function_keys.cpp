// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/function_keys.h"

#include "engine/chain_lines.h"
#include "engine/texts.h"

namespace zyg {

// The function's line is written before the display is refreshed and before
// entry moves on to operand 2, so that it carries the operand that received
// the result.
void FunctionKeys::press(FunctionCode code) {
    OperandEntry& entry = parts_->entry;
    Chain& chain = parts_->chain;
    ChainLines lines(*parts_, *outlet_);
    const ComputeOutcome outcome = entry.applyFunction(code);
    if (outcome == ComputeOutcome::Done) {
        chain.showFunctionResult(true);
    } else if (outcome != ComputeOutcome::ZeroResult) {
        lines.stepFailed(outcome, texts::functionOverflow);
    }
    if (!chain.inError()) {
        lines.writeFirstOperandLine();
        lines.writeFunctionLine(code);
    }
    outlet_->refreshDisplay();
    if (chain.inError()) {
        chain.endError();
        lines.resetAfterError();
        return;
    }
    if (entry.active() == firstOperand) {
        entry.moveToSecondOperand();
    }
    // Every function key ends entry, as pi does: the cursor would otherwise
    // stay where typing left it, and a digit typed next would overwrite a
    // character inside the result or the cleared operand 2.
    entry.lockEntry();
}

} // namespace zyg
