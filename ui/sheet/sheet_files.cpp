#include "sheet_files.h"

#include "errors.h"
#include "windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace zyg {

namespace {

const QString stateSuffix = QStringLiteral("1.zy");
const QString stateOfSheetSuffix = QStringLiteral(".zyg1.zy");
const QString sheetSuffix = QStringLiteral(".zyg");

// Input/output error numbers of the state file.
constexpr int pathNotFound = 3;
constexpr int accessDenied = 5;
constexpr int readBeyondEnd = 100;
constexpr int diskFull = 101;

using Kind = SheetFileError::Kind;

SheetFileError missing() {
    return {Kind::Missing, QString()};
}

SheetFileError inOutError(int code) {
    return {Kind::General, QString::fromStdString(EInOutError::textFor(code))};
}

SheetFileError cannotCreate(const QString& path, const QString& reason) {
    return {Kind::General, QStringLiteral("Impossible de créer le fichier \"%1\". %2")
                               .arg(QDir::toNativeSeparators(path), reason)};
}

// A folder is no file to read, whatever the system lets open.
bool openForReading(QFile& file) {
    return !QFileInfo(file.fileName()).isDir() && file.open(QIODevice::ReadOnly);
}

QByteArray readSheetBytes(const SheetFilePair& pair) {
    QFile sheet(pair.sheetPath);
    if (!openForReading(sheet)) {
        throw missing();
    }
    QByteArray bytes = sheet.readAll();
    if (sheet.error() != QFileDevice::NoError) {
        throw missing();
    }
    return bytes;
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

int openErrorCode(const QString& path) {
    return QFileInfo(path).absoluteDir().exists() ? accessDenied : pathNotFound;
}

// A failed write is a full disk, unless the system refused access.
int writeErrorCode(const QFileDevice& file) {
    const QFileDevice::FileError error = file.error();
    return error == QFileDevice::ResourceError || error == QFileDevice::WriteError ? diskFull
                                                                                   : accessDenied;
}

// Characters encoded at a time: up to twice as many bytes go out per write.
constexpr qsizetype sliceSize = 32 * 1024;

// A write may take part of the bytes; the next one then gives the reason.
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

bool isEmptySheet(const QTextDocument& sheet) {
    return sheet.blockCount() == 1 && sheet.firstBlock().length() <= 1;
}

} // namespace

SheetFileError::SheetFileError(Kind kind, const QString& text)
    : std::runtime_error(text.toStdString()), kind_(kind) {}

QString SheetFileError::text() const {
    return QString::fromStdString(what());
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
    QFile stateFile(pair.statePath);
    if (!openForReading(stateFile)) {
        throw missing();
    }
    const QByteArray bytes = readSheetBytes(pair);
    LoadedSheet loaded;
    loaded.state = readStateRecord(stateFile);
    loaded.text = fromWindows1252(bytes);
    return loaded;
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

void writeSheetPair(const SheetFilePair& pair, const QTextDocument& sheet,
                    const StateRecord& state) {
    // Unbuffered: the lines go out in chunks of their own, and a write that
    // falls short is retried at once, which gives the system's reason.
    constexpr QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    QSaveFile sheetFile(pair.sheetPath);
    if (!sheetFile.open(mode)) {
        throw cannotCreate(pair.sheetPath, sheetFile.errorString());
    }
    QSaveFile stateFile(pair.statePath);
    if (!stateFile.open(mode)) {
        throw inOutError(openErrorCode(pair.statePath));
    }
    if (!writeSheetLines(sheet, sheetFile)) {
        throw cannotCreate(pair.sheetPath, sheetFile.errorString());
    }
    const StateRecordBytes bytes = packStateRecord(state);
    if (!writeAll(stateFile, reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qint64>(bytes.size()))) {
        throw inOutError(writeErrorCode(stateFile));
    }
    // Both files are complete before either takes its name.
    if (!sheetFile.commit()) {
        throw cannotCreate(pair.sheetPath, sheetFile.errorString());
    }
    if (!stateFile.commit()) {
        throw inOutError(accessDenied);
    }
}

} // namespace zyg
