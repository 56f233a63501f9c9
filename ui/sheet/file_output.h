// SPDX-License-Identifier: GPL-3.0-or-later
// A file written as the sheet files are: into a new file beside its name,
// every write checked, and the name taken only once everything is written.
// A write that fails, or a file given up, leaves no file behind and an
// earlier file of that name as it was.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace zyg {

// Writes all of data to out, as many writes as it takes; false once a write
// fails or takes nothing (the device then tells why).
bool writeAll(QIODevice& out, const char* data, qint64 size);

// For writers that do not look at what a write returns (QPdfWriter): a failed
// write is remembered here, and what comes after it is dropped.
class FileOutput : public QIODevice {
public:
    // target is the file that the name leads to (SaveTarget::path).
    explicit FileOutput(const std::filesystem::path& target);
    ~FileOutput() override;
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Opens the new file beside the target; false when it cannot be made,
    // openFailure then telling why as the system did.
    bool openForWriting();
    std::error_code openFailure() const { return openFailure_; }
    // Whether a write has failed so far.
    bool failed() const { return failed_; }
    // Writes out what is held, then the new file takes the target's name;
    // false, with no file left behind, when any of it failed.
    bool commit();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeHeld();

    QSaveFile file_;
    QByteArray held_;
    bool failed_ = false;
    std::error_code openFailure_;
};

} // namespace zyg
