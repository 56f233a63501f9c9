// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations and the one-operand functions on the operands.
#include "engine/operands.h"

#include "engine/number_text.h"

#include <cmath>

namespace zyg {

namespace {

constexpr double francsPerEuro = 6.55957;
constexpr double piValue = 3.141592653589793;

// NaN only arises from an operand already beyond the double range (infinity
// minus infinity, infinity times zero), so it counts as overflow. So does a
// result just below the largest double that its text, rounded up at 15
// digits, puts beyond the range: the next step could not read it back.
Computation checked(double r) {
    return fitsWhenWritten(r) ? Computation{r, ComputeOutcome::Done}
                              : Computation{0.0, ComputeOutcome::Overflow};
}

Computation arithmetic(double a, double b, Operator op) {
    switch (op) {
    case Operator::Plus:
        return checked(a + b);
    case Operator::Minus:
        return checked(a - b);
    case Operator::Times:
        return checked(a * b);
    case Operator::Divide:
        if (b == 0.0) {
            return {0.0, a == 0.0 || std::isnan(a) ? ComputeOutcome::InvalidOperation
                                                   : ComputeOutcome::DivisionByZero};
        }
        return checked(a / b);
    default:
        return checked(a);
    }
}

Computation functionResult(FunctionCode code, double x) {
    switch (code) {
    case FunctionCode::Euro:
        return checked(x / francsPerEuro);
    case FunctionCode::Franc:
        return checked(x * francsPerEuro);
    case FunctionCode::SquareRoot:
        if (x < 0.0) {
            return {0.0, ComputeOutcome::InvalidOperation};
        }
        return checked(std::sqrt(x));
    case FunctionCode::Square:
        return checked(x * x);
    case FunctionCode::Pi:
        return checked(piValue);
    default:
        return checked(x);
    }
}

} // namespace

Computation evaluate(const OperandRecord& record, Operator op) {
    const double a = parseNumber(record.operand1.text());
    const double b = parseNumber(record.operand2.text());
    return arithmetic(a, b, op);
}

// A zero divided by zero stops before anything is written: no key reaches it
// (an operation is computed only once operand 2 holds a number that is not
// zero), so it is left to the caller.
ComputeOutcome Operands::compute(Operator op) {
    mend(firstOperand);
    mend(secondOperand);
    const Computation result = evaluate(s_, op);
    if (result.outcome == ComputeOutcome::InvalidOperation) {
        return result.outcome;
    }
    if (result.outcome != ComputeOutcome::Done) {
        reset();
    }
    setValue(firstOperand, result.value);
    s_.operand2 = OperandText::cleared();
    s_.commaEntered = false;
    s_.exponentMode = false;
    syncExponentMask();
    return result.outcome;
}

void Operands::turnToShownOperand() {
    if (s_.activeOperand == secondOperand && textValue(secondOperand) == 0.0)
        switchOperand(-1);
}

ComputeOutcome Operands::takeResult(Computation result) {
    if (result.outcome != ComputeOutcome::Done)
        reset();
    setValue(s_.activeOperand, result.value);
    if (result.outcome == ComputeOutcome::Done && result.value == 0.0)
        return ComputeOutcome::ZeroResult;
    return result.outcome;
}

// Pi is written wherever entry is.
ComputeOutcome Operands::applyFunction(FunctionCode code) {
    if (code != FunctionCode::Pi)
        turnToShownOperand();
    const double x = textValue(s_.activeOperand);
    if (x == 0.0 && code != FunctionCode::Pi)
        return ComputeOutcome::ZeroResult;
    const Computation result = functionResult(code, x);
    if (result.outcome == ComputeOutcome::Done && code == FunctionCode::Pi)
        lockEntry(); // nothing may be appended to pi
    return takeResult(result);
}

// The amounts are rounded under the mask of the operand shown, as its line
// and the display write them.
VatAmounts Operands::applyVat(VatWay way, VatRate rate) {
    turnToShownOperand();
    const double price = textValue(s_.activeOperand);
    if (price == 0.0)
        return {0.0, 0.0, 0.0, ComputeOutcome::ZeroResult};
    VatAmounts amounts = vatAmounts(way, rate, mask(), price);
    amounts.outcome = takeResult({amounts.result(way), amounts.outcome});
    return amounts;
}

} // namespace zyg
