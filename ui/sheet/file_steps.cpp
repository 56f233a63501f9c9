// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/file_steps.h"

#include <QSaveFile>

namespace zyg {

namespace fs = std::filesystem;

namespace {

// Each step acts directly on the file system, through std::filesystem and QSaveFile, and reports a
// failure as an error code rather than an exception.
class SystemSteps final : public FileSteps {
public:
    bool commit(QSaveFile& file) override { return file.commit(); }

    std::error_code rename(const fs::path& from, const fs::path& to) override {
        std::error_code error;
        fs::rename(from, to, error);
        return error;
    }

    // With Link, a failed hard link falls back to a copy. The link's error is cleared so that only
    // the copy's outcome is returned.
    std::error_code holdCopy(const fs::path& existing, const fs::path& copy, Hold how) override {
        std::error_code error;
        if (how == Hold::Link) {
            fs::create_hard_link(existing, copy, error);
        }
        if (how == Hold::Copy || error) {
            error.clear();
            fs::copy_file(existing, copy, error);
        }
        return error;
    }

    std::error_code makeFolder(const fs::path& folder) override {
        std::error_code error;
        // create_directory returns false without an error when the folder already exists; that
        // case becomes file_exists, so only a folder made here counts as success.
        if (fs::create_directory(folder, error)) {
            fs::permissions(folder, fs::perms::owner_all, error);
        } else if (!error) {
            error = std::make_error_code(std::errc::file_exists);
        }
        return error;
    }

    std::error_code remove(const fs::path& path) override {
        std::error_code error;
        fs::remove_all(path, error);
        return error;
    }
};

} // namespace

// A single instance, made on the first call and shared by every caller.
FileSteps& FileSteps::system() {
    static SystemSteps steps;
    return steps;
}

} // namespace zyg
