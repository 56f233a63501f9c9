// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zyg {

// What became of a computation or a function. An error leaves the operands
// cleared on operand 1, with 0 written there.
enum class ComputeOutcome {
    Done,
    ZeroResult, // a function found or left zero
    DivisionByZero,
    Overflow,
    InvalidOperation,
};

// A computed value, or the outcome that kept it from being one.
struct Computation {
    double value = 0.0;
    ComputeOutcome outcome = ComputeOutcome::Done;
};

} // namespace zyg
