// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zyg {

// The one-operand functions, numbered as the function keys' tags.
enum class FunctionCode : int { None = 0, Euro = 1, Franc = 2, SquareRoot = 3, Square = 4, Pi = 5 };

} // namespace zyg
