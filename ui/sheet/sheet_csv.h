// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet as a file for a spreadsheet: UTF-8 with a byte-order mark, ";"
// between fields, CR LF after each row, a header row, then one row a sheet
// line: its number on the sheet from 1, its kind in French words, its
// operator or function, its number with a decimal comma and no grouping, and
// its text as shown. A field with ";", a quote or a line end is quoted, its
// quotes doubled.
#pragma once

#include "engine/line_kind.h"
#include "ui/sheet/export_outcome.h"

#include <QString>
#include <string_view>

class QIODevice;
class QTextDocument;

namespace zyg {

inline constexpr std::string_view csvHeader = "ligne;genre;opération;montant;texte";

// The words of a kind in the file's second column.
std::string_view csvKindWords(sheet::LineKind kind);

// Writes the whole file; false once a write fails.
bool writeSheetCsv(const QTextDocument& sheet, QIODevice& out);

// Writes the file under path as a save writes its files: beside that name,
// every write checked, the name taken only once the file is complete.
ExportOutcome exportSheetToCsv(const QTextDocument& sheet, const QString& path);

} // namespace zyg
