// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard is, shows: the button or edit that holds the focus is
// framed in its palette's highlight colour (or its text colour, where the
// highlight would hardly show on its face), after a mouse click as after Tab,
// whatever the desktop's style. Desktop styles frame a button only after Tab,
// so that a key clicked with the mouse keeps the keyboard unseen.
#pragma once

class QWidget;

namespace zyg {

// The width of the frame, in pixels.
inline constexpr int focusFrameWidth = 2;

// Draws the frame on this push button or line edit while it has the focus.
void showFocusFrame(QWidget& control);

} // namespace zyg
