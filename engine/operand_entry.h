// SPDX-License-Identifier: GPL-3.0-or-later
// The entry over the two operands: it applies the entry keys, the
// computations and the recalls to the operands and keeps, in the same call,
// where each operand's number comes from, so that a correction can tell
// which entry made a number. The entries are numbered from the span's start;
// those that the current command typed into are kept until the journal takes
// them.
#pragma once

#include "engine/number_source.h"
#include "engine/operands.h"
#include "engine/vat_step.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zyg {

class OperandEntry {
public:
    const OperandsState& state() const { return operands_.state(); }
    std::int32_t active() const { return operands_.active(); }
    std::string mask() const { return operands_.mask(); }
    bool exponentMode() const { return operands_.exponentMode(); }
    NumberSource source(int operand) const { return sources_[index(operand)]; }
    // The operand's text, as the sheet takes its number.
    const OperandText& text(int operand) const;

    // A span begins here: no entry yet, each operand's number cleared or
    // from before the span.
    void startSpan();
    // The entries typed into since the last call, each once, in order.
    const std::vector<std::uint32_t>& enteredEntries() const { return entered_; }
    void forgetEnteredEntries() { entered_.clear(); }

    // The entry keys; each goes on with the operand's entry, or begins one
    // on a cleared operand, whether or not the key changes the number.
    Entry enterCharacter(char ch);
    // The operand whose sign changed.
    std::int32_t toggleSign();
    ExponentStart startExponent();
    void deleteLast();
    // A recalled memory: a whole new number, which begins an entry.
    void recall(double value, std::int32_t cursorAfter);
    // A memory recalled by the press that stored it: that press made the
    // memory as well as the number, so the number is no entry's (taken
    // out, the press would take the store with it).
    void recallJustStored(double value, std::int32_t cursorAfter);

    // The pending operation into operand 1, which then holds a computed
    // number; operand 2 is cleared.
    ComputeOutcome compute(Operator op);
    ComputeOutcome applyFunction(FunctionCode code);
    // The VAT step on the number shown, as a function applies.
    VatStep applyVat(VatWay way, VatRate rate);
    // Both operands cleared, operand 1 active; the mask keeps its decimals.
    void reset();
    // A zero operand started again; the "0" typed before an operator is a
    // number of its own, so the digits typed after it make another entry,
    // unless the minus sign typed on it stays.
    bool restartIfZero();

    void endEntryAt(std::int32_t position) { operands_.endEntryAt(position); }
    void startOverOnFirstOperand() { operands_.startOverOnFirstOperand(); }
    void moveToSecondOperand() { operands_.moveToSecondOperand(); }
    void lockEntry() { operands_.lockEntry(); }
    double value(int operand) { return operands_.value(operand); }
    bool isZero(int operand) { return operands_.isZero(operand); }
    std::optional<std::string> displayText() { return operands_.displayText(); }
    void setDecimals(int option) { operands_.setDecimals(option); }
    void saveTo(OperandRecord& record) const { operands_.saveTo(record); }
    void load(const OperandRecord& record) { operands_.load(record); }

private:
    static std::size_t index(int operand) { return operand == secondOperand ? 1 : 0; }
    void enterInto(int operand);
    void note(std::uint32_t entry);

    Operands operands_;
    std::array<NumberSource, 2> sources_ = {NumberSource::Kind::Cleared,
                                            NumberSource::Kind::Cleared};
    std::uint32_t nextEntry_ = 0;
    std::vector<std::uint32_t> entered_;
};

} // namespace zyg
