// The sheet widget: lines appended, read back whole, cleared and replaced.
#include "sheet_view.h"

#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

// A new sheet holds a single line, the heading, and is read-only.
TEST(SheetView, StartsWithTheHeadingAlone) {
    SheetView sheet;
    EXPECT_EQ(sheet.lines(), QStringList{QStringLiteral("-FEUILLE DE CALCUL-")});
    EXPECT_TRUE(sheet.isReadOnly());
}

TEST(SheetView, AppendedLinesKeepTheirBlanksAndEmptyLines) {
    SheetView sheet;
    sheet.appendLine(QStringLiteral(" 12"));
    sheet.appendLine(QString());
    sheet.appendLine(QStringLiteral("------------------------------------ "));
    sheet.appendLine(QString());
    // Five lines are the heading plus the four appended ones; the trailing blank and both empty
    // lines survive.
    EXPECT_EQ(sheet.lineCount(), 5);
    EXPECT_EQ(sheet.lines(),
              (QStringList{QStringLiteral("-FEUILLE DE CALCUL-"), QStringLiteral(" 12"), QString(),
                           QStringLiteral("------------------------------------ "), QString()}));
}

TEST(SheetView, AppendingPutsTheCaretAfterTheNewLine) {
    SheetView sheet;
    sheet.appendLine(QStringLiteral("+ 3"));
    EXPECT_TRUE(sheet.textCursor().atEnd());
    EXPECT_EQ(sheet.textCursor().block().text(), QStringLiteral("+ 3"));
}

// Removing all text leaves zero lines rather than one empty line, so the next appended line
// becomes the first instead of following an empty one.
TEST(SheetView, AnEmptiedSheetTakesTheNextLineAsItsFirst) {
    SheetView sheet;
    sheet.setReadOnly(false);
    sheet.selectAll();
    sheet.textCursor().removeSelectedText();
    EXPECT_EQ(sheet.lineCount(), 0);
    sheet.appendLine(QStringLiteral(" 5"));
    EXPECT_EQ(sheet.lines(), QStringList{QStringLiteral(" 5")});
}

TEST(SheetView, ClearingLeavesTheHeading) {
    SheetView sheet;
    for (int i = 0; i < 10; ++i) {
        sheet.appendLine(QString::number(i));
    }
    sheet.clearToHeading();
    EXPECT_EQ(sheet.lines(), QStringList{QStringLiteral("-FEUILLE DE CALCUL-")});
}

TEST(SheetView, WholeTextSplitsAtEveryKindOfLineEnd) {
    SheetView sheet;
    // "\r\n", "\r" and "\n" each end one line. The closing "\r\n\r\n" yields "d" and one empty
    // line, so a final line end adds no further line.
    sheet.setWholeText(QStringLiteral("a\r\nb\rc\nd\r\n\r\n"));
    EXPECT_EQ(sheet.lines(), (QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                          QStringLiteral("c"), QStringLiteral("d"), QString()}));
    // A text without a closing line end still lets the next append start its own line rather than
    // joining the last one.
    sheet.setWholeText(QStringLiteral("last line without its end"));
    sheet.appendLine(QStringLiteral("next"));
    EXPECT_EQ(sheet.lines(),
              (QStringList{QStringLiteral("last line without its end"), QStringLiteral("next")}));
}

} // namespace
