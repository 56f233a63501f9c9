// SPDX-License-Identifier: GPL-3.0-or-later
// The operator and equals keys: the pending operation computed into operand
// 1 and the lines it writes on the sheet.
#include "engine/calculator.h"

#include "engine/sheet_lines.h"
#include "engine/texts.h"

namespace zyg {

// An operator key first applies the pending operation when there is
// something to apply it to, then makes its own operator the pending one. The
// keyboard's operators leave functionResultShown and "C" as they were.
void Calculator::operatorKey(Operator op, Source source) {
    memories_.disarmStore();
    if (source == Source::Button) {
        chain_.state().functionResultShown = false;
        setClearKeyEnabled(true);
    }
    entry_.endEntryAt(1);
    const bool secondOperandTyped =
        entry_.active() == secondOperand && !entry_.isZero(secondOperand);
    if (chain_.computationDue(secondOperandTyped) &&
        applyPendingOperation() == ComputeOutcome::InvalidOperation) {
        // Zero by zero: no key sequence computes it (operand 2 is never zero
        // here). The key stops where the computation stopped.
        notice(NoticeKind::GeneralError, texts::floatInvalidOperation);
        return;
    }

    refreshDisplay();
    if (chain_.state().inError) {
        resetAfterError();
        chain_.state().inError = false;
        return; // after an error no operator is pending
    }

    chain_.state().pendingOperator = op;
    if (op == Operator::Equals && !chain_.state().chainStart) {
        writeFirstOperandLine();
        writeResultBlock();
    }
    if (entry_.active() == firstOperand && !entry_.isZero(firstOperand)) {
        entry_.moveToSecondOperand();
    }
    entry_.restartIfZero();
}

// Computes the pending operation into operand 1 and writes the first-operand
// and operator lines; a zero result ends the chain with its block.
ComputeOutcome Calculator::applyPendingOperation() {
    if (chain_.state().chainStart) {
        chain_.take(SheetValue::FirstOperandLine, entry_.value(firstOperand),
                    entry_.source(firstOperand), entry_.text(firstOperand));
    }
    chain_.take(SheetValue::OperatorLine, entry_.value(secondOperand), entry_.source(secondOperand),
                entry_.text(secondOperand));
    const Operator applied = chain_.state().pendingOperator;
    chain_.state().appliedOperator = applied;
    const ComputeOutcome outcome = entry_.compute(applied);
    if (outcome == ComputeOutcome::InvalidOperation) {
        return outcome;
    }
    if (outcome != ComputeOutcome::Done) {
        stepFailed(outcome, texts::operationOverflow);
    }

    if (!entry_.isZero(firstOperand)) {
        writeFirstOperandLine();
        chain_.takeComputed(SheetValue::FirstOperandLine, entry_.value(entry_.active()));
    }
    if (!chain_.state().chainStart) {
        chain_.takeComputed(SheetValue::FirstOperandLine, entry_.value(firstOperand));
    }
    if (chain_.state().inError) {
        return outcome;
    }
    if (applied == Operator::None) {
        // No operator was pending (digits typed after a function result):
        // the first operand goes on as computed, and no operator line.
        writeFirstOperandLine();
        chain_.takeComputed(SheetValue::FirstOperandLine, entry_.value(entry_.active()));
    } else if (applied != Operator::Equals) {
        writeFirstOperandLine();
        writeOperatorLine(applied);
    }
    if (entry_.isZero(firstOperand) && !chain_.state().chainStart) {
        reset(ResetKind::Normal);
        appendLines(sheet::zeroResultBlock());
    }
    entry_.startOverOnFirstOperand();
    return outcome;
}

// The first-operand line, at the start of a chain only.
void Calculator::writeFirstOperandLine() {
    if (!chain_.state().chainStart) {
        return;
    }
    const SheetValue first = SheetValue::FirstOperandLine;
    if (const std::string line = sheet::firstOperandLine(entry_.mask(), chain_.value(first));
        !line.empty()) {
        appendLine(line, chain_.source(first), chain_.number(first));
    }
    chain_.state().chainStart = false;
}

void Calculator::writeOperatorLine(Operator op) {
    const SheetValue second = SheetValue::OperatorLine;
    if (const std::string line = sheet::operatorLine(op, entry_.mask(), chain_.value(second));
        !line.empty()) {
        appendLine(line, chain_.source(second), chain_.number(second));
    }
}

void Calculator::writeResultBlock() {
    const sheet::Lines block = sheet::resultBlock(entry_.mask(), entry_.value(firstOperand));
    appendLine(block[0]);
    appendLine(block[1], NumberSource::Kind::Computed);
}

// The function's result becomes the value the next chain starts from.
void Calculator::writeFunctionLine(FunctionCode code) {
    const double result = entry_.value(entry_.active());
    chain_.takeComputed(SheetValue::FirstOperandLine, result);
    if (const std::string line = sheet::functionLine(code, entry_.mask(), result); !line.empty()) {
        appendLine(line, NumberSource::Kind::Computed);
    }
}

} // namespace zyg
