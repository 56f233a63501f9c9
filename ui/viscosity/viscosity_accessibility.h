// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the viscosity-index window: the two entry
// fields and the result list are named after what they hold.
#pragma once

class QWidget;

namespace zyg {

// Names the fields of the viscosity-index window; called once by the window
// when its controls exist.
void describeViscosityWindow(QWidget& window);

} // namespace zyg
