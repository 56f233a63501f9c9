// SPDX-License-Identifier: GPL-3.0-or-later
// How an export of the sheet into a file ended (a PDF, a file for a
// spreadsheet), and the names refused before any work.
#pragma once

#include <QString>
#include <optional>

namespace zyg {

struct SaveTarget;

enum class ExportOutcome {
    Exported,
    Cancelled,
    MissingFolder,     // the folder of the name does not exist
    NameTakenByFolder, // the name is that of a folder
    NotAFile,          // the name leads to a device, a FIFO or a socket
    CannotCreate,      // the folder takes no new file (read-only, access refused)
    WriteFailed,       // a write failed on the way (full disk) or the file kept its old name
};

// As a save: only a regular file or a new name is written to, and a link
// leads to the file that takes the export. The refusal, or nothing.
std::optional<ExportOutcome> exportRefusalOf(const SaveTarget& target, const QString& path);

} // namespace zyg
