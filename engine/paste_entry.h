// SPDX-License-Identifier: GPL-3.0-or-later
// A number pasted from the clipboard, or put in by a correction, entered as
// the keyboard enters it.
#pragma once

#include "engine/outlet.h"
#include "engine/parts.h"
#include "engine/pasted_number.h"

#include <string_view>

namespace zyg {

class PasteEntry {
public:
    PasteEntry(Parts& parts, Outlet& outlet) : parts_(&parts), outlet_(&outlet) {}

    // Its digits and comma one by one as typed characters, then the sign as
    // Insert and the exponent as End, its sign and its digits. While a
    // result is shown it starts a new chain, in both modes: a number taken
    // back or pasted after "=" is meant to be computed with.
    void enter(const PastedNumber& number);

private:
    bool typeCharacters(std::string_view characters);

    Parts* parts_;
    Outlet* outlet_;
};

} // namespace zyg
