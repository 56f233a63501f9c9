// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet widget: lines appended, read back whole, cleared and replaced.
#include "sheet_view.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

// A new sheet holds the heading as its only line and starts read-only.
TEST(SheetView, StartsWithTheHeadingAlone) {
    zyg::SheetView sheet;
    EXPECT_EQ(sheet.lines(), QStringList{QStringLiteral("-FEUILLE DE CALCUL-")});
    EXPECT_TRUE(sheet.isReadOnly());
}

TEST(SheetView, AppendedLinesKeepTheirBlanksAndEmptyLines) {
    zyg::SheetView sheet;
    sheet.appendLine(QStringLiteral(" 12"));
    sheet.appendLine(QString());
    sheet.appendLine(QStringLiteral("------------------------------------ "));
    sheet.appendLine(QString());
    // Five lines: the heading plus the four appended ones, with the empty strings and the trailing
    // blank each kept as a line of their own.
    EXPECT_EQ(sheet.lineCount(), 5);
    EXPECT_EQ(sheet.lines(),
              (QStringList{QStringLiteral("-FEUILLE DE CALCUL-"), QStringLiteral(" 12"), QString(),
                           QStringLiteral("------------------------------------ "), QString()}));
}

TEST(SheetView, AppendingPutsTheCaretAfterTheNewLine) {
    zyg::SheetView sheet;
    sheet.appendLine(QStringLiteral("+ 3"));
    // The caret sits at the end of the document and its block is the new line, so no empty block
    // is left after it.
    EXPECT_TRUE(sheet.textCursor().atEnd());
    EXPECT_EQ(sheet.textCursor().block().text(), QStringLiteral("+ 3"));
}

TEST(SheetView, AnEmptiedSheetTakesTheNextLineAsItsFirst) {
    zyg::SheetView sheet;
    sheet.setReadOnly(false);
    sheet.selectAll();
    sheet.textCursor().removeSelectedText();
    // An emptied sheet counts no lines rather than one empty line, so the next append takes the
    // first line instead of following an empty one.
    EXPECT_EQ(sheet.lineCount(), 0);
    sheet.appendLine(QStringLiteral(" 5"));
    EXPECT_EQ(sheet.lines(), QStringList{QStringLiteral(" 5")});
}

TEST(SheetView, ClearingLeavesTheHeading) {
    zyg::SheetView sheet;
    for (int i = 0; i < 10; ++i) {
        sheet.appendLine(QString::number(i));
    }
    sheet.clearToHeading();
    EXPECT_EQ(sheet.lines(), QStringList{QStringLiteral("-FEUILLE DE CALCUL-")});
}

TEST(SheetView, WholeTextSplitsAtEveryKindOfLineEnd) {
    zyg::SheetView sheet;
    // CRLF, a lone CR and a lone LF each end a line; the trailing "\r\n\r\n" ends "d" and then one
    // empty line, so five lines come back, not six.
    sheet.setWholeText(QStringLiteral("a\r\nb\rc\nd\r\n\r\n"));
    EXPECT_EQ(sheet.lines(), (QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                          QStringLiteral("c"), QStringLiteral("d"), QString()}));
    sheet.setWholeText(QStringLiteral("last line without its end"));
    // After a text with no final line end, the append still starts a line of its own instead of
    // joining the last one.
    sheet.appendLine(QStringLiteral("next"));
    EXPECT_EQ(sheet.lines(),
              (QStringList{QStringLiteral("last line without its end"), QStringLiteral("next")}));
}

// Erased lines come back in front of those written since, the new heading
// left out, every character as it was (a no-break space, a NUL).
TEST(SheetView, ErasedLinesComeBackBeforeTheLinesWrittenSince) {
    zyg::SheetView sheet;
    const QString odd = QStringLiteral("a\u00A0b") + QChar(0) + QStringLiteral("c ");
    sheet.appendLine(odd);
    sheet.appendLine(QString());
    // The spy records each emission of erasedLinesKept with its bool argument.
    QSignalSpy kept(&sheet, &zyg::SheetView::erasedLinesKept);
    sheet.clearToHeading();
    EXPECT_TRUE(sheet.hasErasedLines());
    sheet.appendLine(QStringLiteral("+ 4"));
    sheet.restoreErasedLines();
    // The kept heading, the odd line and the empty line come back in front of "+ 4", and the
    // heading written by the clear is dropped, leaving one heading.
    EXPECT_EQ(sheet.lines(),
              (QStringList{zyg::SheetView::heading, odd, QString(), QStringLiteral("+ 4")}));
    EXPECT_FALSE(sheet.hasErasedLines());
    // Two emissions: true when clearToHeading keeps lines, false when restoring empties the store.
    EXPECT_EQ(kept.count(), 2);
    EXPECT_EQ(kept.at(0).at(0).toBool(), true);
    EXPECT_EQ(kept.at(1).at(0).toBool(), false);

    sheet.restoreErasedLines(); // nothing left to put back
    // The second restore leaves the four lines as they were.
    EXPECT_EQ(sheet.lineCount(), 4);
}

// The heading goes only when it is still the first line; an erased sheet
// that had no line adds none, one that had one empty line gives it back.
TEST(SheetView, RestoringKeepsEveryLineThatIsNoNewHeading) {
    zyg::SheetView sheet;
    sheet.setReadOnly(false);
    sheet.selectAll();
    sheet.textCursor().removeSelectedText();
    // The sheet had no lines when cleared, so nothing is kept to come back.
    sheet.clearToHeading();
    sheet.appendLine(QString());
    sheet.appendLine(QStringLiteral("x"));
    sheet.restoreErasedLines();
    // Only the new heading goes: the empty line and "x" stay.
    EXPECT_EQ(sheet.lines(), (QStringList{QString(), QStringLiteral("x")}));

    sheet.clearToHeading();
    sheet.selectAll();
    // With the heading written over, the first line is no heading and is kept, with the restored
    // lines put before it.
    sheet.textCursor().insertText(QStringLiteral("written over the heading"));
    sheet.restoreErasedLines();
    EXPECT_EQ(sheet.lines(), (QStringList{QString(), QStringLiteral("x"),
                                          QStringLiteral("written over the heading")}));

    sheet.setLines({QString()});
    sheet.clearToHeading();
    // The one empty line kept by the clear comes back in place of the heading.
    sheet.restoreErasedLines();
    EXPECT_EQ(sheet.lines(), QStringList{QString()});
    sheet.clearToHeading();
    sheet.appendLine(QStringLiteral("y"));
    sheet.restoreErasedLines();
    EXPECT_EQ(sheet.lines(), (QStringList{QString(), QStringLiteral("y")}));
}

TEST(SheetView, ReplacingTheSheetForgetsTheErasedLines) {
    zyg::SheetView sheet;
    sheet.clearToHeading();
    // Loading a whole text drops the lines kept by the clear, and the final "\r\n" adds no empty
    // line.
    sheet.setWholeText(QStringLiteral("loaded\r\n"));
    EXPECT_FALSE(sheet.hasErasedLines());
    sheet.restoreErasedLines();
    EXPECT_EQ(sheet.lines(), QStringList{QStringLiteral("loaded")});
}

} // namespace
