// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that type and correct a number: the digits and the comma, the
// sign, "E", "C", Delete and the reset key.
#include "engine/calculator.h"

#include "engine/sheet_lines.h"
#include "engine/texts.h"

namespace zyg {

Entry Calculator::putDigitOrComma(char ch) {
    step_.storeArmed = false;
    memoryRecalled_ = false;
    journal_.entered(operands_.active());
    const Entry entry = operands_.enterCharacter(ch);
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
    if (!step_.functionResultShown) {
        putDigitOrComma(ch);
    }
    endErrorState();
}

void Calculator::endErrorState() {
    if (step_.inError) {
        resetAfterError();
        step_.inError = false;
        refreshDisplay();
    }
}

void Calculator::signKey() {
    journal_.entered(operands_.toggleSign());
    refreshDisplay();
}

void Calculator::exponentKey() {
    journal_.entered(operands_.active());
    if (operands_.startExponent() == ExponentStart::NoRoom) {
        optionalNotice(NoticeKind::Information, texts::exponentRefused);
        return;
    }
    // Mends the operand as a refresh would; the display itself changes with
    // the next exponent digit.
    (void)displayText();
}

void Calculator::correctionKey() {
    if (!step_.functionResultShown) {
        deleteKey();
    }
}

// Right after a memory recall, neither "C" nor Delete deletes anything.
void Calculator::deleteKey() {
    if (!memoryRecalled_) {
        journal_.entered(operands_.active());
        operands_.deleteLast();
        refreshDisplay();
    }
}

void Calculator::resetKey() {
    step_.functionResultShown = false;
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
