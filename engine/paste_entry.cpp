// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/paste_entry.h"

#include "engine/entry_keys.h"

namespace zyg {

void PasteEntry::enter(const PastedNumber& number) {
    EntryKeys keys(*parts_, *outlet_);
    parts_->startChainAfterResult();
    if (!typeCharacters(number.mantissa)) {
        return; // the sign key would act on whatever number is shown
    }
    if (number.negative) {
        keys.sign();
    }
    if (number.exponentDigits.empty()) {
        return;
    }
    const bool exponentBefore = parts_->entry.exponentMode();
    keys.exponent();
    // Refused ("E" on a number too long, or entry already in an exponent):
    // the exponent's digits would be taken as the number's.
    if (exponentBefore || !parts_->entry.exponentMode()) {
        return;
    }
    if (number.exponentNegative) {
        keys.sign();
    }
    typeCharacters(number.exponentDigits);
}

// True when at least one character was taken. A character past the limit,
// or a digit refused otherwise, is refused with the end-of-number box; every
// later one would meet the same refusal, since a refusal leaves the entry as
// it was. A refused comma is no such sign: it is refused silently when the
// number already has one, and the digits after it are typed on.
bool PasteEntry::typeCharacters(std::string_view characters) {
    EntryKeys keys(*parts_, *outlet_);
    bool taken = false;
    for (const char ch : characters) {
        const Entry entry = keys.typeDigitOrComma(ch);
        taken = taken || entry == Entry::Taken;
        if (entry == Entry::PastLimit || (entry != Entry::Taken && ch != ',')) {
            break;
        }
    }
    return taken;
}

} // namespace zyg
