// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace zyg {

// The two VAT items: the number shown is a price without tax that gets its
// tax, or a price with tax that loses it.
enum class VatWay : std::uint8_t { Add = 0, Remove = 1 };

} // namespace zyg
