// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that type and clear a number: the digits and the comma (buttons
// or typed), the sign, "E", "C", Delete and the reset key.
#pragma once

#include "engine/outlet.h"
#include "engine/parts.h"

namespace zyg {

class EntryKeys {
public:
    EntryKeys(Parts& parts, Outlet& outlet) : parts_(&parts), outlet_(&outlet) {}

    // The keyboard's digit entry: also while a function result is shown.
    Entry typeDigitOrComma(char ch);
    // While a function result is shown the digit and comma buttons do nothing.
    void digitButton(char ch);
    void sign();
    void exponent();
    void clearEntry();
    // Right after a memory recall, neither "C" nor Delete deletes anything.
    void deleteLast();
    void reset();

private:
    void startChainIfHabits();
    Entry putDigitOrComma(char ch);
    void endErrorState();

    Parts* parts_;
    Outlet* outlet_;
};

} // namespace zyg
