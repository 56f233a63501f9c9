// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/export_outcome.h"

#include "ui/sheet/save_targets.h"

#include <QDir>
#include <QFileInfo>

namespace zyg {

std::optional<ExportOutcome> exportRefusalOf(const SaveTarget& target, const QString& path) {
    switch (target.fault) {
    case SaveTarget::Fault::None:
        break;
    case SaveTarget::Fault::Folder:
        return ExportOutcome::NameTakenByFolder;
    case SaveTarget::Fault::NotAFile:
        return ExportOutcome::NotAFile;
    case SaveTarget::Fault::SystemError:
        return ExportOutcome::CannotCreate;
    }
    // A link may lead into a folder that is not there, as the name itself may.
    if (!QFileInfo(path).absoluteDir().exists() || !QFileInfo(target.path).absoluteDir().exists()) {
        return ExportOutcome::MissingFolder;
    }
    return std::nullopt;
}

ExportOutcome exportCreationRefusal(std::error_code cause) {
    return cause == std::errc::no_space_on_device ? ExportOutcome::DiskFull
                                                  : ExportOutcome::CannotCreate;
}

} // namespace zyg
