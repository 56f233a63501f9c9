// The faces the windows name, with a close free face in their place where
// they are not installed.
#pragma once

#include <QFont>
#include <QString>

namespace zyg {

// The named face at a character height in pixels. A machine that has the face
// gets it; elsewhere its stand-in (see faceInUse) is used.
QFont namedFont(const QString& face, int pixelSize, bool bold = false);

// The installed face that namedFont uses for this name: the face itself when
// installed, else the first installed of its stand-ins.
QString faceInUse(const QString& face);

} // namespace zyg
