// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own copy of the last sheet. Whenever the program ends, and
// every little while as it runs, the sheet and the calculator's state are
// written as a pair into the user's state folder, exactly as a save writes a
// pair, so that "Rouvrir la dernière feuille" brings them back after a closed
// window, a logout or a crash. Nothing is asked and nothing is shown: a pair
// that cannot be written is simply tried again at the next keep.
#pragma once

#include "engine/state_record.h"
#include "ui/sheet/sheet_files.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

class QTextDocument;

namespace zyg {

// $XDG_STATE_HOME/zyg-calculette, or ~/.local/state/zyg-calculette when that
// variable is unset, empty or not an absolute path; on Windows the program's
// folder among the user's local application data.
QString keptSheetFolder();
// The kept pair in that folder, named as a save under its sheet file's name
// names it: derniere-feuille.zyg and derniere-feuille.zyg1.zy.
SheetFilePair keptSheetPair();

class SheetKeeper : public QObject {
    Q_OBJECT

public:
    // How often a running program keeps the sheet, at most: a crash loses
    // what changed since.
    static constexpr std::chrono::seconds keepPeriod{30};

    // state: the record that the calculator's state is kept as; period: how
    // often the periodic keep runs once started.
    SheetKeeper(const QTextDocument& sheet, std::function<StateRecord()> state,
                std::chrono::milliseconds period = keepPeriod, QObject* parent = nullptr);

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

private:
    const QTextDocument& sheet_;
    std::function<StateRecord()> state_;
    bool sheetChanged_ = false;
    StateRecordBytes keptState_{};
    std::chrono::milliseconds period_;
    QTimer timer_;
};

} // namespace zyg
