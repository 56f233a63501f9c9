// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/recent_sheet.h"

#include "engine/state_record.h"
#include "ui/sheet/sheet_text.h"
#include "ui/sheet/windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <optional>

namespace zyg {

namespace {

// This joins the parts of the label.
const QString separator = QStringLiteral(" — ");
const QByteArray resultStart = QByteArrayLiteral("EGAL");
// The mark of a slot that a load would refuse.
const QString unreadable = QStringLiteral("illisible");

// Only a regular file is read, and no more of it than a load reads.
std::optional<QByteArray> contentsOf(const QString& path, qint64 most) {
    QFile file(path);
    // The size is checked before opening, and again after reading most + 1 bytes, which catches a
    // file that grew in between. A sequential device is refused.
    if (!QFileInfo(path).isFile() || file.size() > most || !file.open(QIODevice::ReadOnly) ||
        file.isSequential()) {
        return std::nullopt;
    }
    QByteArray bytes = file.read(most + 1);
    // With most at 100, a read of 101 bytes refuses the file.
    if (bytes.size() > most) {
        return std::nullopt;
    }
    return bytes;
}

bool stateReadable(const QString& path) {
    const std::optional<QByteArray> bytes = contentsOf(path, stateRecordSize);
    if (!bytes) {
        return false;
    }
    const std::optional<StateRecord> record =
        recordOfStateFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                    static_cast<std::size_t>(bytes->size())));
    // The file is readable only when its bytes parse as a record and the record checks as Usable.
    return record && checkStateRecord(*record) == RecordFault::Usable;
}

// The last result line of the sheet, its blanks run together as one:
// "EGAL   = 42" reads "EGAL = 42".
QString lastResult(const QByteArray& bytes) {
    // This walks the lines backwards; end stops short of each line's newline. In "a\nEGAL  = 4\n",
    // the empty last line is skipped, then bytes 2 to 10 give "EGAL = 4".
    for (qsizetype end = bytes.size(); end > 0;) {
        qsizetype start = bytes.lastIndexOf('\n', end - 1);
        start = start < 0 ? 0 : start + 1;
        const QByteArray line = bytes.mid(start, end - start);
        if (line.startsWith(resultStart)) {
            return fromWindows1252(line).simplified();
        }
        end = start - 1;
    }
    return {};
}

QString linesText(qsizetype lines) {
    // French digit grouping is used; both 0 and 1 take the singular.
    const QString count = QLocale(QLocale::French, QLocale::France).toString(lines);
    return count + (lines > 1 ? QStringLiteral(" lignes") : QStringLiteral(" ligne"));
}

QString keptAt(const KeptSlot& slot) {
    // This is the sheet file's modification time when that file exists, otherwise the slot's
    // start; either is shown in local time.
    QDateTime when = slot.started;
    if (slot.pair) {
        const QFileInfo sheet(slot.pair->sheetPath);
        if (sheet.exists()) {
            when = sheet.lastModified();
        }
    }
    return when.toLocalTime().toString(QStringLiteral("dd/MM HH:mm"));
}

} // namespace

RecentSheet RecentSheet::of(const KeptSlot& slot) {
    // readable starts false. It turns true only when the sheet is within the load limits and the
    // state record is usable.
    RecentSheet recent{slot, keptAt(slot), false};
    if (!slot.pair) {
        recent.label += separator + unreadable;
        return recent;
    }
    // When a sheet is too large or is not a regular file, the label gets no line count and
    // readable stays false.
    const std::optional<QByteArray> bytes = contentsOf(slot.pair->sheetPath, largestSheetFile);
    if (bytes) {
        const SheetShape shape = shapeOf(*bytes);
        recent.label += separator + linesText(shape.lines);
        if (const QString result = lastResult(*bytes); !result.isEmpty()) {
            recent.label += separator + result;
        }
        recent.readable = shape.lines <= mostSheetLines && shape.longestLine <= longestSheetLine;
    }
    recent.readable = recent.readable && stateReadable(slot.pair->statePath);
    if (!recent.readable) {
        recent.label += separator + unreadable;
    }
    return recent;
}

QList<RecentSheet> RecentSheet::listIn(const QString& stateFolder) {
    QList<RecentSheet> recent;
    for (const KeptSlot& slot : KeptSlot::allIn(stateFolder)) {
        recent.append(of(slot));
    }
    return recent;
}

QString RecentSheet::sheetToLoad() const {
    // Without a keep, this offers the sheet name inside the slot's own folder.
    return slot.pair ? slot.pair->sheetPath : KeptSlot::sheetIn(slot.folder);
}

} // namespace zyg
