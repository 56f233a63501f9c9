// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the main window: a French name and
// description for every key, and the display and the sheet named and read out
// with the text they show.
#pragma once

namespace zyg {

class Keypad;
struct MainWindowControls;

// Names every key, the display and the sheet of the window. Called once, when
// the controls exist.
void describeForAccessibility(const Keypad& keypad, const MainWindowControls& controls);

} // namespace zyg
