// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_files.h"

#include "engine/errors.h"
#include "ui/sheet/file_output.h"
#include "ui/sheet/save_targets.h"
#include "ui/sheet/sheet_text.h"
#include "ui/sheet/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QSaveFile>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

namespace zyg {

namespace fs = std::filesystem;

namespace {

const QString stateSuffix = QStringLiteral("1.zy");
const QString stateOfSheetSuffix = QStringLiteral(".zyg1.zy");
const QString sheetSuffix = QStringLiteral(".zyg");

// Input/output error numbers of the state file.
constexpr FileFault pathNotFound = FileFault::BadName;
constexpr FileFault accessDenied = FileFault::AccessDenied;
constexpr FileFault readBeyondEnd = FileFault::ReadBeyondEnd;
constexpr FileFault diskFull = FileFault::DiskFull;

using Kind = SheetFileError::Kind;

SheetFileError missing() {
    return {Kind::Missing, QString()};
}

SheetFileError inOutError(FileFault fault) {
    return {Kind::General, QString::fromStdString(FileError::textFor(fault))};
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

SheetFileError cannotCreate(const QString& path, const QString& reason) {
    return {Kind::General,
            QStringLiteral("Impossible de créer le fichier \"%1\". %2").arg(shown(path), reason)};
}

QString grouped(qint64 number) {
    return QLocale(QLocale::French, QLocale::France).toString(number);
}

// ---- Loading

SheetFileError tooLarge(const QString& path) {
    return {Kind::General,
            QStringLiteral("Fichier \"%1\" trop grand pour la feuille de calcul : plus de %2 Mo")
                .arg(shown(path), grouped(largestSheetFile / (1024 * 1024)))};
}

SheetFileError tooManyLines(const QString& path) {
    return {Kind::General,
            QStringLiteral("Fichier \"%1\" trop long pour la feuille de calcul : plus de %2 lignes")
                .arg(shown(path), grouped(mostSheetLines))};
}

SheetFileError lineTooLong(const QString& path) {
    return {Kind::General, QStringLiteral("Fichier \"%1\" illisible par la feuille de calcul : "
                                          "une ligne de plus de %2 caractères")
                               .arg(shown(path), grouped(longestSheetLine))};
}

SheetFileError outOfMemory(const QString& path) {
    return {Kind::General,
            QStringLiteral("Fichier \"%1\" non chargé : mémoire insuffisante").arg(shown(path))};
}

// Only a regular file is opened (symbolic links followed): opening a FIFO
// waits for a writer, and a device may never end. A folder is no file to
// read either, whatever the system lets open.
bool openRegularFile(QFile& file) {
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly) &&
           !file.isSequential();
}

// The whole file, or its first limit + 1 bytes when it holds more: a size
// that the system gives may be wrong for files it makes up as they are read.
// The array grows as Qt grows arrays (resize rounds up): a block of a large
// file's exact size would, once freed, have the allocator keep what the text
// area frees while it takes the text (45 MiB more after a load of 1 000 000
// lines, until the allocator trims its heap).
std::optional<QByteArray> readAtMost(QFile& file, qint64 limit) {
    QByteArray bytes;
    bytes.resize(std::min(file.size(), limit));
    qint64 got = 0;
    for (;;) {
        char more = 0;
        const bool full = got == bytes.size();
        if (full && got > limit) {
            break;
        }
        // Once full, whether the file ends where its size said.
        const qint64 read =
            full ? file.read(&more, 1) : file.read(bytes.data() + got, bytes.size() - got);
        if (read < 0) {
            return std::nullopt;
        }
        if (read == 0) {
            break;
        }
        if (full) {
            bytes.resize(std::min(2 * got + 1, limit + 1));
            bytes[got] = more;
        }
        got += read;
    }
    bytes.truncate(got);
    return bytes;
}

QByteArray readSheetBytes(const QString& path) {
    QFile sheet(path);
    if (!openRegularFile(sheet)) {
        throw missing();
    }
    if (sheet.size() > largestSheetFile) {
        throw tooLarge(path);
    }
    std::optional<QByteArray> bytes = readAtMost(sheet, largestSheetFile);
    if (!bytes) {
        throw missing();
    }
    if (bytes->size() > largestSheetFile) {
        throw tooLarge(path);
    }
    return *std::move(bytes);
}

SheetShape checkedShape(const QString& path, QByteArrayView bytes) {
    const SheetShape shape = shapeOf(bytes);
    if (shape.lines > mostSheetLines) {
        throw tooManyLines(path);
    }
    if (shape.longestLine > longestSheetLine) {
        throw lineTooLong(path);
    }
    return shape;
}

// Whether this many bytes can be had now. The block is written to, so that
// the compiler keeps it, and given back at once.
bool roomFor(std::size_t bytes) {
    if (bytes == 0) {
        return true;
    }
    const std::unique_ptr<char[]> room(new (std::nothrow) char[bytes]);
    if (!room) {
        return false;
    }
    static_cast<volatile char*>(room.get())[bytes - 1] = 0;
    return true;
}

StateRecord readStateRecord(QFile& stateFile) {
    StateRecordBytes bytes{};
    const qint64 got =
        stateFile.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (got < 0) {
        throw inOutError(accessDenied);
    }
    const std::optional<StateRecord> record =
        recordOfStateFile(std::span(bytes).first(static_cast<std::size_t>(got)));
    if (!record) {
        throw inOutError(readBeyondEnd);
    }
    if (checkStateRecord(*record) != RecordFault::Usable) {
        throw SheetFileError(Kind::Damaged, QString());
    }
    return *record;
}

// ---- Saving

// Characters encoded at a time: up to twice as many bytes go out per write.
constexpr qsizetype sliceSize = 32 * 1024;

QString reasonOf(std::error_code error) {
    return QString::fromLocal8Bit(error.message());
}

// The two files of the pair: the sheet file's errors name it with the
// system's reason, the state file's are input/output error numbers.
enum class Role { Sheet, State };

FileFault stateFileFault(std::error_code cause) {
    if (cause == std::errc::no_space_on_device) {
        return diskFull;
    }
    if (cause == std::errc::filename_too_long || cause == std::errc::no_such_file_or_directory ||
        cause == std::errc::not_a_directory) {
        return pathNotFound;
    }
    return accessDenied;
}

SheetFileError systemFailure(Role role, const QString& name, std::error_code cause) {
    return role == Role::Sheet ? cannotCreate(name, reasonOf(cause))
                               : inOutError(stateFileFault(cause));
}

// Writes only to regular files or new names: a save replaces the file that
// a name leads to, and a folder, device, FIFO or socket is no such file.
SaveTarget checkedTarget(const QString& name, Role role) {
    const SaveTarget target = saveTargetOf(name);
    switch (target.fault) {
    case SaveTarget::Fault::None:
        return target;
    case SaveTarget::Fault::Folder:
    case SaveTarget::Fault::NotAFile:
        throw cannotCreate(name, faultReason(target.fault));
    case SaveTarget::Fault::SystemError:
        break;
    }
    throw systemFailure(role, name, target.error);
}

void openForWriting(QSaveFile& file, Role role, const QString& name) {
    // Unbuffered: the lines go out in chunks of their own, and a write that
    // falls short is retried at once, which gives the system's reason.
    const SystemCause cause;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return;
    }
    if (role == Role::Sheet) {
        throw cannotCreate(name, file.errorString());
    }
    if (const std::error_code code = cause.code()) {
        throw inOutError(stateFileFault(code));
    }
    throw inOutError(QFileInfo(name).absoluteDir().exists() ? accessDenied : pathNotFound);
}

// A failed write is a full disk, unless the system refused access.
FileFault writeFault(const QFileDevice& file) {
    const QFileDevice::FileError error = file.error();
    return error == QFileDevice::ResourceError || error == QFileDevice::WriteError ? diskFull
                                                                                   : accessDenied;
}

// A new file beside its target, under a hidden name of its own until the
// pair's renames; it goes when this does, unless it took the target's name.
class NewFile {
public:
    NewFile(const SaveTarget& target, Role role, const QString& name) : role_(role), name_(name) {
        std::error_code error;
        path_ = freeNameBeside(target.path, error);
        if (error) {
            throw systemFailure(role, name, error);
        }
        file_.setFileName(QFileInfo(path_).filePath());
        openForWriting(file_, role, name);
        if (target.exists) {
            file_.setPermissions(QFileInfo(target.path).permissions());
        }
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        std::error_code error;
        fs::remove(path_, error);
    }

    QSaveFile& file() { return file_; }
    const fs::path& path() const { return path_; }

    // Synced and named: complete on the disk before any name of the pair
    // changes.
    void commit(FileSteps& steps) {
        const SystemCause cause;
        if (steps.commit(file_)) {
            return;
        }
        if (role_ == Role::Sheet) {
            throw cannotCreate(name_, file_.errorString());
        }
        const std::error_code code = cause.code();
        throw code ? systemFailure(role_, name_, code) : inOutError(writeFault(file_));
    }

private:
    Role role_;
    QString name_;
    fs::path path_;
    QSaveFile file_;
};

// Both files are complete before either takes its name: both are replaced,
// or neither.
void commitPair(const SheetFilePair& pair, const SaveTarget& sheetTarget,
                const SaveTarget& stateTarget, NewFile& sheetFile, NewFile& stateFile,
                FileSteps& steps) {
    sheetFile.commit(steps);
    stateFile.commit(steps);
    std::error_code error;
    switch (
        replacePair(sheetTarget, stateTarget, sheetFile.path(), stateFile.path(), steps, error)) {
    case PairReplacement::Done:
        return;
    case PairReplacement::OldSheetNotHeld:
    case PairReplacement::SheetRefused:
        throw cannotCreate(pair.sheetPath, reasonOf(error));
    case PairReplacement::StateRefused:
        break;
    }
    throw error ? systemFailure(Role::State, pair.statePath, error) : inOutError(accessDenied);
}

} // namespace

SheetFileError::SheetFileError(Kind kind, const QString& text)
    : std::runtime_error(text.toStdString()), kind_(kind) {}

QString SheetFileError::text() const {
    return QString::fromStdString(what());
}

qint64 sheetFileSize(const QTextDocument& sheet) {
    if (isEmptySheet(sheet)) {
        return 0;
    }
    // The document counts one separator after every line, the last included.
    return sheet.characterCount() + sheet.blockCount();
}

QString sheetFullText() {
    return QStringLiteral("La feuille de calcul est pleine (%1 lignes ou %2 Mo au plus) : "
                          "les lignes suivantes n'y sont pas écrites.\r"
                          "Sauvegardez la feuille, puis effacez-la pour continuer.")
        .arg(grouped(mostSheetLines), grouped(largestSheetFile / (1024 * 1024)));
}

SheetFilePair pairToSave(const QString& chosen) {
    return {chosen, chosen + stateSuffix};
}

SheetFilePair pairToLoad(const QString& chosen) {
    if (chosen.endsWith(stateOfSheetSuffix, Qt::CaseSensitive)) {
        return {chosen.chopped(stateOfSheetSuffix.size()) + sheetSuffix, chosen};
    }
    return pairToSave(chosen);
}

LoadedSheet readSheetPair(const SheetFilePair& pair) {
    try {
        QFile stateFile(pair.statePath);
        if (!openRegularFile(stateFile)) {
            throw missing();
        }
        const QByteArray bytes = readSheetBytes(pair.sheetPath);
        const SheetShape shape = checkedShape(pair.sheetPath, bytes);
        LoadedSheet loaded;
        loaded.state = readStateRecord(stateFile);
        loaded.text = fromWindows1252(bytes);
        if (!roomFor(memoryToShow(shape, loaded.text.size()))) {
            throw outOfMemory(pair.sheetPath);
        }
        return loaded;
    } catch (const std::bad_alloc&) {
        throw outOfMemory(pair.sheetPath);
    }
}

bool writeSheetLines(const QTextDocument& sheet, QIODevice& out) {
    if (isEmptySheet(sheet)) {
        return true;
    }
    // One copy of the text, blocks separated by U+2029, is encoded in slices
    // in one pass, line ends included; reading the blocks one by one, or
    // encoding line by line, costs several times as much.
    const QString text = sheet.toRawText();
    QByteArray chunk(2 * sliceSize + 2, Qt::Uninitialized);
    for (qsizetype at = 0; at < text.size();) {
        qsizetype size = std::min(sliceSize, text.size() - at);
        // A character outside the 16-bit range is not cut in two.
        if (at + size < text.size() && text.at(at + size - 1).isHighSurrogate()) {
            --size;
        }
        const char* end = encodeWindows1252Lines(QStringView(text).sliced(at, size), chunk.data());
        if (!writeAll(out, chunk.constData(), end - chunk.constData())) {
            return false;
        }
        at += size;
    }
    return writeAll(out, "\r\n", 2);
}

void writeSheetPair(const SheetFilePair& pair, const QTextDocument& sheet, const StateRecord& state,
                    FileSteps& steps) {
    const SaveTarget sheetTarget = checkedTarget(pair.sheetPath, Role::Sheet);
    const SaveTarget stateTarget = checkedTarget(pair.statePath, Role::State);
    if (sameFile(sheetTarget, stateTarget)) {
        throw cannotCreate(pair.statePath,
                           QStringLiteral("Ce nom et \"%1\" désignent le même fichier")
                               .arg(shown(pair.sheetPath)));
    }
    NewFile sheetFile(sheetTarget, Role::Sheet, pair.sheetPath);
    NewFile stateFile(stateTarget, Role::State, pair.statePath);
    if (!writeSheetLines(sheet, sheetFile.file())) {
        throw cannotCreate(pair.sheetPath, sheetFile.file().errorString());
    }
    const StateRecordBytes bytes = packStateRecord(state);
    if (!writeAll(stateFile.file(), reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qint64>(bytes.size()))) {
        throw inOutError(writeFault(stateFile.file()));
    }
    commitPair(pair, sheetTarget, stateTarget, sheetFile, stateFile, steps);
}

} // namespace zyg
