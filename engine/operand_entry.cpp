// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/operand_entry.h"

#include <algorithm>

namespace zyg {

const OperandText& OperandEntry::text(int operand) const {
    return operand == secondOperand ? state().operand2 : state().operand1;
}

// Each operand counts as Cleared only when its text equals the cleared text exactly; any other
// text is Elsewhere. Entry numbers start again at 0.
void OperandEntry::startSpan() {
    const auto startSource = [](const OperandText& text) {
        return text.isCleared() ? NumberSource::Kind::Cleared : NumberSource::Kind::Elsewhere;
    };
    sources_ = {startSource(state().operand1), startSource(state().operand2)};
    nextEntry_ = 0;
    entered_.clear();
}

Entry OperandEntry::enterCharacter(char ch) {
    // The source is settled before the key is applied, so a key that is refused still begins or
    // continues an entry.
    enterInto(active());
    return operands_.enterCharacter(ch);
}

std::int32_t OperandEntry::toggleSign() {
    // The sign goes first because the key may change operand 1 while operand 2 is active; the
    // entry is charged to the operand it returns.
    const std::int32_t changed = operands_.toggleSign();
    enterInto(changed);
    return changed;
}

ExponentStart OperandEntry::startExponent() {
    enterInto(active());
    return operands_.startExponent();
}

void OperandEntry::deleteLast() {
    enterInto(active());
    operands_.deleteLast();
}

void OperandEntry::recall(double value, std::int32_t cursorAfter) {
    // A recall always takes a fresh entry number, even over an operand that already had one, and
    // notes it at once.
    const std::uint32_t entry = nextEntry_++;
    sources_[index(active())] = NumberSource::entry(entry);
    note(entry);
    operands_.setValue(active(), value);
    operands_.endEntryAt(cursorAfter);
}

void OperandEntry::recallJustStored(double value, std::int32_t cursorAfter) {
    // No entry number is taken and nothing is noted.
    sources_[index(active())] = NumberSource::Kind::Elsewhere;
    operands_.setValue(active(), value);
    operands_.endEntryAt(cursorAfter);
}

ComputeOutcome OperandEntry::compute(Operator op) {
    const ComputeOutcome outcome = operands_.compute(op);
    // The sources are set whatever the outcome.
    sources_ = {NumberSource::Kind::Computed, NumberSource::Kind::Cleared};
    return outcome;
}

// A failed function leaves the sources as they were: the reset after the
// error clears them.
ComputeOutcome OperandEntry::applyFunction(FunctionCode code) {
    const ComputeOutcome outcome = operands_.applyFunction(code);
    if (outcome == ComputeOutcome::Done || outcome == ComputeOutcome::ZeroResult) {
        sources_[index(active())] = NumberSource::Kind::Computed;
    }
    return outcome;
}

// The price is read as the sheet takes a number, its comma mended.
VatStep OperandEntry::applyVat(VatWay way, VatRate rate) {
    // Turning to the shown operand first makes the source and price come from the number on the
    // display. Both are read before applyVat overwrites that operand.
    operands_.turnToShownOperand();
    VatStep step;
    step.priceSource = source(active());
    step.price = withCommaMended(text(active()));
    step.amounts = operands_.applyVat(way, rate);
    const ComputeOutcome outcome = step.amounts.outcome;
    if (outcome == ComputeOutcome::Done || outcome == ComputeOutcome::ZeroResult) {
        sources_[index(active())] = NumberSource::Kind::Computed;
    }
    return step;
}

void OperandEntry::reset() {
    operands_.reset();
    sources_ = {NumberSource::Kind::Cleared, NumberSource::Kind::Cleared};
}

bool OperandEntry::restartIfZero() {
    if (!operands_.restartIfZero()) {
        return false;
    }
    // The sign at position 1 survives the restart. A kept minus makes the number Elsewhere, so the
    // digits after it start no new entry. A Cleared source lets the next key begin one through
    // enterInto.
    const bool signKept = text(active()).at(1) == '-';
    sources_[index(active())] =
        signKept ? NumberSource::Kind::Elsewhere : NumberSource::Kind::Cleared;
    return true;
}

void OperandEntry::enterInto(int operand) {
    NumberSource& source = sources_[index(operand)];
    // Only a Cleared operand gets a new number; Elsewhere and Computed numbers stay no entry's and
    // are not noted.
    if (source.kind() == NumberSource::Kind::Cleared) {
        source = NumberSource::entry(nextEntry_++);
    }
    if (source.isEntry()) {
        note(source.entryIndex());
    }
}

void OperandEntry::note(std::uint32_t entry) {
    // The linear search keeps each entry once, in the order it was first typed.
    if (entered_.empty() || std::find(entered_.begin(), entered_.end(), entry) == entered_.end()) {
        entered_.push_back(entry);
    }
}

} // namespace zyg
