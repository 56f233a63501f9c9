// SPDX-License-Identifier: GPL-3.0-or-later
// The chain of operations the sheet follows: the pending operator, the one
// being applied, whether the next line starts a chain, the error state, and
// the values of the first-operand and operator lines with where their
// numbers come from.
#pragma once

#include "engine/number_source.h"
#include "engine/operands.h"
#include "engine/operator.h"

#include <array>

namespace zyg {

// The two values a step of the sheet prints.
enum class SheetValue { FirstOperandLine, OperatorLine };

struct ChainState {
    Operator pendingOperator = Operator::None;
    // A non-zero function result is shown: the digit, comma and "C" buttons
    // do nothing until an operator button or the reset key.
    bool functionResultShown = false;
    // The next line on the sheet starts a chain.
    bool chainStart = true;
    double firstOperandLineValue = 0.0;
    double operatorLineValue = 0.0;
    // The operator of the step being applied and whether the step failed: a
    // failed step leaves the calculator in its error state until the error
    // reset that ends the key.
    Operator appliedOperator = Operator::None;
    bool inError = false;
};

class Chain {
public:
    const ChainState& state() const { return s_; }
    Operator pending() const { return s_.pendingOperator; }
    bool chainStart() const { return s_.chainStart; }
    bool inError() const { return s_.inError; }
    bool functionResultShown() const { return s_.functionResultShown; }

    // The operator key's own operator waits for the next operand.
    void setPending(Operator op) { s_.pendingOperator = op; }
    // The pending operator is the one being applied; it is returned.
    Operator startApplying();
    // The first line of a chain is written: the lines after it go on with it.
    void goOn() { s_.chainStart = false; }
    // A loaded record tells whether the next line starts a chain.
    void setChainStart(bool start) { s_.chainStart = start; }
    void showFunctionResult(bool shown) { s_.functionResultShown = shown; }
    // The error reset that ends a failed key is done.
    void endError() { s_.inError = false; }

    // A span begins: the values printed so far come from before it.
    void startSpan();
    // Everything but the function result's lock; after an error the error
    // state stays until the error reset.
    enum class ResetKind { Normal, AfterError };
    void reset(ResetKind kind);

    // A typed second operand, or "=" pending once a chain has begun.
    bool computationDue(bool secondOperandTyped) const;

    // The sheet value takes an operand's number.
    void take(SheetValue which, double value, NumberSource source, const OperandText& number);
    // The sheet value takes a computed number.
    void takeComputed(SheetValue which, double value);
    double value(SheetValue which) const;
    NumberSource source(SheetValue which) const { return sources_[index(which)]; }
    // The number as the sheet value took it; kept for an entry's only.
    const OperandText& number(SheetValue which) const { return numbers_[index(which)]; }

private:
    static std::size_t index(SheetValue which) { return which == SheetValue::OperatorLine; }
    double& valueOf(SheetValue which);

    ChainState s_;
    std::array<NumberSource, 2> sources_ = {NumberSource::Kind::Elsewhere,
                                            NumberSource::Kind::Elsewhere};
    std::array<OperandText, 2> numbers_{};
};

} // namespace zyg
