// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that type and clear a number: the digits and the comma, the sign,
// "E", "C", Delete and the reset key.
#include "engine/calculator.h"

#include "engine/sheet_lines.h"
#include "engine/texts.h"

namespace zyg {

Entry Calculator::putDigitOrComma(char ch) {
    memories_.disarmStore();
    memories_.setRecalled(false);
    const Entry entry = entry_.enterCharacter(ch);
    if (entry == Entry::PastLimit || entry == Entry::InsideNumber) {
        optionalNotice(NoticeKind::Information, texts::endOfNumber);
    }
    refreshDisplay();
    return entry;
}

// The keyboard's digit entry: also while a function result is shown.
Entry Calculator::enterCharacter(char ch) {
    const Entry entry = putDigitOrComma(ch);
    endErrorState();
    return entry;
}

// While a function result is shown the digit and comma buttons do nothing.
void Calculator::digitButton(char ch) {
    if (!chain_.state().functionResultShown) {
        putDigitOrComma(ch);
    }
    endErrorState();
}

void Calculator::endErrorState() {
    if (chain_.state().inError) {
        resetAfterError();
        chain_.state().inError = false;
        refreshDisplay();
    }
}

void Calculator::signKey() {
    entry_.toggleSign();
    refreshDisplay();
}

void Calculator::exponentKey() {
    if (entry_.startExponent() == ExponentStart::NoRoom) {
        optionalNotice(NoticeKind::Information, texts::exponentRefused);
        return;
    }
    // Mends the operand as a refresh would; the display itself changes with
    // the next exponent digit.
    (void)displayText();
}

void Calculator::clearEntryKey() {
    if (!chain_.state().functionResultShown) {
        deleteKey();
    }
}

// Right after a memory recall, neither "C" nor Delete deletes anything.
void Calculator::deleteKey() {
    if (!memories_.recalled()) {
        entry_.deleteLast();
        refreshDisplay();
    }
}

void Calculator::resetKey() {
    chain_.state().functionResultShown = false;
    reset(ResetKind::Normal);
    refreshDisplay();
    appendLines(sheet::resetBlock());
}

void Calculator::resetAfterError() {
    reset(ResetKind::Normal);
    refreshDisplay();
    appendLines(sheet::errorBlock());
}

} // namespace zyg
