// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own copy of each run's sheet. Whenever the program ends, and
// every little while as it runs, the sheet and the calculator's state are
// written as a pair into the run's slot of the user's state folder
// (kept_slot.h), exactly as a save writes a pair, so that "Feuilles récentes"
// brings them back after a closed window, a logout or a crash. Nothing is
// asked and nothing is shown: a pair that cannot be written is simply tried
// again at the next keep.
#pragma once

#include "engine/state_record.h"
#include "ui/sheet/sheet_files.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class QTextDocument;

namespace zyg {

// $XDG_STATE_HOME/zyg-calculette, or ~/.local/state/zyg-calculette when that
// variable is unset, empty or not an absolute path; on Windows the program's
// folder among the user's local application data.
QString keptSheetFolder();

class SheetKeeper : public QObject {
    Q_OBJECT

public:
    // How often a running program keeps the sheet, at most: a crash loses
    // what changed since.
    static constexpr std::chrono::seconds keepPeriod{30};

    // state: the record that the calculator's state is kept as; period: how
    // often the periodic keep runs once started. The run's slot is named
    // after the moment the keeper is made.
    SheetKeeper(const QTextDocument& sheet, std::function<StateRecord()> state,
                std::chrono::milliseconds period = keepPeriod, QObject* parent = nullptr);

    // The run's slot in the state folder, which the first keep makes. A
    // sheet replaced once kept stays the last keep of its slot: the keeps
    // after it go into a new slot of the run.
    QString slotFolder() const;
    // The slot's last complete keep, if any.
    std::optional<SheetFilePair> lastKeep() const;
    // The last keep of the newest slot of another run (none of this keeper's
    // slots), if any.
    std::optional<SheetFilePair> newestOfOtherRun() const;

    // Whether the sheet or the state changed since the last keep, or since
    // the start when nothing has been kept yet: a run in which nothing
    // happened leaves the pair of an earlier run alone.
    bool changedSinceKept() const;
    // The pair now holds what is shown, as after it has been read back.
    void markKept();
    // Keeps every period from now on, when something changed.
    void startPeriodicKeep();
    bool keepsPeriodically() const { return timer_.isActive(); }

public slots:
    // Writes the pair when something changed since the last keep, creating
    // the folder if need be. Shows nothing and throws nothing; false when the
    // pair could not be written: what was there before is left as it was.
    bool keepIfChanged() noexcept;
    // Before the sheet is replaced (a load, a reopen, an erase): keeps it
    // when this run keeps at all, so that what is replaced is in the slot,
    // and leaves that keep as the slot's last.
    void keepBeforeReplacing() noexcept;

private:
    const QTextDocument& sheet_;
    QString slotName_;
    QStringList earlierSlots_;
    std::function<StateRecord()> state_;
    bool sheetChanged_ = false;
    StateRecordBytes keptState_{};
    std::chrono::milliseconds period_;
    QTimer timer_;
};

} // namespace zyg
