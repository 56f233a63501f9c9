// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/memories.h"

#include "engine/number_text.h"
#include "engine/texts.h"

namespace zyg {

namespace {

// At least one and at most nine decimals, for the memory hints.
constexpr std::string_view memoryMask = "#0.0########";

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

} // namespace

double& Memories::of(Memory memory) {
    switch (memory) {
    case Memory::F:
        return s_.memoryF;
    case Memory::D:
        return s_.memoryD;
    case Memory::M:
        break;
    }
    return s_.memoryM;
}

double Memories::of(Memory memory) const {
    switch (memory) {
    case Memory::F:
        return s_.memoryF;
    case Memory::D:
        return s_.memoryD;
    case Memory::M:
        break;
    }
    return s_.memoryM;
}

void Memories::load(double memoryF, double memoryD, double memoryM) {
    s_.memoryF = memoryF;
    s_.memoryD = memoryD;
    s_.memoryM = memoryM;
}

std::string Memories::storeText() const {
    return std::string(s_.storeArmed ? texts::storeArmed : texts::storeDisarmed);
}

std::string Memories::storedText(Memory memory) const {
    std::string text = formatWithMask(memoryMask, of(memory));
    text.append(texts::storedIn).push_back(letterOf(memory));
    return text;
}

} // namespace zyg
