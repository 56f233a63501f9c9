// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/operator.h"

namespace zyg {

// The two functions map the five real operators both ways; None and any other value write a blank,
// and a blank reads back as no operator, not as None.
char operatorCharacter(Operator op) {
    switch (op) {
    case Operator::Plus:
        return '+';
    case Operator::Minus:
        return '-';
    case Operator::Times:
        return '*';
    case Operator::Divide:
        return '/';
    case Operator::Equals:
        return '=';
    case Operator::None:
        break;
    }
    return ' ';
}

std::optional<Operator> operatorOfCharacter(char ch) {
    switch (ch) {
    case '+':
        return Operator::Plus;
    case '-':
        return Operator::Minus;
    case '*':
        return Operator::Times;
    case '/':
        return Operator::Divide;
    case '=':
        return Operator::Equals;
    default:
        return std::nullopt;
    }
}

} // namespace zyg
