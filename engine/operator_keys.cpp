// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/operator_keys.h"

#include "engine/chain_lines.h"
#include "engine/sheet_lines.h"
#include "engine/texts.h"

namespace zyg {

// A keyboard operator skips the function-result and "C" updates below, so they stay as they were.
void OperatorKeys::press(Operator op, KeySource source) {
    OperandEntry& entry = parts_->entry;
    Chain& chain = parts_->chain;
    ChainLines lines(*parts_, *outlet_);
    parts_->memories.disarmStore();
    if (source == KeySource::Button) {
        chain.showFunctionResult(false);
        outlet_->enableClearKey(true);
    }
    // Number entry ends before any value is read, so the last typed number is complete when it is
    // tested and computed.
    entry.endEntryAt(1);
    // Operand 2 counts as typed only while it is active and nonzero; with it the chain decides
    // whether the pending operation is applied now.
    const bool secondOperandTyped = entry.active() == secondOperand && !entry.isZero(secondOperand);
    // An invalid result returns before the display refresh and before the new operator is made
    // pending, so the earlier pending operator stays.
    if (chain.computationDue(secondOperandTyped) &&
        applyPendingOperation() == ComputeOutcome::InvalidOperation) {
        // Zero by zero: no key sequence computes it (operand 2 is never zero
        // here). The key stops where the computation stopped.
        outlet_->notice(NoticeKind::GeneralError, texts::floatInvalidOperation);
        return;
    }

    outlet_->refreshDisplay();
    // After an error the lines and chain are reset and the pressed operator is dropped, not made
    // pending.
    if (chain.inError()) {
        lines.resetAfterError();
        chain.endError();
        return; // after an error no operator is pending
    }

    chain.setPending(op);
    // "=" writes the first-operand line and the result block only once the chain has begun.
    if (op == Operator::Equals && !chain.chainStart()) {
        lines.writeFirstOperandLine();
        lines.writeResultBlock();
    }
    // A nonzero first operand sends entry to operand 2; a zero one keeps entry on operand 1, and
    // the restart then clears it for fresh entry.
    if (entry.active() == firstOperand && !entry.isZero(firstOperand)) {
        entry.moveToSecondOperand();
    }
    entry.restartIfZero();
}

ComputeOutcome OperatorKeys::applyPendingOperation() {
    OperandEntry& entry = parts_->entry;
    Chain& chain = parts_->chain;
    ChainLines lines(*parts_, *outlet_);
    // At the chain's start operand 1 is recorded as the first-operand line; operand 2 is recorded
    // as the operator line every time.
    if (chain.chainStart()) {
        chain.take(SheetValue::FirstOperandLine, entry.value(firstOperand),
                   entry.source(firstOperand), entry.text(firstOperand));
    }
    chain.take(SheetValue::OperatorLine, entry.value(secondOperand), entry.source(secondOperand),
               entry.text(secondOperand));
    const Operator applied = chain.startApplying();
    const ComputeOutcome outcome = entry.compute(applied);
    // An invalid result returns before any line is written; press reports it with its own box.
    if (outcome == ComputeOutcome::InvalidOperation) {
        return outcome;
    }
    // Any other failure is reported through the step's failure and the lines go on; the error
    // check below then stops the step.
    if (outcome != ComputeOutcome::Done) {
        lines.stepFailed(outcome, texts::operationOverflow);
    }

    if (!entry.isZero(firstOperand)) {
        lines.writeFirstOperandLine();
        chain.takeComputed(SheetValue::FirstOperandLine, entry.value(entry.active()));
    }
    if (!chain.chainStart()) {
        chain.takeComputed(SheetValue::FirstOperandLine, entry.value(firstOperand));
    }
    if (chain.inError()) {
        return outcome;
    }
    if (applied == Operator::None) {
        // No operator was pending (digits typed after a function result):
        // the first operand goes on as computed, and no operator line.
        lines.writeFirstOperandLine();
        chain.takeComputed(SheetValue::FirstOperandLine, entry.value(entry.active()));
    } else if (applied != Operator::Equals) {
        lines.writeFirstOperandLine();
        lines.writeOperatorLine(applied);
    }
    // A zero result after the chain began resets both operands and the chain and writes the
    // zero-result block.
    if (entry.isZero(firstOperand) && !chain.chainStart()) {
        parts_->reset(Chain::ResetKind::Normal);
        outlet_->lines(sheet::zeroResultBlock());
    }
    // Every path that gets this far leaves entry on operand 1, at its start.
    entry.startOverOnFirstOperand();
    return outcome;
}

} // namespace zyg
