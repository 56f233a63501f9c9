// SPDX-License-Identifier: GPL-3.0-or-later
// The steps by which a save or a keep gives its new files their names: a
// complete file synced and named, a name taken by a rename, an old file held
// under a second name, a file or folder removed. Each step tells whether it
// went through; a writer that stops after any of them leaves files that the
// next run can tell apart (docs/files.md). The program's writers take the
// system's steps; another set of steps can watch or refuse each of them.
#pragma once

#include <filesystem>
#include <system_error>

class QSaveFile;

namespace zyg {

class FileSteps {
public:
    virtual ~FileSteps() = default;

    // Writes out what the file holds, syncs it to the disk and gives it its
    // name; false, with the file's error set, when any of that failed.
    virtual bool commit(QSaveFile& file) = 0;
    // Gives `from` the name `to`, replacing what was there (an empty folder
    // for a folder); never follows a link named `to`.
    virtual std::error_code rename(const std::filesystem::path& from,
                                   const std::filesystem::path& to) = 0;
    // How a file gets a second name.
    enum class Hold {
        Link, // a hard link, or a copy where the file system has none
        Copy, // a copy
    };
    // A second name for the file `existing`.
    virtual std::error_code holdCopy(const std::filesystem::path& existing,
                                     const std::filesystem::path& copy, Hold how) = 0;
    // Makes a folder for its owner alone.
    virtual std::error_code makeFolder(const std::filesystem::path& folder) = 0;
    // Removes a file, a link or a folder with all it holds.
    virtual std::error_code remove(const std::filesystem::path& path) = 0;

    // The system's own steps.
    static FileSteps& system();
};

} // namespace zyg
