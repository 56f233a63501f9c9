// SPDX-License-Identifier: GPL-3.0-or-later
// The operator keys and "=": the operation pending between two operands.
#pragma once

#include <optional>

namespace zyg {

enum class Operator { None, Plus, Minus, Times, Divide, Equals };

// The character typed for the operator, which is also the one an operator
// line of the sheet starts with: "+", "-", "*", "/", "=", a blank for none.
char operatorCharacter(Operator op);
// The operator a typed character stands for, if any.
std::optional<Operator> operatorOfCharacter(char ch);

} // namespace zyg
