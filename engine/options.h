// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zyg {

// The options beside the decimals, which the operands' mask keeps.
struct Options {
    // The information boxes option.
    bool messagesOn = true;
    // "Habitudes d'aujourd'hui": a number typed after "=" starts a new chain
    // instead of being dropped.
    bool todaysHabits = false;
};

} // namespace zyg
