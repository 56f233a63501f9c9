// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the windows name, with a close free face in their place where
// they are not installed.
#pragma once

#include <QFont>
#include <QString>

namespace zyg {

// The faces the windows are drawn with, each written once here.
enum class Face { NormandeItalic, Normande, MsSansSerif, MurrayHillBold, News701 };

// The face's name, as the windows and a machine that has it know it.
QString faceName(Face face);

// namedFont for one of the windows' faces.
QFont namedFont(Face face, int pixelSize, bool bold = false);

// The named face at a character height in pixels. A machine that has the face
// gets it; elsewhere its stand-in (see faceInUse) is used.
QFont namedFont(const QString& face, int pixelSize, bool bold = false);

// The toolkit's own font, set in full so that nothing of a window's font
// (face, italic) is inherited by the control that takes it.
QFont toolkitFont();

// The installed face that namedFont uses for this name: the face itself when
// installed, else the first installed of its stand-ins.
QString faceInUse(const QString& face);

} // namespace zyg
