// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/number_source.h"
#include "engine/operands.h"
#include "engine/vat_amounts.h"

namespace zyg {

// A VAT step as the entry made it: the amounts, and the price it started
// from with where that number came from, which the price's own line carries
// so that the price can be corrected from there.
struct VatStep {
    VatAmounts amounts;
    NumberSource priceSource;
    OperandText price;
};

} // namespace zyg
