// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_csv.h"

#include "ui/sheet/file_output.h"
#include "ui/sheet/save_targets.h"
#include "ui/sheet/sheet_text.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>
#include <charconv>
#include <string>

namespace zyg {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view rowEnd = "\r\n";
// Rows gather in a buffer of about this size before each write.
constexpr std::size_t writeSize = 256 * 1024;

bool needsQuotes(std::string_view field) {
    for (const char ch : field) {
        if (ch == ';' || ch == '"' || ch == '\r' || ch == '\n') {
            return true;
        }
    }
    return false;
}

void appendField(std::string& row, std::string_view field) {
    if (!needsQuotes(field)) {
        row += field;
        return;
    }
    row += '"';
    for (const char ch : field) {
        if (ch == '"') {
            row += '"';
        }
        row += ch;
    }
    row += '"';
}

void appendRow(std::string& out, int lineNumber, std::string_view text) {
    const sheet::LineReading reading = sheet::readLine(text);
    char number[16];
    const auto written = std::to_chars(number, number + sizeof number, lineNumber);
    out.append(number, written.ptr);
    out += ';';
    out += csvKindWords(reading.kind);
    out += ';';
    appendField(out, reading.operation);
    out += ';';
    out += reading.amount;
    out += ';';
    appendField(out, text);
    out += rowEnd;
}

// The line that starts at at and ends before the next U+2029 or at the
// text's end, in UTF-8 in buffer, which keeps its room from one line to the
// next; returns where the line ends. An ASCII line is narrowed as it is
// read, at a fraction of the general encoder's cost.
qsizetype readUtf8Line(QStringView text, qsizetype at, std::string& buffer) {
    buffer.clear();
    qsizetype end = at;
    bool ascii = true;
    for (; end < text.size(); ++end) {
        const char16_t code = text[end].unicode();
        if (code == QChar::ParagraphSeparator) {
            break;
        }
        ascii = ascii && code < 0x80;
        buffer += static_cast<char>(code);
    }
    if (!ascii) {
        const QByteArray bytes = text.sliced(at, end - at).toUtf8();
        buffer.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return end;
}

bool flush(QIODevice& out, std::string& rows) {
    const bool written = writeAll(out, rows.data(), static_cast<qint64>(rows.size()));
    rows.clear();
    return written;
}

} // namespace

std::string_view csvKindWords(sheet::LineKind kind) {
    switch (kind) {
    case sheet::LineKind::Heading:
        return "en-tête";
    case sheet::LineKind::FirstOperand:
        return "premier nombre";
    case sheet::LineKind::Operator:
        return "opération";
    case sheet::LineKind::Result:
        return "résultat";
    case sheet::LineKind::Function:
        return "fonction";
    case sheet::LineKind::Vat:
        return "TVA";
    case sheet::LineKind::Reset:
        return "remise à zéro";
    case sheet::LineKind::Error:
        return "erreur";
    case sheet::LineKind::Separator:
        return "séparateur";
    case sheet::LineKind::Typed:
        break;
    }
    return "texte";
}

// One copy of the text, its lines apart at U+2029 as the document holds
// them, each line read into one buffer for its kind and its text.
bool writeSheetCsv(const QTextDocument& sheet, QIODevice& out) {
    std::string rows;
    rows.reserve(writeSize + 4096);
    rows += byteOrderMark;
    rows += csvHeader;
    rows += rowEnd;
    if (!isEmptySheet(sheet)) {
        const QString text = sheet.toRawText();
        std::string line;
        int lineNumber = 0;
        for (qsizetype at = 0; at <= text.size();) {
            const qsizetype end = readUtf8Line(text, at, line);
            appendRow(rows, ++lineNumber, line);
            if (rows.size() >= writeSize && !flush(out, rows)) {
                return false;
            }
            at = end + 1;
        }
    }
    return flush(out, rows);
}

ExportOutcome exportSheetToCsv(const QTextDocument& sheet, const QString& path) {
    const SaveTarget target = saveTargetOf(path);
    if (const std::optional<ExportOutcome> refused = exportRefusalOf(target, path)) {
        return *refused;
    }
    // The rows are gathered here already: the file itself is unbuffered, so
    // that every write is checked as it is made.
    QSaveFile file(QFileInfo(target.path).filePath());
    const SystemCause cause;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return exportCreationRefusal(cause.code());
    }
    if (!writeSheetCsv(sheet, file)) {
        file.cancelWriting();
        return ExportOutcome::WriteFailed;
    }
    return file.commit() ? ExportOutcome::Exported : ExportOutcome::WriteFailed;
}

} // namespace zyg
