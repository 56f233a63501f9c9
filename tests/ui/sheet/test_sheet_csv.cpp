// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's file for a spreadsheet, byte for byte: the byte-order mark,
// the header row, one row a line with its kind, operation and number, and
// the quoting of fields.
#include "ui/sheet/sheet_csv.h"

#include <QBuffer>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Writes a sheet built from plain text into an in-memory buffer and returns its bytes; a write
// reported as failed fails the test, but its bytes are still returned for comparison.
QByteArray csvOf(const QString& text) {
    QTextDocument sheet;
    sheet.setPlainText(text);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_TRUE(zyg::writeSheetCsv(sheet, out));
    return out.data();
}

// Every file starts this way: the UTF-8 byte-order mark, then the five column names separated by
// semicolons, ending in CRLF.
const QByteArray head = "\xEF\xBB\xBFligne;genre;op\xC3\xA9ration;montant;texte\r\n";

// Rows are numbered from 1, one per line, giving the kind, the operator, the number as written,
// then the line itself with its blanks; header and separator rows leave operator and number empty.
TEST(SheetCsv, OneRowALine) {
    EXPECT_EQ(csvOf(QStringLiteral("-FEUILLE DE CALCUL-\n 12\n+ 3,5\n"
                                   "------------------------------------ \nEGAL   = 15,5")),
              head + "1;en-t\xC3\xAAte;;;-FEUILLE DE CALCUL-\r\n"
                     "2;premier nombre;;12; 12\r\n"
                     "3;op\xC3\xA9ration;+;3,5;+ 3,5\r\n"
                     "4;s\xC3\xA9parateur;;;------------------------------------ \r\n"
                     "5;r\xC3\xA9sultat;;15,5;EGAL   = 15,5\r\n");
}

TEST(SheetCsv, EmptySheetIsTheHeaderAlone) {
    EXPECT_EQ(csvOf(QString()), head);
}

// A line typed on the sheet, and the last field its row must end with.
struct QuoteCase {
    const char* line;
    const char* field;
};

class SheetCsvQuotes : public ::testing::TestWithParam<QuoteCase> {};

// Every case is a line of kind "texte", so the row before its last field is always "1;texte;;;".
TEST_P(SheetCsvQuotes, QuoteOnlyWhatNeedsIt) {
    const QByteArray row = QByteArray("1;texte;;;") + GetParam().field + "\r\n";
    EXPECT_EQ(csvOf(QString::fromUtf8(GetParam().line)), head + row);
}

// A field is quoted only when it holds a semicolon or a double quote, and each quote inside is
// doubled, so a lone quote becomes four; accented letters pass through as UTF-8.
INSTANTIATE_TEST_SUITE_P(Fields, SheetCsvQuotes,
                         ::testing::Values(QuoteCase{"plain words", "plain words"},
                                           QuoteCase{"a;b", "\"a;b\""},
                                           QuoteCase{"dit \"oui\"", "\"dit \"\"oui\"\"\""},
                                           QuoteCase{"caf\xC3\xA9", "caf\xC3\xA9"},
                                           QuoteCase{"\"", "\"\"\"\""}));

TEST(SheetCsv, KindsHaveTheirFrenchWords) {
    using zyg::sheet::LineKind;
    EXPECT_EQ(zyg::csvKindWords(LineKind::Vat), "TVA");
    EXPECT_EQ(zyg::csvKindWords(LineKind::Reset), "remise à zéro");
    EXPECT_EQ(zyg::csvKindWords(LineKind::Error), "erreur");
    EXPECT_EQ(zyg::csvKindWords(LineKind::Function), "fonction");
    EXPECT_EQ(zyg::csvKindWords(LineKind::Typed), "texte");
}

} // namespace
