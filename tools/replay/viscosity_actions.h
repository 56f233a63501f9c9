// SPDX-License-Identifier: GPL-3.0-or-later
// What zyg-replay adds for the viscosity-index window: the action
// "close WINDOW" and, once the window has been shown, its result list after
// the other output ("form3: N lines", then each line as "| TEXT|").
#pragma once

namespace zyg {

class Replay;

void addViscosityActions(Replay& replay);

} // namespace zyg
