// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/entry_keys.h"

#include "engine/chain_lines.h"
#include "engine/sheet_lines.h"
#include "engine/texts.h"

namespace zyg {

Entry EntryKeys::putDigitOrComma(char ch) {
    parts_->memories.disarmStore();
    parts_->memories.setRecalled(false);
    const Entry entry = parts_->entry.enterCharacter(ch);
    if (entry == Entry::PastLimit || entry == Entry::InsideNumber) {
        outlet_->optionalNotice(NoticeKind::EntryRefusal, texts::endOfNumber);
    }
    outlet_->refreshDisplay();
    return entry;
}

// With today's habits a number typed after "=" starts a new chain; without,
// it is dropped at the next operator, as it always was.
void EntryKeys::startChainIfHabits() {
    if (parts_->options.todaysHabits) {
        parts_->startChainAfterResult();
    }
}

Entry EntryKeys::typeDigitOrComma(char ch) {
    startChainIfHabits();
    const Entry entry = putDigitOrComma(ch);
    endErrorState();
    return entry;
}

void EntryKeys::digitButton(char ch) {
    if (!parts_->chain.functionResultShown()) {
        startChainIfHabits();
        putDigitOrComma(ch);
    }
    endErrorState();
}

void EntryKeys::endErrorState() {
    if (parts_->chain.inError()) {
        ChainLines(*parts_, *outlet_).resetAfterError();
        parts_->chain.endError();
        outlet_->refreshDisplay();
    }
}

void EntryKeys::sign() {
    parts_->entry.toggleSign();
    outlet_->refreshDisplay();
}

void EntryKeys::exponent() {
    if (parts_->entry.startExponent() == ExponentStart::NoRoom) {
        outlet_->optionalNotice(NoticeKind::EntryRefusal, texts::exponentRefused);
        return;
    }
    // Mends the operand as a refresh would; the display itself changes with
    // the next exponent digit.
    (void)outlet_->displayText();
}

void EntryKeys::clearEntry() {
    if (!parts_->chain.functionResultShown()) {
        deleteLast();
    }
}

void EntryKeys::deleteLast() {
    if (!parts_->memories.recalled()) {
        parts_->entry.deleteLast();
        outlet_->refreshDisplay();
    }
}

void EntryKeys::reset() {
    parts_->chain.showFunctionResult(false);
    parts_->reset(Chain::ResetKind::Normal);
    outlet_->refreshDisplay();
    outlet_->lines(sheet::resetBlock());
}

} // namespace zyg
