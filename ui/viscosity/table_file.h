// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the viscosity table file: rows of 32 bytes, no header (table_row.h).
#pragma once

#include "engine/viscosity_index.h"

#include <QString>
#include <QtGlobal>

namespace zyg {

// The largest table file read whole: 2 097 152 rows. The table generated from
// the standard, one row for every 0,01 mm2/s from 2 to 500, is 1.6 MB; a
// table of every 0,001 mm2/s up to 2000 would still fit.
inline constexpr qint64 maxTableFileBytes = qint64{64} << 20;

// Reads and checks the table file once, so that every later search runs in
// memory. Only a regular file (directly or through symbolic links) of at most
// maxTableFileBytes is read: anything else is refused before it is opened, as
// opening or reading a FIFO or a device could block or never end. Bytes after
// the last whole row are ignored.
// Throws FileError: NotFound (no file there), AccessDenied (not a regular
// file, too large, or it cannot be opened), ReadBeyondEnd (reading fails).
ViscosityTable readTableFile(const QString& path);

} // namespace zyg
