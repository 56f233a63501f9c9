// SPDX-License-Identifier: GPL-3.0-or-later
// The files that a save of a sheet pair replaces: what each name leads to,
// whether the two names are one file, and the old sheet file kept aside
// until both new files are in place.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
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

// The file that a target leads to, moved under a short name of its own in
// its folder (the file's own name may be as long as the system allows) while
// a new file takes its name; it goes when this does, unless put back.
class OldFileAside {
public:
    // Nothing to keep when the target is a new name.
    explicit OldFileAside(const SaveTarget& target);
    OldFileAside(const OldFileAside&) = delete;
    OldFileAside& operator=(const OldFileAside&) = delete;
    ~OldFileAside();

    // Moves the old file aside; false, with the reason, when it cannot be.
    bool moveAside(std::error_code& error);
    // The new file did not take the name: the old one takes it back.
    void putBack();
    // The new file took the name: the old one takes it back, or the name
    // goes when there was none. Should that fail, the old file stays under
    // its other name rather than be lost.
    void undoReplacement();

private:
    std::filesystem::path file_;
    std::filesystem::path aside_;
    bool exists_ = false;
    bool kept_ = false;
};

// How far the replacement of a pair's two files went.
enum class PairReplacement {
    Done,
    OldSheetNotMoved, // the old sheet file could not go aside: nothing changed
    SheetRefused,     // the new sheet file did not take its name: nothing changed
    StateRefused,     // the new state file did not: the sheet's name is as it was
};

// With both new files complete: the old sheet file goes aside, the new sheet
// file takes its name (commitSheet), then the new state file takes its own
// (commitState). Should the state file fail, the sheet's name gets its old
// file back, or goes when there was none: both files are replaced, or
// neither. asideError tells why the old sheet file could not go aside.
PairReplacement replacePair(const SaveTarget& sheetTarget, const std::function<bool()>& commitSheet,
                            const std::function<bool()>& commitState, std::error_code& asideError);

} // namespace zyg
