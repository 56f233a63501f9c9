// SPDX-License-Identifier: GPL-3.0-or-later
// The operator and equals keys: the pending operation computed into operand
// 1 and the lines it writes on the sheet.
#pragma once

#include "engine/computation.h"
#include "engine/operator.h"
#include "engine/outlet.h"
#include "engine/parts.h"

namespace zyg {

// Where an operator comes from: a button, or a character typed.
enum class KeySource { Button, Keyboard };

class OperatorKeys {
public:
    OperatorKeys(Parts& parts, Outlet& outlet) : parts_(&parts), outlet_(&outlet) {}

    // An operator key first applies the pending operation when there is
    // something to apply it to, then makes its own operator the pending
    // one. The keyboard's operators leave the function result's lock and
    // "C" as they were.
    void press(Operator op, KeySource source);

private:
    // Computes the pending operation into operand 1 and writes the
    // first-operand and operator lines; a zero result ends the chain with
    // its block.
    ComputeOutcome applyPendingOperation();

    Parts* parts_;
    Outlet* outlet_;
};

} // namespace zyg
