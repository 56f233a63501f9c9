// SPDX-License-Identifier: GPL-3.0-or-later
// The operator and equals keys: the pending operation computed into operand
// 1 and the lines it writes on the sheet.
#include "engine/calculator.h"

#include "engine/errors.h"
#include "engine/sheet_lines.h"
#include "engine/texts.h"

namespace zyg {

// An operator key first applies the pending operation when there is
// something to apply it to, then makes its own operator the pending one. The
// keyboard's operators leave functionResultShown and "C" as they were.
void Calculator::operatorKey(char op, Source source) {
    step_.storeArmed = false;
    if (source == Source::Button) {
        step_.functionResultShown = false;
        setClearKeyEnabled(true);
    }
    operands_.endEntryAt(1);
    if (computationDue()) {
        applyPendingOperation();
    }

    refreshDisplay();
    if (step_.inError) {
        resetAfterError();
        step_.inError = false;
        return; // after an error no operator is pending
    }

    step_.pendingOperator = op;
    if (op == '=' && !step_.chainStart) {
        writeSheet('=', FunctionCode::None);
    }
    if (operands_.active() == firstOperand && !operands_.isZero(firstOperand)) {
        operands_.moveToSecondOperand();
    }
    if (operands_.restartIfZero()) {
        journal_.restarted(operands_.active(), operands_.state().activeOperand == firstOperand
                                                   ? operands_.state().operand1.at(1) == '-'
                                                   : operands_.state().operand2.at(1) == '-');
    }
}

// A typed second operand, or "=" pending once a chain has begun.
bool Calculator::computationDue() {
    const bool secondOperandTyped =
        operands_.active() == secondOperand && !operands_.isZero(secondOperand);
    return secondOperandTyped || (step_.pendingOperator == '=' && !step_.chainStart);
}

// Computes the pending operation into operand 1 and writes the first-operand
// and operator lines; a zero result ends the chain with its block.
void Calculator::applyPendingOperation() {
    if (step_.chainStart) {
        step_.tapeValue1 = operands_.value(firstOperand);
        journal_.tapeTakes(1, firstOperand, operands_.state().operand1);
    }
    step_.tapeValue2 = operands_.value(secondOperand);
    journal_.tapeTakes(2, secondOperand, operands_.state().operand2);
    step_.appliedOperator = step_.pendingOperator;
    const Step step = operands_.compute(step_.pendingOperator);
    journal_.computed(firstOperand);
    journal_.cleared(secondOperand);
    if (step == Step::InvalidOperation) {
        // Zero by zero: no key sequence computes it (operand 2 is never
        // zero here); the window's general error box tells it.
        throw FloatInvalidOperation();
    }
    if (step != Step::Done) {
        stepFailed(step, texts::operationOverflow);
    }

    if (!operands_.isZero(firstOperand)) {
        writeSheet(' ', FunctionCode::None);
    }
    if (!step_.chainStart) {
        step_.tapeValue1 = operands_.value(firstOperand);
        journal_.tapeSet(1, computedSource);
    }
    if (step_.inError) {
        return;
    }
    if (step_.appliedOperator != '=') {
        writeSheet(step_.appliedOperator, FunctionCode::None);
    }
    if (operands_.isZero(firstOperand) && !step_.chainStart) {
        reset(ResetKind::Normal);
        appendLines(sheet::zeroResultBlock());
    }
    operands_.startOverOnFirstOperand();
}

// The lines of one step: the first-operand line at the start of a chain,
// then the operator line, the result block or the function line.
void Calculator::writeSheet(char opChar, FunctionCode code) {
    const std::string mask = operands_.mask();
    if (step_.chainStart) {
        if (const std::string line = sheet::firstOperandLine(mask, step_.tapeValue1);
            !line.empty()) {
            appendLine(line, journal_.tape(1));
        }
        step_.chainStart = false;
    }
    if (const std::string line = sheet::operatorLine(opChar, mask, step_.tapeValue2);
        !line.empty()) {
        appendLine(line, journal_.tape(2));
    }
    if (opChar == '=') {
        const sheet::Lines block = sheet::resultBlock(mask, operands_.value(firstOperand));
        appendLine(block[0]);
        appendLine(block[1], computedSource);
    }
    if (opChar == ' ') {
        step_.tapeValue1 = operands_.value(operands_.active());
        journal_.tapeSet(1, computedSource);
        if (const std::string line =
                sheet::functionLine(static_cast<int>(code), mask, step_.tapeValue1);
            !line.empty()) {
            appendLine(line, computedSource);
        }
    }
}

} // namespace zyg
