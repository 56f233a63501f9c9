// SPDX-License-Identifier: GPL-3.0-or-later
// The data files that come with the program (the picture, the viscosity
// table): a copy in the working directory goes first, so that a user can
// put one of their own there; otherwise the installed one is used, wherever
// the program was started from.
#pragma once

#include <QString>

namespace zyg {

// The folder the installation puts the data files in, found from the
// program's own folder, so that it holds for any install prefix and for a
// package unpacked anywhere.
QString installedDataFolder();

// The file of this name in the working directory when it is there, else in
// the installed data folder when it is there; else the working directory's
// path, so that a failure to open it names the place looked at first.
QString dataFilePath(const QString& name);

} // namespace zyg
