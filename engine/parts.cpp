// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/parts.h"

namespace zyg {

void Parts::reset(Chain::ResetKind kind) {
    entry.reset();
    chain.reset(kind);
}

void Parts::startSpan() {
    entry.startSpan();
    chain.startSpan();
}

} // namespace zyg
