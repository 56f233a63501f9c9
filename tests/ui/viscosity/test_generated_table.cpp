// SPDX-License-Identifier: GPL-3.0-or-later
// The table generated at build time from the basic values of ASTM D2270:
// its rows, and the standard's worked examples typed into the window.

#include "engine/errors.h"
#include "engine/number_text.h"
#include "engine/table_row.h"
#include "engine/viscosity_index.h"
#include "tests/ui/viscosity/recording_dialogs.h"
#include "ui/viscosity/table_file.h"
#include "ui/viscosity/viscosity_window.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// ZYG_GENERATED_TABLE is a macro from outside this file giving the path of the generated table.
const QString generatedTable = QStringLiteral(ZYG_GENERATED_TABLE);

// Cuts the file into 32-byte rows and decodes each with unpackRow. A file that will not open
// records a failure and gives no rows, so the callers' row counts fail. A trailing partial row
// trips the size check and is left out by the loop bound.
std::vector<zyg::TableRow> readGeneratedTable() {
    QFile file(generatedTable);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << generatedTable.toStdString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size() % static_cast<qsizetype>(zyg::tableRowSize), 0);
    std::vector<zyg::TableRow> rows;
    for (qsizetype at = 0; at + 32 <= bytes.size(); at += 32) {
        zyg::TableRowBytes row{};
        std::copy_n(bytes.constData() + at, row.size(), reinterpret_cast<char*>(row.data()));
        rows.push_back(zyg::unpackRow(row));
    }
    return rows;
}

// Formats hundredths as decimal-comma text, e.g. 886 gives "8,86" and 200 gives "2,00"; only
// non-negative values are passed.
std::string twoDecimals(int hundredths) {
    char text[16];
    std::snprintf(text, sizeof text, "%d,%02d", hundredths / 100, hundredths % 100);
    return text;
}

// 49801 rows cover 200 through 50000 hundredths inclusive (50000 − 200 + 1), row i standing for
// 200 + i. Each key must equal what parseNumber makes of its text, and diffLH must be L minus H.
TEST(GeneratedTable, HasOneRowPerHundredthFrom2To500KeyedByTheParsedText) {
    const std::vector<zyg::TableRow> rows = readGeneratedTable();
    ASSERT_EQ(rows.size(), 49801u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string text = twoDecimals(200 + static_cast<int>(i));
        ASSERT_EQ(rows[i].visco100, zyg::parseNumber(text)) << text;
        ASSERT_EQ(rows[i].diffLH, rows[i].fourthValue - rows[i].hValue) << text;
    }
}

TEST(GeneratedTable, HoldsTheStandardsValuesAtItsRowsAndFormulasAbove70) {
    struct Case {
        int hundredths;
        double l, h;
    };
    // Rows are indexed by hundredths minus 200, e.g. 880 goes to row 680. Above 70 the formulas
    // apply: at 100, L = 0.8353·10000 + 14.67·100 − 216 = 9604 and H = 1684 + 1185 − 97 = 2772.
    const std::vector<Case> cases{
        {200, 7.994, 6.394}, // first row of the standard's table
        {880, 118.5, 68.79},
        {1000, 147.7, 82.87},
        {2020, 501.5, 233},
        {6950, 4839, 1541},
        {7000, 4905, 1558},                                   // last row of the table
        {10000, 0.8353e4 + 1467 - 216, 0.1684e4 + 1185 - 97}, // by the formulas
        {50000, 0.8353 * 250000 + 14.67 * 500 - 216, 0.1684 * 250000 + 11.85 * 500 - 97},
    };
    const std::vector<zyg::TableRow> rows = readGeneratedTable();
    ASSERT_EQ(rows.size(), 49801u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hundredths);
        const zyg::TableRow& row = rows[static_cast<std::size_t>(c.hundredths - 200)];
        EXPECT_DOUBLE_EQ(row.fourthValue, c.l);
        EXPECT_DOUBLE_EQ(row.hValue, c.h);
    }
}

// The computation on the generated table, read as the window reads it.
TEST(GeneratedTable, GivesTheStandardsExamplesAndTheRowsOfItsValues) {
    struct Case {
        std::string y, u;
        std::vector<std::string> lines;
        std::optional<std::string> vi2 = std::nullopt;
    };
    // A VI2 line, and with it lowIndex, is expected only in the two cases whose VI is below 100
    // (92,318 and 63,668).
    const std::vector<Case> cases{
        // Y 8,86 lies between the rows 8,8 and 8,9 of the standard: L 119,94, H 69,48.
        {"8,86",
         "73,3",
         {"H TROUVE : 69,48", "N CALCULE : -0,025", "VI CALCULE :92,318"},
         "VI2 CALCULE : 92,43"},
        // Y 5,05 lies halfway between the rows 5,0 and 5,1: H 28,975.
        {"5,05", "22,83", {"H TROUVE : 28,975", "N CALCULE : 0,147", "VI CALCULE :156,423"}},
        {"10", "40", {"H TROUVE : 82,87", "N CALCULE : 0,316", "VI CALCULE :249,895"}},
        {"2",
         "7",
         {"H TROUVE : 6,394", "N CALCULE : -0,131", "VI CALCULE :63,668"},
         "VI2 CALCULE : 62,125"},
    };
    zyg::ViscosityTable table;
    ASSERT_NO_THROW(table = zyg::readTableFile(generatedTable));
    EXPECT_EQ(table.size(), 49801u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y + " / " + c.u);
        const zyg::ViscosityIndexResult result = zyg::computeViscosityIndex(c.y, c.u, table);
        EXPECT_TRUE(result.found);
        EXPECT_EQ(result.lines, c.lines);
        EXPECT_EQ(result.lowIndex, c.vi2.has_value());
        EXPECT_EQ(result.vi2Line, c.vi2);
        EXPECT_FALSE(result.calculationError);
    }
    // There is no result below the first row (1,99), above the last (500,01), or at 8,865, which
    // falls between two hundredth rows and is not interpolated.
    for (const char* y : {"1,99", "500,01", "8,865"}) {
        SCOPED_TRACE(y);
        EXPECT_FALSE(zyg::computeViscosityIndex(y, "40", table).found);
    }
}

class StandardExamples : public ::testing::Test {
protected:
    // The window is given the generated table and shown, and the test waits until it is exposed
    // before any keys are typed.
    void SetUp() override {
        window.setTablePath(generatedTable);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void press(const QString& y, const QString& u) {
        // Each field is cleared first so earlier text does not run into the new keys. Edit1 takes
        // Y and Edit2 takes U, then the click on BitBtn1 runs the computation.
        for (auto [name, keys] : {std::pair{"Edit1", y}, std::pair{"Edit2", u}}) {
            auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(name));
            edit->clear();
            QTest::keyClicks(edit, keys);
        }
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BitBtn1")),
                          Qt::LeftButton);
    }

    // dialogs is declared before window because the window is built with a reference to it.
    // Members are built in declaration order and destroyed in reverse, so dialogs outlives the
    // window.
    RecordingDialogs dialogs;
    zyg::ViscosityWindow window{dialogs};
};

// Y 8,86 lies between the rows 8,8 and 8,9: L 119,94 and H 69,48.
TEST_F(StandardExamples, LowIndexOilGivesVi2Of92_43) {
    // The values are typed with decimal points, yet the result matches the comma case above. The
    // low-index result has four lines with VI2 last and brings one Information box.
    press(QStringLiteral("8.86"), QStringLiteral("73.3"));
    const QStringList lines = window.resultLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("H TROUVE : 69,48"));
    EXPECT_EQ(lines[3], QStringLiteral("VI2 CALCULE : 92,43"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, zyg::BoxKind::Information);
}

// Y 5,05 lies halfway between the rows 5,0 and 5,1: H 28,975.
TEST_F(StandardExamples, HighIndexOilGivesVi156_423) {
    // The high-index case gives three lines and shows no box.
    press(QStringLiteral("5,05"), QStringLiteral("22,83"));
    EXPECT_EQ(window.resultLines(),
              (QStringList{QStringLiteral("H TROUVE : 28,975"), QStringLiteral("N CALCULE : 0,147"),
                           QStringLiteral("VI CALCULE :156,423")}));
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
