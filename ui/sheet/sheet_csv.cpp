// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_csv.h"

#include "ui/sheet/file_output.h"
#include "ui/sheet/save_targets.h"
#include "ui/sheet/sheet_text.h"

#include <QTextDocument>
#include <charconv>
#include <string>

namespace zyg {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view rowEnd = "\r\n";
// U+2029 in UTF-8: the end of each line in the document's text.
constexpr std::string_view paragraphSeparator = "\xE2\x80\xA9";
// Rows gather in a buffer of about this size before each write.
constexpr std::size_t writeSize = 64 * 1024;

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

// One copy of the text, encoded at once, its lines apart at U+2029 as the
// document holds them; each line is read for its kind where it lies.
bool writeSheetCsv(const QTextDocument& sheet, QIODevice& out) {
    std::string rows;
    rows.reserve(writeSize + 4096);
    rows += byteOrderMark;
    rows += csvHeader;
    rows += rowEnd;
    if (!isEmptySheet(sheet)) {
        const QByteArray text = sheet.toRawText().toUtf8();
        const std::string_view lines(text.constData(), static_cast<std::size_t>(text.size()));
        int lineNumber = 0;
        std::size_t at = 0;
        while (true) {
            const std::size_t end = lines.find(paragraphSeparator, at);
            appendRow(rows, ++lineNumber, lines.substr(at, end - at));
            if (rows.size() >= writeSize && !flush(out, rows)) {
                return false;
            }
            if (end == std::string_view::npos) {
                break;
            }
            at = end + paragraphSeparator.size();
        }
    }
    return flush(out, rows);
}

ExportOutcome exportSheetToCsv(const QTextDocument& sheet, const QString& path) {
    const SaveTarget target = saveTargetOf(path);
    if (const std::optional<ExportOutcome> refused = exportRefusalOf(target, path)) {
        return *refused;
    }
    FileOutput file(target.path);
    if (!file.openForWriting()) {
        return ExportOutcome::CannotCreate;
    }
    if (!writeSheetCsv(sheet, file) || file.failed()) {
        return ExportOutcome::WriteFailed;
    }
    return file.commit() ? ExportOutcome::Exported : ExportOutcome::WriteFailed;
}

} // namespace zyg
