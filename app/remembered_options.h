// SPDX-License-Identifier: GPL-3.0-or-later
// The options remembered between runs, in the user's configuration folder:
// $XDG_CONFIG_HOME/zyg-calculette/zyg-calculette.conf (~/.config when the
// variable is unset). Only the option "Habitudes d'aujourd'hui" and the rate
// of the TVA menu are kept there; every other option starts as it always has.
#pragma once

#include "engine/vat_rate.h"

#include <QString>

namespace zyg {

class RememberedOptions {
public:
    // The file's path; it need not exist.
    static QString filePath();

    // Off when the file or the value is missing.
    static bool todaysHabits();
    static void setTodaysHabits(bool on);

    // 20 % when the file or the value is missing, or the value is no rate.
    static VatRate vatRate();
    static void setVatRate(VatRate rate);
};

} // namespace zyg
