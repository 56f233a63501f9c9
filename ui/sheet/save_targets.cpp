// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/save_targets.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace zyg {

namespace fs = std::filesystem;

namespace {

// Links followed before giving up, as the system does.
constexpr int mostLinks = 40;

// Follows the name's links one by one, each relative target taken from the link's own folder, and
// stops at the first name that is not a link. A name that is not there ends the walk without an
// error, so a new name comes back as it is; after 40 links the error is
// too_many_symbolic_link_levels.
fs::path fileLedTo(fs::path path, std::error_code& error) {
    for (int i = 0; i < mostLinks; ++i) {
        const fs::file_status status = fs::symlink_status(path, error);
        if (status.type() == fs::file_type::not_found) {
            error.clear();
        }
        if (error || status.type() != fs::file_type::symlink) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            return path;
        }
        path = path.parent_path() / target;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

} // namespace

SaveTarget saveTargetOf(const QString& name) {
    SaveTarget target;
    target.path = fileLedTo(QFileInfo(name).filesystemFilePath(), target.error);
    // When following the links failed, a default status falls to the default case, which gives
    // SystemError because error is set.
    const fs::file_status status =
        target.error ? fs::file_status() : fs::status(target.path, target.error);
    switch (status.type()) {
    // A name that leads nowhere is a new file to create, not a fault.
    case fs::file_type::not_found:
        target.error.clear();
        break;
    case fs::file_type::regular:
        target.exists = true;
        break;
    case fs::file_type::directory:
        target.fault = SaveTarget::Fault::Folder;
        break;
    default:
        target.fault = target.error ? SaveTarget::Fault::SystemError : SaveTarget::Fault::NotAFile;
        break;
    }
    return target;
}

// Only the two faults with a reason of their own give words; for SystemError the caller gives the
// system's message.
QString faultReason(SaveTarget::Fault fault) {
    switch (fault) {
    case SaveTarget::Fault::Folder:
        return QStringLiteral("Ce nom désigne un dossier");
    case SaveTarget::Fault::NotAFile:
        return QStringLiteral("Ce nom ne désigne pas un fichier ordinaire");
    case SaveTarget::Fault::None:
    case SaveTarget::Fault::SystemError:
        break;
    }
    return {};
}

bool sameFile(const SaveTarget& first, const SaveTarget& second) {
    // An existing file and a new name can never be one file.
    if (first.exists != second.exists) {
        return false;
    }
    std::error_code error;
    if (first.exists) {
        return fs::equivalent(first.path, second.path, error);
    }
    // New names are compared by their absolute form, links in the existing part resolved, so
    // "a/../b" and "b" match; any error counts as not the same.
    const fs::path one = fs::weakly_canonical(first.path, error);
    const fs::path other = fs::weakly_canonical(second.path, error);
    return !error && one == other;
}

SystemCause::SystemCause() {
    // Cleared first, so a call that succeeds without setting errno reports no error.
    errno = 0;
}

std::error_code SystemCause::code() const {
    return {errno, std::generic_category()};
}

fs::path freeNameBeside(const fs::path& file, std::error_code& error) {
    // Each try is 64 random bits as 16 hex digits; symlink_status counts a dangling link as taken.
    // After 16 taken names, error is file_exists and the path is empty.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral(".zyg-%1").arg(QRandomGenerator::global()->generate64(),
                                                           16, 16, QLatin1Char('0'));
        const fs::path candidate = file.parent_path() / QFileInfo(name).filesystemFilePath();
        if (!fs::exists(fs::symlink_status(candidate, error))) {
            error.clear();
            return candidate;
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

PairReplacement replacePair(const SaveTarget& sheetTarget, const SaveTarget& stateTarget,
                            const fs::path& newSheet, const fs::path& newState, FileSteps& steps,
                            std::error_code& error) {
    // Stays empty when there was no old sheet file to hold.
    fs::path held;
    if (sheetTarget.exists) {
        held = freeNameBeside(sheetTarget.path, error);
        // A link to another user's file could not be removed from a sticky
        // folder: such a file is copied.
        const bool own = QFileInfo(sheetTarget.path).ownerId() == QFileInfo(newSheet).ownerId();
        if (error ||
            (error = steps.holdCopy(sheetTarget.path, held,
                                    own ? FileSteps::Hold::Link : FileSteps::Hold::Copy))) {
            return PairReplacement::OldSheetNotHeld;
        }
    }
    const auto dropHeld = [&] {
        if (!held.empty()) {
            steps.remove(held);
        }
    };
    // The old sheet file still has its name here, so only its second name is dropped.
    if ((error = steps.rename(newSheet, sheetTarget.path))) {
        dropHeld();
        return PairReplacement::SheetRefused;
    }
    if ((error = steps.rename(newState, stateTarget.path))) {
        // Should the old file not come back, it stays under its second name
        // rather than be lost.
        if (held.empty()) {
            // With no old file to restore, the new sheet file leaves the name, so neither name is
            // replaced.
            steps.remove(sheetTarget.path);
        } else if (!steps.rename(held, sheetTarget.path)) {
            held.clear();
        }
        return PairReplacement::StateRefused;
    }
    dropHeld();
    return PairReplacement::Done;
}

} // namespace zyg
