// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/parts.h"

namespace zyg {

// The operands are cleared first, then the chain.
void Parts::reset(Chain::ResetKind kind) {
    entry.reset();
    chain.reset(kind);
}

bool Parts::startChainAfterResult() {
    // Only a shown "=" result without error starts a new chain; otherwise nothing changes.
    if (chain.pending() != Operator::Equals || chain.inError()) {
        return false;
    }
    reset(Chain::ResetKind::Normal);
    return true;
}

void Parts::startSpan() {
    entry.startSpan();
    chain.startSpan();
}

} // namespace zyg
