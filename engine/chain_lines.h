// SPDX-License-Identifier: GPL-3.0-or-later
// The lines a chain of operations writes on the sheet, and the end of a step
// that failed: what the operator keys and the function keys share.
#pragma once

#include "engine/computation.h"
#include "engine/function_code.h"
#include "engine/operator.h"
#include "engine/outlet.h"
#include "engine/parts.h"
#include "engine/vat_step.h"

#include <string_view>

namespace zyg {

class ChainLines {
public:
    ChainLines(Parts& parts, Outlet& outlet) : parts_(&parts), outlet_(&outlet) {}

    // The first-operand line, at the start of a chain only.
    void writeFirstOperandLine();
    void writeOperatorLine(Operator op);
    void writeResultBlock();
    // The function's result becomes the value the next chain starts from.
    void writeFunctionLine(FunctionCode code);
    // The VAT step's three lines; its result becomes the value the next
    // chain starts from, as a function's does.
    void writeVatLines(VatWay way, const VatStep& step);

    // A failed computation or function has reset the operands itself,
    // leaving 0 written in operand 1: the chain is reset into the error state
    // and the box says why.
    void stepFailed(ComputeOutcome outcome, std::string_view overflowText);
    // The error reset that ends a failed key, with its block on the sheet.
    void resetAfterError();

private:
    Parts* parts_;
    Outlet* outlet_;
};

} // namespace zyg
