// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/viscosity/table_file.h"

#include "engine/errors.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace zyg {

namespace {

constexpr qint64 rowBytes = static_cast<qint64>(tableRowSize);
constexpr qint64 rowsPerBlock = 2048;

void checkBeforeOpening(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        throw FileError(FileFault::NotFound);
    }
    if (!info.isFile() || info.size() > maxTableFileBytes) {
        throw FileError(FileFault::AccessDenied);
    }
}

// The whole rows among the first size bytes; a file that grows meanwhile is
// read no further, so the bound checked before holds.
std::vector<TableRow> readRows(QFile& file, qint64 size) {
    std::vector<TableRow> rows;
    rows.reserve(static_cast<std::size_t>(size / rowBytes));
    std::vector<TableRowBytes> block(rowsPerBlock);
    for (qint64 left = size / rowBytes; left > 0;) {
        const qint64 wanted = std::min(left, rowsPerBlock);
        const qint64 got = file.read(reinterpret_cast<char*>(block.data()), wanted * rowBytes);
        if (got < 0) {
            throw FileError(FileFault::ReadBeyondEnd);
        }
        for (qint64 row = 0; row < got / rowBytes; ++row) {
            rows.push_back(unpackRow(block[static_cast<std::size_t>(row)]));
        }
        if (got < wanted * rowBytes) {
            break; // the file was cut short meanwhile
        }
        left -= wanted;
    }
    return rows;
}

} // namespace

ViscosityTable readTableFile(const QString& path) {
    checkBeforeOpening(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileError(file.exists() ? FileFault::AccessDenied : FileFault::NotFound);
    }
    // The name may have been given another file since it was checked.
    const qint64 size = file.size();
    if (file.isSequential() || size > maxTableFileBytes) {
        throw FileError(FileFault::AccessDenied);
    }
    return ViscosityTable(readRows(file, size));
}

} // namespace zyg
