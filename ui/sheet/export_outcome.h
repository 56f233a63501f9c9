// SPDX-License-Identifier: GPL-3.0-or-later
// How an export of the sheet into a file ended (a PDF, a file for a
// spreadsheet), and the names refused before any work.
#pragma once

#include <QString>
#include <optional>
#include <system_error>

namespace zyg {

struct SaveTarget;

enum class ExportOutcome {
    Exported,
    Cancelled,
    MissingFolder,     // the folder of the name, or of the file it links to, does not exist
    NameTakenByFolder, // the name is that of a folder
    NotAFile,          // the name leads to a device, a FIFO or a socket
    CannotCreate,      // the folder takes no new file (read-only, access refused)
    DiskFull,          // no room or no inode for the new file
    WriteFailed,       // a write failed on the way (full disk) or the file kept its old name
};

// As a save: only a regular file or a new name is written to, and a link
// leads to the file that takes the export. The refusal, or nothing.
std::optional<ExportOutcome> exportRefusalOf(const SaveTarget& target, const QString& path);

// The new file could not be made in a folder that is there: no room, no
// inode, or a folder that takes no new file, as the system told it.
ExportOutcome exportCreationRefusal(std::error_code cause);

} // namespace zyg
