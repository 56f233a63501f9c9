// The sheet widget: lines appended, read back whole, cleared and replaced; and
// the fixed blocks of the sheet writer, character for character.
#include "calculette.h"
#include "sheet_view.h"
#include "sheet_writer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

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
    sheet.setWholeText(QStringLiteral("a\r\nb\rc\nd\r\n\r\n"));
    EXPECT_EQ(sheet.lines(), (QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                          QStringLiteral("c"), QStringLiteral("d"), QString()}));
    sheet.setWholeText(QStringLiteral("last line without its end"));
    sheet.appendLine(QStringLiteral("next"));
    EXPECT_EQ(sheet.lines(),
              (QStringList{QStringLiteral("last line without its end"), QStringLiteral("next")}));
}

TEST(SheetWriter, FixedBlocksCharacterForCharacter) {
    using zyg::SheetWriter;
    EXPECT_EQ(SheetWriter::separatorLine, QString(36, u'-') + u' ');
    EXPECT_EQ(SheetWriter::separatorLine.size(), 37);
    EXPECT_EQ(SheetWriter::zeroResultBlock(),
              (QStringList{SheetWriter::separatorLine, QStringLiteral("EGAL   = ZERO")}));

    const QStringList reset = SheetWriter::resetBlock();
    ASSERT_EQ(reset.size(), 5);
    EXPECT_EQ(reset[0], QString());
    EXPECT_EQ(reset[1], QString(52, u'-'));
    EXPECT_EQ(reset[2], QStringLiteral("                   REMISE A ZERO                    "));
    EXPECT_EQ(reset[2].size(), 52);
    EXPECT_EQ(reset[3], QString(52, u'-'));
    EXPECT_EQ(reset[4], QString());

    const QStringList error = SheetWriter::errorBlock();
    ASSERT_EQ(error.size(), 5);
    EXPECT_EQ(error[2], QStringLiteral("           REMISE A ZERO CAUSE PAR UNE ERREUR       "));
    EXPECT_EQ(error[2].size(), 52);
    EXPECT_EQ(error[1], QString(52, u'-'));
}

TEST(SheetWriter, FunctionPrefixes) {
    using zyg::SheetWriter;
    EXPECT_EQ(SheetWriter::functionPrefix(1), QStringLiteral("Conversion en Euro... "));
    EXPECT_EQ(SheetWriter::functionPrefix(2), QStringLiteral("Conversion en Franc... "));
    EXPECT_EQ(SheetWriter::functionPrefix(3), QStringLiteral("racine... "));
    EXPECT_EQ(SheetWriter::functionPrefix(4), QStringLiteral("carré... "));
    EXPECT_EQ(SheetWriter::functionPrefix(5), QString());
    EXPECT_EQ(SheetWriter::functionPrefix(0), QString());
}

} // namespace

namespace {

class SheetWriterStep : public ::testing::Test {
protected:
    void SetUp() override {
        calc.initialise();
        calc.chainStart = true;
    }

    QStringList appended() const { return sheet.lines().mid(1); }

    zyg::calculette calc;
    SheetView sheet;
};

TEST_F(SheetWriterStep, FirstCallOfAChainWithoutFirstOperandOnlyEndsTheChainStart) {
    calc.tapeValue1 = 0.0;
    calc.tapeValue2 = 0.0;
    zyg::SheetWriter::write(calc, sheet, '+', 0);
    EXPECT_TRUE(appended().isEmpty());
    EXPECT_FALSE(calc.chainStart);
}

TEST_F(SheetWriterStep, FunctionLineTakesThePlaceOfTheFirstOperand) {
    calc.setOperandValue(1, 3.0);
    zyg::SheetWriter::write(calc, sheet, ' ', 3);
    EXPECT_EQ(appended(), QStringList{QStringLiteral("racine... 3")});
    EXPECT_EQ(calc.tapeValue1, 3.0);
}

TEST_F(SheetWriterStep, PiAndNoFunctionWriteNothingButTakeTheActiveValue) {
    calc.setOperandValue(1, 3.25);
    zyg::SheetWriter::write(calc, sheet, ' ', 5);
    zyg::SheetWriter::write(calc, sheet, ' ', 0);
    EXPECT_TRUE(appended().isEmpty());
    EXPECT_EQ(calc.tapeValue1, 3.25);
}

TEST_F(SheetWriterStep, EqualsWritesTheResultBlockAndNoOperatorLine) {
    calc.chainStart = false;
    calc.tapeValue2 = 7.0;
    calc.setOperandValue(1, 5.0);
    zyg::SheetWriter::write(calc, sheet, '=', 0);
    EXPECT_EQ(appended(),
              (QStringList{zyg::SheetWriter::separatorLine, QStringLiteral("EGAL   = 5")}));
}

TEST_F(SheetWriterStep, OperatorLineKeepsTheSignAndSkipsAZeroOperand) {
    calc.tapeValue1 = -12.0;
    calc.tapeValue2 = -3.0;
    zyg::SheetWriter::write(calc, sheet, '-', 0);
    calc.tapeValue2 = 0.0;
    zyg::SheetWriter::write(calc, sheet, '*', 0);
    EXPECT_EQ(appended(), (QStringList{QStringLiteral(" -12"), QStringLiteral("- -3")}));
}

TEST_F(SheetWriterStep, NumbersFollowTheMaskOfTheMoment) {
    calc.chainStart = false;
    calc.tapeValue2 = 2.125;
    zyg::SheetWriter::write(calc, sheet, '+', 0);
    calc.setDecimals(0);
    zyg::SheetWriter::write(calc, sheet, '+', 0);
    calc.setDecimals(4);
    zyg::SheetWriter::write(calc, sheet, '+', 0);
    EXPECT_EQ(appended(), (QStringList{QStringLiteral("+ 2,13"), QStringLiteral("+ 2"),
                                       QStringLiteral("+ 2,125")}));
}

} // namespace
