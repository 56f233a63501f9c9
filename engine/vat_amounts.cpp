// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/vat_amounts.h"

#include "engine/number_text.h"

namespace zyg {

namespace {

// The value of the text the mask writes: the number as the display shows it.
// Adding 0.0 turns a negative zero into a plain one.
double roundedAsShown(std::string_view mask, double x) {
    return parseNumber(formatWithMask(mask, x)) + 0.0;
}

} // namespace

VatAmounts vatAmounts(VatWay way, VatRate rate, std::string_view mask, double price) {
    const double factor = 1.0 + rate.fraction();
    const double other = way == VatWay::Add ? price * factor : price / factor;
    if (!fitsWhenWritten(price) || !fitsWhenWritten(other)) {
        return {0.0, 0.0, 0.0, ComputeOutcome::Overflow};
    }
    VatAmounts amounts;
    const double shownPrice = roundedAsShown(mask, price);
    const double shownOther = roundedAsShown(mask, other);
    amounts.withoutTax = way == VatWay::Add ? shownPrice : shownOther;
    amounts.withTax = way == VatWay::Add ? shownOther : shownPrice;
    // A mask with an exponent rounds the largest numbers up beyond the range.
    if (!fitsWhenWritten(amounts.withoutTax) || !fitsWhenWritten(amounts.withTax)) {
        return {0.0, 0.0, 0.0, ComputeOutcome::Overflow};
    }
    amounts.tax = roundedAsShown(mask, amounts.withTax - amounts.withoutTax);
    return amounts;
}

} // namespace zyg
