// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the windows' design fixes. A control that takes them gets its
// text and its background together, in every state, so that a desktop theme
// never pairs one of them with a colour of its own (black captions on a dark
// theme's grey buttons); every other control keeps the theme's palette.
#pragma once

#include <QColor>

class QWidget;

namespace zyg {

enum class FixedLook {
    Paper, // black on white: the picture area, the display, the labels on a white window
    Key,   // black captions on light keys, framed in blue where the keyboard is
    Sheet, // white on black: the calculation sheet, the viscosity result list
    Found, // black on amber: the lines found on the sheet, 12.9:1, and apart from its black
};

// Gives the control the look's background and text colours, and the colour
// of the focus frame drawn on it (see focus_frame.h).
void useFixedColours(QWidget& control, FixedLook look);

// The background colour of a look, and its text colour.
QColor backgroundOf(FixedLook look);
QColor textOf(FixedLook look);

} // namespace zyg
