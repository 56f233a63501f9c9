// SPDX-License-Identifier: GPL-3.0-or-later
// The function keys: Euro, Franc, square root, square and pi.
#pragma once

#include "engine/function_code.h"
#include "engine/outlet.h"
#include "engine/parts.h"

namespace zyg {

class FunctionKeys {
public:
    FunctionKeys(Parts& parts, Outlet& outlet) : parts_(&parts), outlet_(&outlet) {}

    void press(FunctionCode code);

private:
    Parts* parts_;
    Outlet* outlet_;
};

} // namespace zyg
