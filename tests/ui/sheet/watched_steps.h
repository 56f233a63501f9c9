// SPDX-License-Identifier: GPL-3.0-or-later
// The system's file steps, counted, with a step that can be refused (as the
// system refuses it: nothing happens and an error comes back) and a look at
// the files just before a step, which is what a program stopped there
// leaves.
#pragma once

#include "ui/sheet/file_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <filesystem>
#include <functional>
#include <map>

namespace zyg::test {

class WatchedSteps : public FileSteps {
public:
    enum class Kind { Commit, Rename, HoldCopy, MakeFolder, Remove };

    // Steps counted from 1; 0 refuses none.
    int refused = 0;
    // Called before each step with its number and kind.
    std::function<void(int, Kind)> before;
    // Refuses every step of this kind whose target has this file name.
    Kind refusedKind = Kind::Commit;
    QString refusedName;

    int count() const { return count_; }

    bool commit(QSaveFile& file) override {
        if (refuse(Kind::Commit, QFileInfo(file.fileName()).filesystemFilePath())) {
            file.cancelWriting();
            return file.commit();
        }
        return system().commit(file);
    }
    std::error_code rename(const std::filesystem::path& from,
                           const std::filesystem::path& to) override {
        return refuse(Kind::Rename, to) ? denied() : system().rename(from, to);
    }
    std::error_code holdCopy(const std::filesystem::path& existing,
                             const std::filesystem::path& copy, Hold how) override {
        return refuse(Kind::HoldCopy, copy) ? denied() : system().holdCopy(existing, copy, how);
    }
    std::error_code makeFolder(const std::filesystem::path& folder) override {
        return refuse(Kind::MakeFolder, folder) ? denied() : system().makeFolder(folder);
    }
    std::error_code remove(const std::filesystem::path& path) override {
        return refuse(Kind::Remove, path) ? denied() : system().remove(path);
    }

private:
    static std::error_code denied() { return std::make_error_code(std::errc::permission_denied); }

    bool refuse(Kind kind, const std::filesystem::path& target) {
        ++count_;
        if (before) {
            before(count_, kind);
        }
        return count_ == refused ||
               (!refusedName.isEmpty() && kind == refusedKind &&
                QString::fromStdString(target.filename().string()) == refusedName);
    }

    int count_ = 0;
};

// Every file under a folder, hidden ones included, with its bytes, by its
// path under the folder; links are not followed.
inline std::map<QString, QByteArray> filesUnder(const QString& folder) {
    std::map<QString, QByteArray> found;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink()) {
            for (const auto& [name, bytes] : filesUnder(entry.filePath())) {
                found[entry.fileName() + u'/' + name] = bytes;
            }
            found[entry.fileName() + u'/'] = QByteArray();
            continue;
        }
        QFile file(entry.filePath());
        found[entry.fileName()] =
            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return found;
}

// A copy of a folder and all it holds, as a stop would leave it.
inline void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir dir(from);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString copy = to + u'/' + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            copyFolder(entry.filePath(), copy);
        } else {
            QFile::copy(entry.filePath(), copy);
        }
    }
}

} // namespace zyg::test
