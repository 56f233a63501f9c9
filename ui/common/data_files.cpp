// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zyg {

// The macro's relative path is appended to the program's own folder, and cleanPath folds away any
// ".." and doubled separators it brings.
QString installedDataFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(ZYG_DATA_FROM_PROGRAM));
}

QString dataFilePath(const QString& name) {
    // An absolute name is returned unchanged by both lookups; only a relative one is looked up in
    // the two folders.
    const QString inWorkingDirectory = QDir::current().absoluteFilePath(name);
    if (QFileInfo::exists(inWorkingDirectory)) {
        return inWorkingDirectory;
    }
    const QString installed = QDir(installedDataFolder()).filePath(name);
    return QFileInfo::exists(installed) ? installed : inWorkingDirectory;
}

} // namespace zyg
