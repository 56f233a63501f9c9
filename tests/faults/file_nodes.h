// SPDX-License-Identifier: GPL-3.0-or-later
// Nodes that are no regular file, made in a test's own folder for the saves
// and exports to refuse, and what a name is on disk.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace faults {

inline QByteArray nativeName(const QString& path) {
    return QFile::encodeName(path);
}

inline bool makeFifo(const QString& path) {
    return ::mkfifo(nativeName(path).constData(), 0644) == 0;
}

// A copy of /dev/null's node (root only): a device that nothing may replace.
inline bool makeNullDevice(const QString& path) {
    return ::mknod(nativeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

inline bool makeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = nativeName(path);
    if (fd < 0 || static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

inline bool makeFolder(const QString& path) {
    return QDir().mkdir(path);
}

// What a name is on disk, its links shown.
inline QString kindOf(const QString& path) {
    const QFileInfo info(path);
    QString kind =
        info.isSymLink() ? QStringLiteral("link to ") + info.symLinkTarget() + u' ' : QString();
    struct stat status {};
    if (::stat(nativeName(path).constData(), &status) != 0) {
        return kind + QStringLiteral("nothing");
    }
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return kind + QStringLiteral("file");
    case S_IFDIR:
        return kind + QStringLiteral("folder");
    case S_IFIFO:
        return kind + QStringLiteral("FIFO");
    case S_IFSOCK:
        return kind + QStringLiteral("socket");
    case S_IFCHR:
        return kind + QStringLiteral("device");
    default:
        return kind + QStringLiteral("other");
    }
}

} // namespace faults
