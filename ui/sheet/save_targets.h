// SPDX-License-Identifier: GPL-3.0-or-later
// The files that a save of a sheet pair replaces: what each name leads to,
// whether the two names are one file, and the renames that put both new
// files in place.
#pragma once

#include "ui/sheet/file_steps.h"

#include <QString>
#include <filesystem>
#include <system_error>

namespace zyg {

// A name of the pair and the file it leads to, its symbolic links followed
// as opening it for writing follows them.
struct SaveTarget {
    enum class Fault {
        None,
        Folder,     // the name leads to a folder
        NotAFile,   // to a device, a FIFO, a socket
        SystemError // the system could not tell: error says why
    };
    std::filesystem::path path;
    bool exists = false; // a regular file is there
    Fault fault = Fault::None;
    std::error_code error;
};

SaveTarget saveTargetOf(const QString& name);

// Why nothing is written to a name with this fault, as the messages of the
// saves and exports say it; empty for None and SystemError, whose reason
// the system gives.
QString faultReason(SaveTarget::Fault fault);

// Whether two targets are one file: the same file under two names or two
// links, or one new name reached two ways.
bool sameFile(const SaveTarget& first, const SaveTarget& second);

// Qt tells why a file call failed only in words; the system's error number
// is still in errno right after the call, where the system sets it. Made
// before the call, this gives it after: no error where the system sets none.
class SystemCause {
public:
    SystemCause();
    std::error_code code() const;
};

// A free hidden name in the folder of `file`: ".zyg-" and 16 hexadecimal
// digits (the file's own name may be as long as the system allows).
std::filesystem::path freeNameBeside(const std::filesystem::path& file, std::error_code& error);

// How far the replacement of a pair's two files went.
enum class PairReplacement {
    Done,
    OldSheetNotHeld, // no second name for the old sheet file: nothing changed
    SheetRefused,    // the new sheet file did not take its name: nothing changed
    StateRefused,    // the new state file did not: the sheet's name is as it was
};

// With both new files complete and synced under names of their own beside
// their targets: the old sheet file gets a second name, the new sheet file
// takes the sheet's name by a rename (the name is never missing), then the
// new state file takes its own. Should the state file fail, the sheet's name
// gets its old file back by a rename, or goes when there was none: both files
// are replaced, or neither. The second name goes in the end; the new files
// stay where they were when they did not take their names. error tells why
// the step that failed did.
PairReplacement replacePair(const SaveTarget& sheetTarget, const SaveTarget& stateTarget,
                            const std::filesystem::path& newSheet,
                            const std::filesystem::path& newState, FileSteps& steps,
                            std::error_code& error);

} // namespace zyg
