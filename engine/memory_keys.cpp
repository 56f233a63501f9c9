// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/memory_keys.h"

namespace zyg {

namespace {

// Past the entry limit of a plain number, or past every limit after a store:
// a character typed next is refused.
constexpr int cursorAfterStore = OperandText::capacity;
constexpr int cursorAfterRecall = entryCursorLimit + 1;

} // namespace

void MemoryKeys::press(Memory memory) {
    OperandEntry& entry = parts_->entry;
    Memories& memories = parts_->memories;
    double& stored = memories.of(memory);
    const int active = entry.active();
    double value = entry.value(active);
    if (value == 0.0 && active == secondOperand) {
        value = entry.value(firstOperand);
    }
    const bool store = memories.storeArmed() && value != 0.0;
    if (store) {
        stored = value;
        entry.endEntryAt(cursorAfterStore);
    }
    const bool recall =
        active == secondOperand || (entry.isZero(firstOperand) && !memories.storeArmed());
    if (recall) {
        if (store) {
            entry.recallJustStored(stored, cursorAfterRecall);
        } else {
            entry.recall(stored, cursorAfterRecall);
        }
        outlet_->refreshDisplay();
        memories.setRecalled(true);
    }
    memories.disarmStore();
}

} // namespace zyg
