// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/kept_slot.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimeZone>
#include <algorithm>
#include <tuple>

namespace zyg {

namespace fs = std::filesystem;

namespace {

const QString timeFormat = QStringLiteral("yyyy-MM-ddTHH-mm-ss.zzz");
// This is the length of a name in timeFormat: 10 characters for the date, 1 for T, 8 for the time,
// 1 for the dot and 3 for the milliseconds.
constexpr qsizetype timeLength = 23;
const QString sheetName = QStringLiteral("feuille.zyg");
const QString partialPrefix = QStringLiteral(".zyg-keep-");
// The pair that versions before slots kept in the state folder itself.
const QString olderSheetName = QStringLiteral("derniere-feuille.zyg");
constexpr int keepDigits = 8;

fs::path pathOf(const QString& name) {
    return QFileInfo(name).filesystemFilePath();
}

// A keep's number, or -1 for any other name.
long long keepNumber(const QString& name) {
    // "00000007" gives 7. "0000007", at seven characters, gives -1, as does "-0000001".
    if (name.size() != keepDigits) {
        return -1;
    }
    bool number = false;
    const long long value = name.toLongLong(&number);
    return number && value >= 0 ? value : -1;
}

// Hidden and system entries are included, so partial keep folders are seen. Sorting by name puts
// fixed-width zero-padded numbers in numeric order, so keepsIn's last entry is the highest number.
QFileInfoList entriesOf(const QString& folder) {
    return QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The keep folders of a slot, real folders only, in the order of their
// numbers.
QFileInfoList keepsIn(const QString& slotFolder) {
    QFileInfoList keeps;
    for (const QFileInfo& entry : entriesOf(slotFolder)) {
        if (!entry.isSymLink() && entry.isDir() && keepNumber(entry.fileName()) >= 0) {
            keeps.append(entry);
        }
    }
    return keeps;
}

// Only a regular file counts. The pair's time is the file's modification time, in UTC.
std::optional<KeptSlot> olderPairIn(const QString& stateFolder) {
    const QFileInfo sheet(stateFolder + u'/' + olderSheetName);
    if (sheet.isSymLink() || !sheet.isFile()) {
        return std::nullopt;
    }
    return KeptSlot{stateFolder, sheet.lastModified().toUTC(), pairToSave(sheet.filePath())};
}

void removeOlderPair(const KeptSlot& slot, FileSteps& steps) {
    steps.remove(pathOf(slot.pair->sheetPath));
    steps.remove(pathOf(slot.pair->statePath));
}

// A slot without a complete keep has nothing to reopen.
void tidySlot(const QString& slotFolder, FileSteps& steps, const QDateTime& stoppedBefore) {
    // When a slot has no keep, its folder is removed only if it was last changed before
    // stoppedBefore, since a running instance may have just made it.
    const QFileInfoList keeps = keepsIn(slotFolder);
    if (keeps.isEmpty()) {
        if (QFileInfo(slotFolder).lastModified() < stoppedBefore) {
            steps.remove(pathOf(slotFolder));
        }
        return;
    }
    for (const QFileInfo& entry : entriesOf(slotFolder)) {
        const bool stopped =
            entry.fileName().startsWith(partialPrefix) && entry.lastModified() < stoppedBefore;
        const bool link = entry.isSymLink() && keepNumber(entry.fileName()) >= 0;
        // This removes every keep except the highest-numbered one, the slot's last complete keep.
        const bool earlier = keeps.contains(entry) && entry != keeps.last();
        if (stopped || link || earlier) {
            steps.remove(entry.filesystemFilePath());
        }
    }
}

} // namespace

// A run started at 09:05:30.007 UTC on 2 March 2025 with run "17" gives
// "2025-03-02T09-05-30.007-17".
QString KeptSlot::nameFor(const QDateTime& started, const QString& run) {
    return started.toUTC().toString(timeFormat) + u'-' + run;
}

QDateTime KeptSlot::startOf(const QString& name) {
    // The name needs the 23-character time, a dash at position 23, and at least one character of
    // the run.
    if (name.size() < timeLength + 2 || name.at(timeLength) != u'-') {
        return {};
    }
    QDateTime started = QDateTime::fromString(name.left(timeLength), timeFormat);
    // The fields are read as written and only then tagged as UTC, matching the UTC clock time that
    // nameFor wrote.
    if (started.isValid()) {
        started.setTimeZone(QTimeZone::utc());
    }
    return started;
}

QString KeptSlot::sheetIn(const QString& folder) {
    return folder + u'/' + sheetName;
}

std::optional<SheetFilePair> KeptSlot::lastKeepIn(const QString& slotFolder) {
    const QFileInfoList keeps = keepsIn(slotFolder);
    if (keeps.isEmpty()) {
        return std::nullopt;
    }
    return pairToSave(sheetIn(keeps.last().filePath()));
}

QList<KeptSlot> KeptSlot::allIn(const QString& stateFolder) {
    QList<KeptSlot> found;
    for (const QFileInfo& entry : entriesOf(stateFolder)) {
        const QDateTime started = startOf(entry.fileName());
        // The slot is listed even without a keep; its pair is then empty.
        if (started.isValid() && !entry.isSymLink() && entry.isDir()) {
            found.append({entry.filePath(), started, lastKeepIn(entry.filePath())});
        }
    }
    if (std::optional<KeptSlot> older = olderPairIn(stateFolder)) {
        found.append(*std::move(older));
    }
    // Runs of one millisecond: the later name, the later keeper of a process.
    std::sort(found.begin(), found.end(), [](const KeptSlot& one, const KeptSlot& other) {
        // This sorts newest first; at equal times, the greater folder name comes first.
        return std::tie(one.started, one.folder) > std::tie(other.started, other.folder);
    });
    return found;
}

void KeptSlot::tidy(const QString& stateFolder, FileSteps& steps, qsizetype kept,
                    QDateTime stoppedBefore) {
    if (!stoppedBefore.isValid()) {
        // By default the threshold is longestKeep before now: 10 minutes ago.
        stoppedBefore = QDateTime::currentDateTimeUtc().addSecs(
            -std::chrono::duration_cast<std::chrono::seconds>(longestKeep).count());
    }
    for (const QFileInfo& entry : entriesOf(stateFolder)) {
        // Links named like slots are removed here, since allIn passes over them.
        if (entry.isSymLink() && startOf(entry.fileName()).isValid()) {
            steps.remove(entry.filesystemFilePath());
        }
    }
    const QList<KeptSlot> found = allIn(stateFolder);
    for (qsizetype i = 0; i < found.size(); ++i) {
        const KeptSlot& slot = found.at(i);
        const bool older = slot.folder == stateFolder;
        // found is newest first. The first `kept` slots are tidied, and the older pair among them
        // is left as it is; each slot from index `kept` on is removed whole. With 23 slots and
        // kept at 20, indexes 20 to 22 go.
        if (i < kept) {
            if (!older) {
                tidySlot(slot.folder, steps, stoppedBefore);
            }
        } else if (older) {
            removeOlderPair(slot, steps);
        } else {
            steps.remove(pathOf(slot.folder));
        }
    }
}

bool KeptSlot::keep(const QString& slotFolder, const QTextDocument& sheet, const StateRecord& state,
                    FileSteps& steps) {
    const QFileInfo slot(slotFolder);
    // A link or a non-folder where the slot should be is removed. makeFolder is called only when
    // no folder is there, because it reports an existing folder as an error.
    if (slot.isSymLink() || (slot.exists() && !slot.isDir())) {
        steps.remove(pathOf(slotFolder));
    }
    if (!QFileInfo(slotFolder).isDir() && steps.makeFolder(pathOf(slotFolder))) {
        return false;
    }
    const QFileInfoList keeps = keepsIn(slotFolder);
    // The next number is one past the last keep's: after "00000006" comes 7, named "00000007".
    const long long number = keeps.isEmpty() ? 1 : keepNumber(keeps.last().fileName()) + 1;
    // 64 random bits as 16 zero-padded hexadecimal digits, so that two writers in one slot do not
    // share a partial folder.
    const QString partial = slotFolder + u'/' + partialPrefix +
                            QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16,
                                                     16, QLatin1Char('0'));
    if (steps.makeFolder(pathOf(partial))) {
        return false;
    }
    try {
        writeSheetPair(pairToSave(sheetIn(partial)), sheet, state, steps);
    } catch (...) {
        steps.remove(pathOf(partial));
        throw;
    }
    const QString named =
        slotFolder + u'/' + QStringLiteral("%1").arg(number, keepDigits, 10, QLatin1Char('0'));
    if (steps.rename(pathOf(partial), pathOf(named))) {
        steps.remove(pathOf(partial));
        return false;
    }
    // Earlier keeps go only after the rename succeeds, so at every moment a complete keep is
    // there.
    for (const QFileInfo& earlier : keeps) {
        steps.remove(earlier.filesystemFilePath());
    }
    return true;
}

} // namespace zyg
