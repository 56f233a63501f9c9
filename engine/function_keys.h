// SPDX-License-Identifier: GPL-3.0-or-later
// The function keys: Euro, Franc, square root, square and pi; and the VAT
// items, which work as a function does on the number shown.
#pragma once

#include "engine/function_code.h"
#include "engine/outlet.h"
#include "engine/parts.h"
#include "engine/vat_way.h"

#include <functional>

namespace zyg {

class FunctionKeys {
public:
    FunctionKeys(Parts& parts, Outlet& outlet) : parts_(&parts), outlet_(&outlet) {}

    void press(FunctionCode code);
    void pressVat(VatWay way);

private:
    // What every function does once its result is in the operand: the
    // lines, or the error path, then the display and the locked entry.
    void finish(ComputeOutcome outcome, const std::function<void()>& writeLines);

    Parts* parts_;
    Outlet* outlet_;
};

} // namespace zyg
