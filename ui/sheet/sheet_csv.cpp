// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_csv.h"

#include "ui/sheet/file_output.h"
#include "ui/sheet/save_targets.h"
#include "ui/sheet/sheet_text.h"

#include <QStringConverter>
#include <QTextDocument>
#include <charconv>
#include <string>

namespace zyg {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view rowEnd = "\r\n";
// Rows gather in a buffer of about this size before each write.
constexpr std::size_t writeSize = 64 * 1024;

bool needsQuotes(std::string_view field) {
    return field.find_first_of(";\"\r\n") != std::string_view::npos;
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

// One copy of the text, its lines apart at U+2029, each line encoded into a
// buffer that keeps its room, then read for its kind.
bool writeSheetCsv(const QTextDocument& sheet, QIODevice& out) {
    std::string rows;
    rows.reserve(writeSize + 4096);
    rows += byteOrderMark;
    rows += csvHeader;
    rows += rowEnd;
    if (!isEmptySheet(sheet)) {
        const QString text = sheet.toRawText();
        QStringEncoder encoder(QStringEncoder::Utf8);
        std::string line;
        int lineNumber = 0;
        for (const QStringView lineText :
             QStringView(text).tokenize(QChar(QChar::ParagraphSeparator))) {
            line.resize(static_cast<std::size_t>(encoder.requiredSpace(lineText.size())));
            char* end = encoder.appendToBuffer(line.data(), lineText);
            line.resize(static_cast<std::size_t>(end - line.data()));
            appendRow(rows, ++lineNumber, line);
            if (rows.size() >= writeSize && !flush(out, rows)) {
                return false;
            }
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
