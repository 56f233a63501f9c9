// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_keep.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextDocument>
#include <utility>

namespace zyg {

namespace {

const QString keptSheetName = QStringLiteral("derniere-feuille.zyg");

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

SheetFilePair keptSheetPair() {
    return pairToSave(keptSheetFolder() + u'/' + keptSheetName);
}

SheetKeeper::SheetKeeper(const QTextDocument& sheet, std::function<StateRecord()> state,
                         std::chrono::milliseconds period, QObject* parent)
    : QObject(parent), sheet_(sheet), state_(std::move(state)),
      keptState_(packStateRecord(state_())), period_(period) {
    connect(&sheet_, &QTextDocument::contentsChanged, this, [this] { sheetChanged_ = true; });
    // No need to wake the system at the exact second.
    timer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &SheetKeeper::keepIfChanged);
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
        writeSheetPair(keptSheetPair(), sheet_, state_());
        markKept();
        return true;
    } catch (...) {
        // Tried again at the next keep; the program goes on, or ends, as if
        // nothing had been asked.
        return false;
    }
}

} // namespace zyg
