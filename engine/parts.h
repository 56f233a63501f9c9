// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the calculator's state that the keys work on: the entry over
// the operands, the chain, the memories, the options and the "C" key. The
// calculator keeps one of them live and one copy as it was at the span's
// start, which a correction computes the span again from.
#pragma once

#include "engine/chain.h"
#include "engine/memories.h"
#include "engine/operand_entry.h"
#include "engine/options.h"

namespace zyg {

struct Parts {
    OperandEntry entry;
    Chain chain;
    Memories memories;
    Options options;
    // The "C" key: a save disables it, the next operator button enables it.
    bool clearKeyEnabled = true;

    // Both operands cleared and the chain reset.
    void reset(Chain::ResetKind kind);
    // A number entered while a result is shown ("=" pending) starts a new
    // chain, as the next number after a zero result does: the operands and
    // the chain are reset, the memories kept, and the result stays on the
    // sheet with nothing written for the reset. True when it did.
    bool startChainAfterResult();
    // A span begins: the numbers held so far come from before it.
    void startSpan();
};

} // namespace zyg
