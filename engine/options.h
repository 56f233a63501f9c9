// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/vat_rate.h"

namespace zyg {

// The options beside the decimals, which the operands' mask keeps.
struct Options {
    // The information boxes option.
    bool messagesOn = true;
    // "Habitudes d'aujourd'hui": a number typed after "=" starts a new chain
    // instead of being dropped.
    bool todaysHabits = false;
    // The rate of the VAT items.
    VatRate vatRate;
};

} // namespace zyg
