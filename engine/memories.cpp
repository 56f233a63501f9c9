// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/memories.h"

#include "engine/number_text.h"
#include "engine/texts.h"

namespace zyg {

namespace {

// At least one and at most nine decimals, for the memory hints.
constexpr std::string_view memoryMask = "#0.0########";

// Memory::M breaks out of the switch to reach the return after it, so any value outside the listed
// enumerators also gives 'M'.
char letterOf(Memory memory) {
    switch (memory) {
    case Memory::F:
        return 'F';
    case Memory::D:
        return 'D';
    case Memory::M:
        break;
    }
    return 'M';
}

// Where the memory is kept in the state.
double MemoriesState::*slotOf(Memory memory) {
    switch (memory) {
    case Memory::F:
        return &MemoriesState::memoryF;
    case Memory::D:
        return &MemoriesState::memoryD;
    case Memory::M:
        break;
    }
    return &MemoriesState::memoryM;
}

} // namespace

// Returns a reference through the member pointer, so MemoryKeys::press can store into the memory
// by assigning to it.
double& Memories::of(Memory memory) {
    return s_.*slotOf(memory);
}

double Memories::of(Memory memory) const {
    return s_.*slotOf(memory);
}

// Only the three values change; the STO state and the recalled flag keep what they held.
void Memories::load(double memoryF, double memoryD, double memoryM) {
    s_.memoryF = memoryF;
    s_.memoryD = memoryD;
    s_.memoryM = memoryM;
}

std::string Memories::storeText() const {
    return std::string(s_.storeArmed ? texts::storeArmed : texts::storeDisarmed);
}

std::string Memories::storedText(Memory memory) const {
    // The mask gives 2.0 as "2,0", with one decimal kept; values of 1E18 and up are written by
    // shortestText instead.
    std::string text = formatWithMask(memoryMask, of(memory));
    text.append(texts::storedIn).push_back(letterOf(memory));
    return text;
}

} // namespace zyg
