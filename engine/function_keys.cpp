// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/function_keys.h"

#include "engine/chain_lines.h"
#include "engine/texts.h"

namespace zyg {

void FunctionKeys::press(FunctionCode code) {
    const ComputeOutcome outcome = parts_->entry.applyFunction(code);
    finish(outcome, [this, code] { ChainLines(*parts_, *outlet_).writeFunctionLine(code); });
}

void FunctionKeys::pressVat(VatWay way) {
    const VatStep step = parts_->entry.applyVat(way, parts_->options.vatRate);
    finish(step.amounts.outcome,
           [this, way, &step] { ChainLines(*parts_, *outlet_).writeVatLines(way, step); });
}

// The function's lines are written before the display is refreshed and
// before entry moves on to operand 2, so that they carry the operand that
// received the result.
void FunctionKeys::finish(ComputeOutcome outcome, const std::function<void()>& writeLines) {
    OperandEntry& entry = parts_->entry;
    Chain& chain = parts_->chain;
    ChainLines lines(*parts_, *outlet_);
    if (outcome == ComputeOutcome::Done) {
        chain.showFunctionResult(true);
    } else if (outcome != ComputeOutcome::ZeroResult) {
        lines.stepFailed(outcome, texts::functionOverflow);
    }
    if (!chain.inError()) {
        lines.writeFirstOperandLine();
        writeLines();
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
