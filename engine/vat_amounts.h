// SPDX-License-Identifier: GPL-3.0-or-later
// The three amounts of a VAT step, each rounded as the display rounds (the
// mask's decimals): the price without tax, the tax and the price with tax.
// The two prices are rounded and the tax is their difference, so that the
// sheet's lines add up to the last decimal shown.
#pragma once

#include "engine/computation.h"
#include "engine/vat_rate.h"
#include "engine/vat_way.h"

#include <string_view>

namespace zyg {

struct VatAmounts {
    double withoutTax = 0.0;
    double tax = 0.0;
    double withTax = 0.0;
    // Done, or Overflow when the price with tax goes beyond the double range
    // (nothing else can fail: the rate is at most 100 %).
    ComputeOutcome outcome = ComputeOutcome::Done;

    // The number the step leaves on the display.
    double result(VatWay way) const { return way == VatWay::Add ? withTax : withoutTax; }
};

// The amounts for a price shown under the mask: a price without tax for Add,
// with tax for Remove.
VatAmounts vatAmounts(VatWay way, VatRate rate, std::string_view mask, double price);

} // namespace zyg
