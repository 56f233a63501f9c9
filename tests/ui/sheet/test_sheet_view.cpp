// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet widget: lines appended, read back whole, cleared and replaced.
#include "ui/sheet/sheet_view.h"

#include "ui/sheet/sheet_files.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(sheet.lineCount(), 5);
    EXPECT_EQ(sheet.lines(),
              (QStringList{QStringLiteral("-FEUILLE DE CALCUL-"), QStringLiteral(" 12"), QString(),
                           QStringLiteral("------------------------------------ "), QString()}));
}

TEST(SheetView, AppendingPutsTheCaretAfterTheNewLine) {
    zyg::SheetView sheet;
    sheet.appendLine(QStringLiteral("+ 3"));
    EXPECT_TRUE(sheet.textCursor().atEnd());
    EXPECT_EQ(sheet.textCursor().block().text(), QStringLiteral("+ 3"));
}

TEST(SheetView, AnEmptiedSheetTakesTheNextLineAsItsFirst) {
    zyg::SheetView sheet;
    sheet.setReadOnly(false);
    sheet.selectAll();
    sheet.textCursor().removeSelectedText();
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
    sheet.setWholeText(QStringLiteral("a\r\nb\rc\nd\r\n\r\n"));
    EXPECT_EQ(sheet.lines(), (QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                          QStringLiteral("c"), QStringLiteral("d"), QString()}));
    sheet.setWholeText(QStringLiteral("last line without its end"));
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
    QSignalSpy kept(&sheet, &zyg::SheetView::erasedLinesKept);
    sheet.clearToHeading();
    EXPECT_TRUE(sheet.hasErasedLines());
    sheet.appendLine(QStringLiteral("+ 4"));
    sheet.restoreErasedLines();
    EXPECT_EQ(sheet.lines(),
              (QStringList{zyg::SheetView::heading, odd, QString(), QStringLiteral("+ 4")}));
    EXPECT_FALSE(sheet.hasErasedLines());
    EXPECT_EQ(kept.count(), 2);
    EXPECT_EQ(kept.at(0).at(0).toBool(), true);
    EXPECT_EQ(kept.at(1).at(0).toBool(), false);

    sheet.restoreErasedLines(); // nothing left to put back
    EXPECT_EQ(sheet.lineCount(), 4);
}

// The heading goes only when it is still the first line; an erased sheet
// that had no line adds none, one that had one empty line gives it back.
TEST(SheetView, RestoringKeepsEveryLineThatIsNoNewHeading) {
    zyg::SheetView sheet;
    sheet.setReadOnly(false);
    sheet.selectAll();
    sheet.textCursor().removeSelectedText();
    sheet.clearToHeading();
    sheet.appendLine(QString());
    sheet.appendLine(QStringLiteral("x"));
    sheet.restoreErasedLines();
    EXPECT_EQ(sheet.lines(), (QStringList{QString(), QStringLiteral("x")}));

    sheet.clearToHeading();
    sheet.selectAll();
    sheet.textCursor().insertText(QStringLiteral("written over the heading"));
    sheet.restoreErasedLines();
    EXPECT_EQ(sheet.lines(), (QStringList{QString(), QStringLiteral("x"),
                                          QStringLiteral("written over the heading")}));

    sheet.setLines({QString()});
    sheet.clearToHeading();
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
    sheet.setWholeText(QStringLiteral("loaded\r\n"));
    EXPECT_FALSE(sheet.hasErasedLines());
    sheet.restoreErasedLines();
    EXPECT_EQ(sheet.lines(), QStringList{QStringLiteral("loaded")});
}

} // namespace

// The span's lines after the heading and a kept line, replaced from line 2.
struct ReplaceCase {
    const char* what;
    QStringList span;
    QStringList replacing;
};

class ReplacingLines : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplacingLines, TheLinesFromTheFirstAreTheNewOnesAndTheCaretIsAfterThem) {
    const ReplaceCase& c = GetParam();
    zyg::SheetView sheet;
    sheet.appendLine(QStringLiteral("kept"));
    for (const QString& line : c.span) {
        sheet.appendLine(line);
    }
    sheet.putCaretOnLine(0);
    QSignalSpy started(&sheet, &zyg::SheetView::spanStarted);

    sheet.replaceLinesFrom(2, c.replacing);

    EXPECT_EQ(sheet.lines(),
              QStringList({zyg::SheetView::heading, QStringLiteral("kept")}) + c.replacing);
    EXPECT_TRUE(sheet.textCursor().atEnd());
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(sheet.spanStart(), 1);
}

// A correction usually keeps the entered lines and rewrites the results; an
// error may lengthen or shorten the span.
INSTANTIATE_TEST_SUITE_P(
    Spans, ReplacingLines,
    ::testing::Values(ReplaceCase{"a result changed",
                                  {" 1", "+ 2", "-", "EGAL   = 3", "+ 4", "+ 5", "+ 6"},
                                  {" 1", "+ 2", "-", "EGAL   = 9", "+ 4", "+ 5", "+ 6"}},
                      ReplaceCase{"every line changed", {" 1", "+ 2"}, {" 3", "+ 4"}},
                      ReplaceCase{"longer", {" 1", "+ 2"}, {" 1", "", "ERREUR", ""}},
                      ReplaceCase{"shorter", {" 1", "+ 2", "-", "EGAL   = 3"}, {" 7", "+ 2"}},
                      ReplaceCase{"no line left", {" 1", "+ 2"}, {}},
                      ReplaceCase{"an empty span", {}, {" 1", "+ 2"}},
                      ReplaceCase{"the same lines", {" 1", "+ 2"}, {" 1", "+ 2"}}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) {
        return QString::fromLatin1(info.param.what).replace(u' ', u'_').toStdString();
    });

TEST(SheetView, ReplacingFromTheFirstLineOfAnEmptiedSheet) {
    zyg::SheetView sheet;
    sheet.setReadOnly(false);
    sheet.selectAll();
    sheet.textCursor().removeSelectedText();
    sheet.appendLine(QStringLiteral(" 1"));
    sheet.replaceLinesFrom(0, {QStringLiteral(" 2"), QStringLiteral("+ 3")});
    EXPECT_EQ(sheet.lines(), (QStringList{QStringLiteral(" 2"), QStringLiteral("+ 3")}));
    sheet.replaceLinesFrom(0, {});
    EXPECT_EQ(sheet.lineCount(), 0);
}

// A sheet of one empty line stays one when a correction leaves its span
// without lines, as when nothing had been written.
TEST(SheetView, ReplacingEveryLineAfterASoleEmptyLineKeepsIt) {
    zyg::SheetView sheet;
    sheet.setLines({QString()});
    ASSERT_EQ(sheet.spanStart(), 1);
    sheet.appendLine(QStringLiteral(" 1"));
    sheet.appendLine(QStringLiteral("+ 2"));
    sheet.replaceLinesFrom(1, {});
    EXPECT_EQ(sheet.lines(), QStringList{QString()});
    EXPECT_EQ(sheet.spanStart(), 1);
    sheet.appendLine(QStringLiteral(" 3"));
    EXPECT_EQ(sheet.lines(), (QStringList{QString(), QStringLiteral(" 3")}));
}

TEST(SheetView, ReplacingKeepsTheErasedLines) {
    zyg::SheetView sheet;
    sheet.appendLine(QStringLiteral("old"));
    sheet.clearToHeading();
    sheet.appendLine(QStringLiteral(" 1"));
    sheet.replaceLinesFrom(1, {QStringLiteral(" 2")});
    sheet.restoreErasedLines();
    EXPECT_EQ(sheet.lines(),
              (QStringList{zyg::SheetView::heading, QStringLiteral("old"), QStringLiteral(" 2")}));
}

// The calculator's lines go on with the span, and so do a change of font,
// size, protection or caret; the user's own changes of the text start one.
TEST(SheetView, ChangesByHandStartASpanAndTheCalculatorsDoNot) {
    zyg::SheetView sheet;
    sheet.resize(290, 359);
    sheet.show();
    QSignalSpy started(&sheet, &zyg::SheetView::spanStarted);
    sheet.appendLine(QStringLiteral(" 1"));
    sheet.replaceLinesFrom(1, {QStringLiteral(" 2")});
    QFont font = sheet.font();
    font.setPointSize(font.pointSize() + 3);
    sheet.setFont(font);
    sheet.setReadOnly(false);
    sheet.resize(200, 200);
    sheet.putCaretOnLine(0);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(sheet.spanStart(), 1);

    QTest::keyClick(&sheet, Qt::Key_A);
    EXPECT_GE(started.count(), 1);
    const auto typed = started.count();
    sheet.selectAll();
    sheet.cut();
    EXPECT_GT(started.count(), typed);
}

// A line typed by hand ends up before the span; a sheet emptied by hand
// takes the calculator's next line as the span's first, on line 0.
TEST(SheetView, ASpanStartedByHandBeginsAtTheSheetsEnd) {
    zyg::SheetView sheet;
    sheet.resize(290, 359);
    sheet.show();
    sheet.appendLine(QStringLiteral(" 1"));
    sheet.setReadOnly(false);
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(sheet.lineCount(), 3);
    EXPECT_EQ(sheet.spanStart(), 3);
    sheet.appendLine(QStringLiteral("+ 2"));
    EXPECT_EQ(sheet.spanStart(), 3);
    EXPECT_EQ(sheet.line(sheet.spanStart()), QStringLiteral("+ 2"));

    sheet.selectAll();
    sheet.cut();
    EXPECT_EQ(sheet.spanStart(), 0);
    sheet.appendLine(QStringLiteral(" 4"));
    EXPECT_EQ(sheet.spanStart(), 0);
    EXPECT_EQ(sheet.line(sheet.spanStart()), QStringLiteral(" 4"));
}

// Each change of the sheet that the calculator did not write, made on the
// heading and two lines (" 1" and "+ 2"), starts one span at the sheet's
// end, which the calculator's next line then opens.
struct SpanCase {
    const char* what;
    std::function<void(zyg::SheetView&)> change;
    int spanStart;
};

class StartingASpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(StartingASpan, IsToldOnceAndTheNextLineOpensIt) {
    const SpanCase& c = GetParam();
    zyg::SheetView sheet;
    sheet.appendLine(QStringLiteral(" 1"));
    sheet.appendLine(QStringLiteral("+ 2"));
    ASSERT_EQ(sheet.spanStart(), 1);
    QSignalSpy started(&sheet, &zyg::SheetView::spanStarted);

    c.change(sheet);

    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(sheet.spanStart(), c.spanStart);
    EXPECT_EQ(sheet.spanStart(), sheet.lineCount());
    sheet.appendLine(QStringLiteral("+ 3"));
    sheet.replaceLinesFrom(sheet.spanStart(), {QStringLiteral("+ 5")});
    EXPECT_EQ(sheet.spanStart(), c.spanStart);
    EXPECT_EQ(sheet.line(c.spanStart), QStringLiteral("+ 5"));
    EXPECT_EQ(sheet.lineCount(), c.spanStart + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StartingASpan,
    ::testing::Values(
        SpanCase{"an erase", [](zyg::SheetView& sheet) { sheet.clearToHeading(); }, 1},
        SpanCase{"a put back",
                 [](zyg::SheetView& sheet) {
                     {
                         const QSignalBlocker quiet(sheet); // the erase's own span
                         sheet.clearToHeading();
                     }
                     sheet.appendLine(QStringLiteral(" 7"));
                     sheet.restoreErasedLines();
                 },
                 4},
        SpanCase{"lines set",
                 [](zyg::SheetView& sheet) {
                     sheet.setLines({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                     QStringLiteral("d")});
                 },
                 4},
        SpanCase{"no line set", [](zyg::SheetView& sheet) { sheet.setLines({}); }, 0},
        SpanCase{"one empty line set", [](zyg::SheetView& sheet) { sheet.setLines({QString()}); },
                 1},
        SpanCase{"a loaded text",
                 [](zyg::SheetView& sheet) {
                     sheet.setWholeText(QStringLiteral("-FEUILLE DE CALCUL-\r\n 12\r\n+ 3\r\n"));
                 },
                 3},
        SpanCase{"a loaded empty text", [](zyg::SheetView& sheet) { sheet.setWholeText({}); }, 0},
        SpanCase{"a loaded line end",
                 [](zyg::SheetView& sheet) { sheet.setWholeText(QStringLiteral("\r\n")); }, 1},
        SpanCase{"a loaded long line",
                 [](zyg::SheetView& sheet) { sheet.setWholeText(QString(5000, u'x')); }, 1},
        // At the caret, after "+ 2": "+ 29" and "8".
        SpanCase{"a paste",
                 [](zyg::SheetView& sheet) {
                     sheet.setReadOnly(false);
                     QApplication::clipboard()->setText(QStringLiteral("9\n8"));
                     sheet.paste();
                 },
                 4},
        SpanCase{"a drop",
                 [](zyg::SheetView& sheet) {
                     sheet.setReadOnly(false);
                     sheet.resize(290, 359);
                     sheet.show();
                     ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
                     QMimeData text;
                     text.setText(QStringLiteral("9\n8"));
                     // As a drag over the sheet ends there: it enters, moves, drops.
                     const QPointF at(sheet.cursorRect().center());
                     QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton,
                                           Qt::NoModifier);
                     QApplication::sendEvent(sheet.viewport(), &enter);
                     QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton,
                                         Qt::NoModifier);
                     QApplication::sendEvent(sheet.viewport(), &move);
                     QDropEvent drop(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
                     QApplication::sendEvent(sheet.viewport(), &drop);
                     ASSERT_TRUE(drop.isAccepted());
                 },
                 4}),
    [](const ::testing::TestParamInfo<SpanCase>& info) {
        return QString::fromLatin1(info.param.what).replace(u' ', u'_').toStdString();
    });

TEST(SheetView, TheCaretIsPutOnALineAndFoundThere) {
    zyg::SheetView sheet;
    sheet.appendLine(QStringLiteral(" 1"));
    sheet.appendLine(QStringLiteral("+ 2"));
    sheet.putCaretOnLine(1);
    EXPECT_EQ(sheet.caretLine(), 1);
    EXPECT_EQ(sheet.line(sheet.caretLine()), QStringLiteral(" 1"));
    sheet.putCaretOnLine(7); // no such line: the caret stays
    EXPECT_EQ(sheet.caretLine(), 1);
    EXPECT_EQ(sheet.line(7), QString());
}

namespace {

// The file that a save writes, counted as the sheet counts it when it grows.
TEST(SheetView, FileSizeIsThatOfTheSavedFile) {
    const QStringList sheets[] = {
        {},
        {QString()},
        {QStringLiteral("-FEUILLE DE CALCUL-"), QStringLiteral(" 12"), QString()},
        {QStringLiteral("EGAL   = 1 234,5 €"), QStringLiteral("✓ ü")},
    };
    for (const QStringList& lines : sheets) {
        zyg::SheetView sheet;
        sheet.setLines(lines);
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        ASSERT_TRUE(zyg::writeSheetLines(*sheet.document(), file));
        EXPECT_EQ(zyg::sheetFileSize(*sheet.document()), file.size())
            << lines.join(u'|').toStdString();
    }
}

// A sheet that a load would refuse is never written: at the bound on lines
// the calculator's next lines are left out, told once, and what the sheet
// holds is kept; its file still loads.
TEST(SheetView, GrowsNoFurtherThanALoadReads) {
    zyg::SheetView sheet;
    sheet.setWholeText(QString(zyg::mostSheetLines - 1, u'\n'));
    ASSERT_EQ(sheet.lineCount(), zyg::mostSheetLines - 1);
    QSignalSpy full(&sheet, &zyg::SheetView::sheetFull);

    sheet.appendLine(QStringLiteral(" 1"));
    EXPECT_EQ(full.count(), 0);
    sheet.appendLine(QStringLiteral("+ 2"));
    sheet.appendLine(QStringLiteral("+ 3"));
    EXPECT_EQ(full.count(), 1);
    EXPECT_EQ(sheet.lineCount(), zyg::mostSheetLines);
    EXPECT_EQ(sheet.line(sheet.lineCount() - 1), QStringLiteral(" 1"));

    // A correction's lines from the last on: the first one fits.
    sheet.replaceLinesFrom(sheet.lineCount() - 1, {QStringLiteral(" 4"), QStringLiteral("+ 5")});
    EXPECT_EQ(sheet.lineCount(), zyg::mostSheetLines);
    EXPECT_EQ(sheet.line(sheet.lineCount() - 1), QStringLiteral(" 4"));
    EXPECT_EQ(full.count(), 1);

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ASSERT_TRUE(zyg::writeSheetLines(*sheet.document(), file));
    EXPECT_EQ(file.data().count('\n'), zyg::mostSheetLines);
    EXPECT_LE(file.size(), zyg::largestSheetFile);

    // Erased, it grows again; the erased lines do not come back over the
    // bound, and that is told again.
    sheet.clearToHeading();
    sheet.appendLine(QStringLiteral(" 6"));
    EXPECT_EQ(sheet.lineCount(), 2);
    sheet.restoreErasedLines();
    EXPECT_EQ(sheet.lineCount(), 2) << "put back past the bound";
    EXPECT_TRUE(sheet.hasErasedLines());
    EXPECT_EQ(full.count(), 2);
}

} // namespace
