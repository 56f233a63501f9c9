// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_keep.h"

#include "ui/sheet/kept_slot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextDocument>
#include <utility>

namespace zyg {

namespace {

#ifndef Q_OS_WIN
const QString folderName = QStringLiteral("zyg-calculette");

// The user's state folder as the XDG base directories define it.
QString stateHome() {
    const QString set = qEnvironmentVariable("XDG_STATE_HOME");
    if (!set.isEmpty() && QDir::isAbsolutePath(set)) {
        return set;
    }
    return QDir::homePath() + QStringLiteral("/.local/state");
}
#endif

// The folder, for its owner alone as the base directories ask; the folders
// above it as the system makes them.
bool makeFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    const QDir root;
    if (!root.mkpath(QFileInfo(folder).absolutePath())) {
        return false;
    }
    const QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    return root.mkdir(folder, ownerOnly) || QFileInfo(folder).isDir();
}

} // namespace

QString keptSheetFolder() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#else
    return stateHome() + u'/' + folderName;
#endif
}

// The process's number names its run's slot; a second keeper of the same
// process (the tools that make several windows) adds its own count.
QString runName() {
    static int made = 0;
    QString name = QString::number(QCoreApplication::applicationPid());
    if (made++ > 0) {
        name += u'-' + QString::number(made);
    }
    return name;
}

SheetKeeper::SheetKeeper(const QTextDocument& sheet, std::function<StateRecord()> state,
                         std::chrono::milliseconds period, QObject* parent)
    : QObject(parent), sheet_(sheet),
      slotName_(KeptSlot::nameFor(QDateTime::currentDateTimeUtc(), runName())),
      state_(std::move(state)), keptState_(packStateRecord(state_())), period_(period) {
    connect(&sheet_, &QTextDocument::contentsChanged, this, [this] { sheetChanged_ = true; });
    // No need to wake the system at the exact second.
    timer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &SheetKeeper::keepIfChanged);
}

QString SheetKeeper::slotFolder() const {
    return keptSheetFolder() + u'/' + slotName_;
}

std::optional<SheetFilePair> SheetKeeper::lastKeep() const {
    return KeptSlot::lastKeepIn(slotFolder());
}

std::optional<SheetFilePair> SheetKeeper::newestOfOtherRun() const {
    for (const KeptSlot& slot : KeptSlot::allIn(keptSheetFolder())) {
        const QString name = QFileInfo(slot.folder).fileName();
        if (slot.pair && name != slotName_ && !earlierSlots_.contains(name)) {
            return slot.pair;
        }
    }
    return std::nullopt;
}

bool SheetKeeper::changedSinceKept() const {
    return sheetChanged_ || packStateRecord(state_()) != keptState_;
}

void SheetKeeper::markKept() {
    sheetChanged_ = false;
    keptState_ = packStateRecord(state_());
}

void SheetKeeper::startPeriodicKeep() {
    timer_.start(period_);
}

bool SheetKeeper::keepIfChanged() noexcept {
    try {
        if (!changedSinceKept()) {
            return true;
        }
        if (!makeFolder(keptSheetFolder())) {
            return false;
        }
        if (!KeptSlot::keep(slotFolder(), sheet_, state_())) {
            return false;
        }
        markKept();
        return true;
    } catch (...) {
        // Tried again at the next keep; the program goes on, or ends, as if
        // nothing had been asked.
        return false;
    }
}

void SheetKeeper::keepBeforeReplacing() noexcept {
    if (!keepsPeriodically()) {
        return;
    }
    keepIfChanged();
    try {
        if (lastKeep()) {
            earlierSlots_.append(std::exchange(
                slotName_, KeptSlot::nameFor(QDateTime::currentDateTimeUtc(), runName())));
        }
    } catch (...) {
        // The next keeps go on into the same slot.
    }
}

} // namespace zyg
