// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window's parts run a handler: whatever it throws ends up in the
// general error box and never crosses the event loop.
#pragma once

#include <functional>

namespace zyg {

using Handler = std::function<void()>;
using Guard = std::function<void(const Handler&)>;

} // namespace zyg
