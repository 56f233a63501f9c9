// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chain.h"

namespace zyg {

// The values themselves stay; only their sources become Elsewhere, which the correction's refusal
// check treats as not one entry, so a line printed in the new span from a value held before it
// cannot be corrected.
void Chain::startSpan() {
    sources_ = {NumberSource::Kind::Elsewhere, NumberSource::Kind::Elsewhere};
}

void Chain::reset(ResetKind kind) {
    s_.pendingOperator = Operator::None;
    s_.firstOperandLineValue = 0.0;
    s_.operatorLineValue = 0.0;
    // Cleared sources are refused for correction in the same way as Elsewhere ones.
    sources_ = {NumberSource::Kind::Cleared, NumberSource::Kind::Cleared};
    s_.appliedOperator = Operator::None;
    s_.inError = kind == ResetKind::AfterError;
    // The next written step prints a first-operand line again.
    s_.chainStart = true;
}

Operator Chain::startApplying() {
    s_.appliedOperator = s_.pendingOperator;
    return s_.appliedOperator;
}

bool Chain::computationDue(bool secondOperandTyped) const {
    // With "=" pending after a chain has begun, a step computes even though no second operand was
    // typed.
    return secondOperandTyped || (s_.pendingOperator == Operator::Equals && !s_.chainStart);
}

void Chain::take(SheetValue which, double value, NumberSource source, const OperandText& number) {
    valueOf(which) = value;
    sources_[index(which)] = source;
    // Only an entry's number is asked for again, by a correction.
    if (source.isEntry()) {
        numbers_[index(which)] = number;
    }
}

void Chain::takeComputed(SheetValue which, double value) {
    valueOf(which) = value;
    sources_[index(which)] = NumberSource::Kind::Computed;
}

double Chain::value(SheetValue which) const {
    // index() maps OperatorLine to 1 and FirstOperandLine to 0; value() and valueOf() pick the
    // same field.
    return which == SheetValue::OperatorLine ? s_.operatorLineValue : s_.firstOperandLineValue;
}

double& Chain::valueOf(SheetValue which) {
    return which == SheetValue::OperatorLine ? s_.operatorLineValue : s_.firstOperandLineValue;
}

} // namespace zyg
