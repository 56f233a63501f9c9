// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/file_output.h"

#include "ui/sheet/save_targets.h"

#include <QFileInfo>

namespace zyg {

namespace {

// Bytes held before they go to the file. The file itself is unbuffered: a
// buffered one writes its last bytes when it is closed, where a failure goes
// unreported and the file takes its name all the same.
constexpr qsizetype heldMost = 256 * 1024;

} // namespace

bool writeAll(QIODevice& out, const char* data, qint64 size) {
    while (size > 0) {
        const qint64 written = out.write(data, size);
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

FileOutput::FileOutput(const std::filesystem::path& target) : file_(QFileInfo(target).filePath()) {}

// Without a commit the new file goes with file_, and the name keeps its file.
FileOutput::~FileOutput() {
    if (isOpen()) {
        QIODevice::close();
    }
}

bool FileOutput::openForWriting() {
    const SystemCause cause;
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        openFailure_ = cause.code();
        return false;
    }
    held_.reserve(heldMost);
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 FileOutput::readData(char*, qint64) {
    return -1;
}

qint64 FileOutput::writeData(const char* data, qint64 size) {
    if (failed_) {
        return -1;
    }
    held_.append(data, size);
    if (held_.size() >= heldMost && !writeHeld()) {
        return -1;
    }
    return size;
}

bool FileOutput::writeHeld() {
    failed_ = failed_ || !writeAll(file_, held_.constData(), held_.size());
    held_.resize(0);
    return !failed_;
}

bool FileOutput::commit() {
    if (!isOpen()) {
        return false;
    }
    QIODevice::close();
    if (!writeHeld()) {
        file_.cancelWriting();
        return false;
    }
    return file_.commit();
}

} // namespace zyg
