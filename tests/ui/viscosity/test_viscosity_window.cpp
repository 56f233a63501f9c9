// SPDX-License-Identifier: GPL-3.0-or-later
// The viscosity-index window driven through its widgets: keys typed into the
// edits, clicks on "VI CALCULER", the list, the layout and the tab order.
#include "tests/ui/viscosity/viscosity_fixture.h"

namespace {

using namespace viscosity_test;

// Each case types both edits and clicks once. The expected texts agree with log10(50/40) = 0.0969,
// shown as "0,097", and (1.25 − 1)/0.00715 + 100 = 134.965, shown as "134,965".
TEST_F(ViscosityWindow, ListsHNAndViOfTheMatchingRow) {
    struct Case {
        QString y, u;
        QStringList lines;
    };
    // With U = 50 equal to H = 50, log(50/50) = 0, so N is 0 and the index is exactly 100. Both
    // are shown with one decimal, and no box follows.
    const QStringList equalToH{QStringLiteral("H TROUVE : 50"), QStringLiteral("N CALCULE : 0,0"),
                               QStringLiteral("VI CALCULE :100,0")};
    const std::vector<Case> cases{
        {"10", "40", linesFor10And40},
        {"10,0", "40", linesFor10And40},
        {"10.0", "40.0", linesFor10And40}, // the points become commas as they are typed
        {"10", "50", equalToH},            // VI exactly 100: no second index
    };
    // Boxes are dropped at the top of each pass, so the empty check counts only the boxes of this
    // press.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y.toStdString() + " / " + c.u.toStdString());
        dialogs.forgetBoxes();
        press(c.y, c.u);
        EXPECT_EQ(window.resultLines(), c.lines);
        EXPECT_TRUE(dialogs.shown().empty());
        // A point typed as a key never stays in an edit, not even in the "10.0" case.
        EXPECT_FALSE(viscosity100Edit()->text().contains(QLatin1Char('.')));
        EXPECT_FALSE(viscosity40Edit()->text().contains(QLatin1Char('.')));
    }
}

TEST_F(ViscosityWindow, TypedPointBecomesCommaInBothEdits) {
    // Every typed point becomes a comma wherever it sits, and other characters, even the letter x,
    // are kept.
    type(viscosity100Edit(), QStringLiteral("8.86"));
    type(viscosity40Edit(), QStringLiteral(".5x."));
    expectEdits(QStringLiteral("8,86"), QStringLiteral(",5x,"));
}

TEST_F(ViscosityWindow, IndexBelow100ShowsNoticeThenAppendsVi2) {
    // With U = 60, log10(50/60) = −0.0792 and (0.8333 − 1)/0.00715 + 100 = 76.69, which is below
    // 100. So a notice comes before the second index, (150 − 60)/100 × 100 = 90.
    press(QStringLiteral("10"), QStringLiteral("60"));
    const QStringList firstLines{QStringLiteral("H TROUVE : 50"),
                                 QStringLiteral("N CALCULE : -0,079"),
                                 QStringLiteral("VI CALCULE :76,69")};
    expectOneBox(zyg::BoxKind::Information, lowIndex);
    // The lines recorded when the notice came up have no VI2 line yet, so the VI2 line is added
    // only after the box is answered.
    EXPECT_EQ(dialogs.linesAtBox.at(0), firstLines);
    EXPECT_EQ(window.resultLines(), firstLines + QStringList{QStringLiteral("VI2 CALCULE : 90,0")});
}

TEST_F(ViscosityWindow, NoMatchingRowKeepsEditsAndList) {
    pressWithResult();
    // "10,001" is a number but equals no row's Y. The earlier lines and both typed texts stay as
    // they were.
    press(QStringLiteral("10,001"), QStringLiteral("40"));
    expectOneBox(zyg::BoxKind::Information, noMatch);
    EXPECT_EQ(window.resultLines(), linesFor10And40);
    expectEdits(QStringLiteral("10,001"), QStringLiteral("40"));
}

// Pasting skips the key handling, so the texts are checked as they are. "10.0", an empty edit,
// letters and the O in "4O" are no number. Both edits go back to "0" even when only one is wrong.
TEST_F(ViscosityWindow, TextThatIsNoNumberResetsBothEditsAndFindsNothing) {
    struct Case {
        QString y, u;
    };
    const std::vector<Case> cases{
        {"10.0", "40"}, // a pasted point is not turned into a comma
        {"", "40"},     {"abc", "40"}, {"10", "4O"}, {"10", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("'%1' / '%2'").arg(c.y, c.u).toStdString());
        pressWithResult();
        paste(viscosity100Edit(), c.y);
        paste(viscosity40Edit(), c.u);
        click();
        expectOneBox(zyg::BoxKind::Information, noMatch);
        expectEdits(QStringLiteral("0"), QStringLiteral("0"));
        EXPECT_EQ(window.resultLines(), linesFor10And40);
    }
}

// Each failing step keeps only the lines written before it. For example, U = "1E-310" gives
// log10(50) + 310 = 311.699, and 10^311.699 exceeds the largest double, about 1.8e308.
TEST_F(ViscosityWindow, CalculationErrorKeepsLinesBeforeItAndResetsEdits) {
    struct Case {
        const char* what;
        std::vector<zyg::TableRow> rows;
        QString y, u;
        QStringList lines;
        std::vector<zyg::BoxKind> boxes;
    };
    const QStringList hLine{QStringLiteral("H TROUVE : 50")};
    const std::vector<Case> cases{
        {"log of U = 0", oneRow, "10", "0", hLine, {zyg::BoxKind::Error}},
        {"log of negative U", oneRow, "10", "-5", hLine, {zyg::BoxKind::Error}},
        {"log Y = 0", {{1, 100, 50, 150}}, "1", "40", hLine, {zyg::BoxKind::Error}},
        {"log of H = 0", {{10, 100, 0, 100}}, "10", "40", {"H TROUVE : 0"}, {zyg::BoxKind::Error}},
        {"10^N beyond the double range",
         oneRow,
         "10",
         "1E-310",
         {"H TROUVE : 50", "N CALCULE : 311,699"},
         {zyg::BoxKind::Error}},
        {"D = 0",
         {{10, 0, 50, 50}},
         "10",
         "60",
         {"H TROUVE : 50", "N CALCULE : -0,079", "VI CALCULE :76,69"},
         {zyg::BoxKind::Information, zyg::BoxKind::Error}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useTable(oneRow);
        pressWithResult();
        // The case's own table is given anew, so it is read fresh, and its lines replace the
        // filled list.
        useTable(c.rows);
        press(c.y, c.u);
        EXPECT_EQ(window.resultLines(), c.lines);
        // The count is asserted first, so the loop never indexes past the recorded boxes. In the D
        // = 0 case the notice comes before the error.
        ASSERT_EQ(dialogs.shown().size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(dialogs.shown()[i].kind, c.boxes[i]);
        }
        EXPECT_EQ(dialogs.shown().back().text, calculationError);
        expectEdits(QStringLiteral("0"), QStringLiteral("0"));
    }
}

TEST_F(ViscosityWindow, ClosingOnlyHidesAndKeepsTheTexts) {
    pressWithResult();
    // close() reports success but only hides the window. Shown again, the window still has its
    // list and its typed texts.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_EQ(window.resultLines(), linesFor10And40);
    expectEdits(QStringLiteral("10"), QStringLiteral("40"));
}

TEST_F(ViscosityWindow, ResultListIsReadOnlyAndCentred) {
    pressWithResult();
    QPlainTextEdit* memo = resultList();
    // Keys and a Backspace typed into the list must leave its lines unchanged.
    QTest::keyClicks(memo, QStringLiteral("xyz"));
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_EQ(window.resultLines(), linesFor10And40);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(ViscosityWindow, LayoutAndTabOrder) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("VI CALCULATEUR"));
    EXPECT_EQ(window.size(), QSize(383, 228));
    // Equal minimum and maximum sizes keep the window at 383 by 228.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    struct Control {
        const char* name;
        QRect geometry;
        QString text;
    };
    // Labels may grow to the right to show their whole caption in a wider face.
    const std::vector<Control> labels{
        {"Label1", {16, 16, 92, 24}, "VISCO 100"},
        {"Label2", {16, 96, 82, 24}, "VISCO 40"},
    };
    const std::vector<Control> controls{
        {"Edit1", {16, 48, 97, 32}, "0"},
        {"Edit2", {16, 128, 97, 32}, "0"},
        {"BitBtn1", {16, 176, 97, 25}, "VI CALCULER"},
        {"Memo1", {144, 8, 233, 201}, ""},
    };
    // Labels are checked for position and height exactly, but for width only from below: at least
    // the listed width and at least what the caption needs.
    for (const Control& c : labels) {
        SCOPED_TRACE(c.name);
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), c.geometry.topLeft());
        EXPECT_EQ(label->height(), c.geometry.height());
        EXPECT_GE(label->width(), c.geometry.width());
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_EQ(label->text(), c.text);
    }
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.geometry);
        // QPlainTextEdit holds its content in "plainText", while the other controls use "text".
        // The list starts empty and the edits start at "0".
        EXPECT_EQ(widget->property(widget == resultList() ? "plainText" : "text").toString(),
                  c.text);
    }
    QWidget* focus = viscosity100Edit();
    for (QWidget* next : {static_cast<QWidget*>(viscosity40Edit()),
                          static_cast<QWidget*>(window.findChild<QPushButton*>("BitBtn1")),
                          static_cast<QWidget*>(resultList())}) {
        focus = focus->nextInFocusChain();
        // Labels take no focus and are skipped, so Tab must lead from Edit1 to Edit2, then to
        // BitBtn1, then to Memo1.
        while (focus->focusPolicy() == Qt::NoFocus) {
            focus = focus->nextInFocusChain();
        }
        EXPECT_EQ(focus, next);
    }
}

} // namespace
