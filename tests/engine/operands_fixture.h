// SPDX-License-Identifier: GPL-3.0-or-later
// What the operands tests share: operand texts typed from a start, and a
// fixture that plays keypad keys on an Operands value.
#pragma once

#include "engine/operands.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zyg::operands_test {

using zyg::ComputeOutcome;
using zyg::Entry;
using zyg::ExponentStart;
using zyg::firstOperand;
using zyg::FunctionCode;
using zyg::OperandRecord;
using zyg::Operands;
using zyg::OperandsState;
using zyg::OperandText;
using zyg::secondOperand;

// A typed operand: the cleared text overwritten from position 1, length 25.
inline OperandText typed(std::string_view start) {
    OperandText t = OperandText::cleared();
    for (std::size_t i = 0; i < start.size(); ++i)
        t.put(static_cast<int>(i) + 1, start[i]);
    return t;
}

inline std::string padded(std::string_view start) {
    return std::string(typed(start).text());
}

inline std::string textOf(const OperandText& t) {
    return std::string(t.text());
}

// Where an operator key leaves entry once operand 1 holds a number: on
// operand 2, which is still cleared, the cursor on its sign slot.
inline void onOperand2(OperandsState& state) {
    state.activeOperand = secondOperand;
    state.cursor = 1;
}

class Engine : public ::testing::Test {
protected:
    // Plays keypad keys: a digit or "," is entered, "~" is the sign key, "<"
    // the correction key, each followed by a display refresh as the
    // calculator does; "E" starts the exponent without a refresh. Counts the
    // refusals that the end-of-number box tells.
    void press(Operands& operands, std::string_view keys) {
        for (char key : keys) {
            switch (key) {
            case 'E':
                operands.startExponent();
                continue;
            case '~':
                operands.toggleSign();
                break;
            case '<':
                operands.deleteLast();
                break;
            default:
                count(operands.enterCharacter(key));
            }
            operands.displayText();
        }
    }

    void count(Entry entry) {
        if (entry == Entry::PastLimit || entry == Entry::InsideNumber)
            ++endOfNumberRefusals;
    }

    // Starts the operands again from their own state with some fields
    // changed, for states that no short run of operations reaches.
    template <class Change> void restartWith(Change change) {
        OperandsState state = calc.state();
        change(state);
        calc = Operands(state);
    }

    Operands calc;
    int endOfNumberRefusals = 0;
};

} // namespace zyg::operands_test
