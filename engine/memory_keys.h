// SPDX-License-Identifier: GPL-3.0-or-later
// The memory keys F, D and M: a store when STO is armed, a recall.
#pragma once

#include "engine/memories.h"
#include "engine/outlet.h"
#include "engine/parts.h"

namespace zyg {

class MemoryKeys {
public:
    MemoryKeys(Parts& parts, Outlet& outlet) : parts_(&parts), outlet_(&outlet) {}

    // With STO armed the current number is stored (never 0); with operand 2
    // active the memory is then recalled into it, and with operand 1 active
    // a recall happens only on a zero number without STO.
    void press(Memory memory);

private:
    Parts* parts_;
    Outlet* outlet_;
};

} // namespace zyg
