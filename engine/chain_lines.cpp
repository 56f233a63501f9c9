// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chain_lines.h"

#include "engine/sheet_lines.h"
#include "engine/texts.h"

namespace zyg {

void ChainLines::writeFirstOperandLine() {
    Chain& chain = parts_->chain;
    // Only the first step of a chain prints this line; later steps go on from it.
    if (!chain.chainStart()) {
        return;
    }
    const SheetValue first = SheetValue::FirstOperandLine;
    // An empty text from the sheet means there is nothing to print, and no line is written.
    if (const std::string line = sheet::firstOperandLine(parts_->entry.mask(), chain.value(first));
        !line.empty()) {
        outlet_->line(line, chain.source(first), chain.number(first));
    }
    // Called even when no line was printed, so the next step does not try to print it again.
    chain.goOn();
}

void ChainLines::writeOperatorLine(Operator op) {
    const Chain& chain = parts_->chain;
    const SheetValue second = SheetValue::OperatorLine;
    if (const std::string line = sheet::operatorLine(op, parts_->entry.mask(), chain.value(second));
        !line.empty()) {
        outlet_->line(line, chain.source(second), chain.number(second));
    }
}

void ChainLines::writeResultBlock() {
    OperandEntry& entry = parts_->entry;
    // The result block prints operand 1's value, which is where the computation's result is held.
    const sheet::Lines block = sheet::resultBlock(entry.mask(), entry.value(firstOperand));
    outlet_->line(block[0]);
    // Only the second line of the block carries the computed number.
    outlet_->line(block[1], NumberSource::Kind::Computed);
}

void ChainLines::writeFunctionLine(FunctionCode code) {
    OperandEntry& entry = parts_->entry;
    // The result is read from whichever operand is active, and stored as the first-operand value
    // so that the next chain starts from it.
    const double result = entry.value(entry.active());
    parts_->chain.takeComputed(SheetValue::FirstOperandLine, result);
    if (const std::string line = sheet::functionLine(code, entry.mask(), result); !line.empty()) {
        outlet_->line(line, NumberSource::Kind::Computed);
    }
}

// The line of the price the step started from carries that price's source,
// so that a price typed before the step can be corrected from its line; the
// two others are computed.
void ChainLines::writeVatLines(VatWay way, const VatStep& step) {
    const VatAmounts& amounts = step.amounts;
    parts_->chain.takeComputed(SheetValue::FirstOperandLine, amounts.result(way));
    const sheet::Lines texts = sheet::vatLines(parts_->options.vatRate.text(), parts_->entry.mask(),
                                               amounts.withoutTax, amounts.tax, amounts.withTax);
    const NumberSource computed = NumberSource::Kind::Computed;
    // With Add the price is the amount without tax, so the first line carries its source;
    // otherwise it is the amount with tax, which the third line prints, and that line carries the
    // source instead.
    const bool priceWithoutTax = way == VatWay::Add;
    outlet_->line(texts[0], priceWithoutTax ? step.priceSource : computed, step.price);
    outlet_->line(texts[1], computed);
    outlet_->line(texts[2], priceWithoutTax ? computed : step.priceSource, step.price);
}

void ChainLines::stepFailed(ComputeOutcome outcome, std::string_view overflowText) {
    // The reset comes before the notice, so the chain is already in its error state and the next
    // key sees it.
    parts_->chain.reset(Chain::ResetKind::AfterError);
    switch (outcome) {
    case ComputeOutcome::DivisionByZero:
        outlet_->optionalNotice(NoticeKind::Message, texts::divisionByZero);
        return;
    case ComputeOutcome::InvalidOperation:
        outlet_->optionalNotice(NoticeKind::Message, texts::invalidFunction);
        return;
    // Overflow, and any other outcome passed here, shows the caller's overflow text.
    default:
        outlet_->optionalNotice(NoticeKind::Message, overflowText);
        return;
    }
}

void ChainLines::resetAfterError() {
    parts_->reset(Chain::ResetKind::Normal);
    // The display is refreshed before the error block goes on the sheet.
    outlet_->refreshDisplay();
    outlet_->lines(sheet::errorBlock());
}

} // namespace zyg
