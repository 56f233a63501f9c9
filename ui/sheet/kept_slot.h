// SPDX-License-Identifier: GPL-3.0-or-later
// The kept sheets in the state folder: one slot for every run, a folder named
// after the run's start ("2026-12-17T16-42-05.123-4242", the time in UTC, then
// the process's number), so that slots sort by time and two instances never
// share one. A slot holds its keeps, each a folder named by its number
// ("00000007") with the pair "feuille.zyg" and "feuille.zyg1.zy". A keep is
// written and synced into a hidden folder of the slot (".zyg-keep-" and 16
// hexadecimal digits), which takes its number's name by one rename; the keep
// before it goes afterwards. So the slot's last complete keep is the folder
// of the highest number, whenever the program stopped; what a stop left
// behind goes at the next start.
#pragma once

#include "engine/state_record.h"
#include "ui/sheet/file_steps.h"
#include "ui/sheet/sheet_files.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <optional>

class QTextDocument;

namespace zyg {

struct KeptSlot {
    // The slot's folder; for the single pair that versions before slots
    // kept, the state folder itself.
    QString folder;
    // When the run started; for the older pair, when it was written.
    QDateTime started;
    // The slot's last complete keep, or nothing when it has none.
    std::optional<SheetFilePair> pair;

    // The slots kept in a state folder: the 20 of the last runs.
    static constexpr qsizetype mostKept = 20;

    // The name of the slot of a run that started then; `run` tells apart
    // the runs of one moment (the process's number).
    static QString nameFor(const QDateTime& started, const QString& run);
    // When the run of a slot of this name started; invalid for another name.
    static QDateTime startOf(const QString& name);

    // The slots in a state folder, newest first, the older pair among them
    // by its time. Symbolic links are no slots.
    static QList<KeptSlot> allIn(const QString& stateFolder);
    // The name of a keep's sheet file in a folder.
    static QString sheetIn(const QString& folder);
    // The last complete keep in a slot's folder.
    static std::optional<SheetFilePair> lastKeepIn(const QString& slotFolder);

    // At a run's start: removes what a stopped keep left, the keeps before
    // each slot's last, links where a slot or a keep would be, the slots
    // without a complete keep, and the slots past the newest `kept`. A keep
    // folder being written, or a slot holding nothing else, is left by a stop
    // only when last changed before `stoppedBefore`: another program running
    // may be writing it now. Invalid, it is longestKeep ago.
    static void tidy(const QString& stateFolder, FileSteps& steps = FileSteps::system(),
                     qsizetype kept = mostKept, QDateTime stoppedBefore = {});
    // Far longer than any keep takes (a second for the largest sheet).
    static constexpr std::chrono::minutes longestKeep{10};

    // Writes a keep of the sheet and the state into a slot's folder, made if
    // need be (a link in its place is replaced), as the keep after the last
    // one there; then removes the keeps before it. Throws SheetFileError, or
    // returns false, when nothing new became the slot's last keep: the last
    // complete one is still there.
    static bool keep(const QString& slotFolder, const QTextDocument& sheet,
                     const StateRecord& state, FileSteps& steps = FileSteps::system());
};

} // namespace zyg
