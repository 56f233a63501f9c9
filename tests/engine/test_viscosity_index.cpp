// SPDX-License-Identifier: GPL-3.0-or-later
// The viscosity-index computation and the search of its table, without the
// window: the worked examples of the window's description, and the table
// search against a plain search of the rows in file order.
#include "engine/table_row.h"
#include "engine/viscosity_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using zyg::TableRow;
using zyg::ViscosityIndexResult;
using zyg::ViscosityTable;

using Lines = std::vector<std::string>;

// Y = 10, D = 100, H = 50 (and L = 150).
const std::vector<TableRow> oneRow{{10, 100, 50, 150}};
const Lines linesFor10And40{"H TROUVE : 50", "N CALCULE : 0,097", "VI CALCULE :134,965"};

enum Outcome {
    listed,           // found, every line computed
    lowIndex,         // found, VI below 100: the notice, then VI2
    noRow,            // nothing found; the edits keep their texts
    notANumber,       // nothing found; both edits become "0"
    calculationError, // the error after the lines; both edits become "0"
};

struct Case {
    const char* what;
    std::vector<TableRow> rows;
    std::string y, u;
    Outcome outcome;
    Lines lines = {};
    std::optional<std::string> vi2 = std::nullopt;
    bool notice = false; // the low-index notice before a failing VI2
};

void expectResult(const Case& c, const ViscosityIndexResult& r) {
    const bool found = c.outcome != noRow && c.outcome != notANumber;
    EXPECT_EQ(r.found, found);
    EXPECT_EQ(r.resetEdits, c.outcome == notANumber || c.outcome == calculationError);
    EXPECT_EQ(r.lines, c.lines);
    EXPECT_EQ(r.lowIndex, c.outcome == lowIndex || c.notice);
    EXPECT_EQ(r.vi2Line, c.vi2);
    EXPECT_EQ(r.calculationError, c.outcome == calculationError);
}

TEST(ViscosityIndex, WorkedExamples) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases{
        {"VI above 100", oneRow, "10", "40", listed, linesFor10And40},
        {"VI below 100: notice, then VI2",
         oneRow,
         "10",
         "60",
         lowIndex,
         {"H TROUVE : 50", "N CALCULE : -0,079", "VI CALCULE :76,69"},
         "VI2 CALCULE : 90,0"},
        {"U equal to H: VI exactly 100, no VI2",
         oneRow,
         "10",
         "50",
         listed,
         {"H TROUVE : 50", "N CALCULE : 0,0", "VI CALCULE :100,0"}},
        {"Y typed with a decimal zero", oneRow, "10,0", "40", listed, linesFor10And40},
        {"blanks around the numbers", oneRow, " 10 ", " 40", listed, linesFor10And40},
        {"Y without a row: no interpolation", oneRow, "10,001", "40", noRow},
        {"a point is no decimal separator", oneRow, "10.0", "40", notANumber},
        {"empty Y", oneRow, "", "40", notANumber},
        {"letters in Y", oneRow, "abc", "40", notANumber},
        {"a letter O in U", oneRow, "10", "4O", notANumber},
        {"empty U, even without a row for Y", oneRow, "11", "", notANumber},
        {"empty table", {}, "10", "40", noRow},
        {"log of U = 0", oneRow, "10", "0", calculationError, {"H TROUVE : 50"}},
        {"log of a negative U", oneRow, "10", "-5", calculationError, {"H TROUVE : 50"}},
        {"log Y = 0", {{1, 100, 50, 150}}, "1", "40", calculationError, {"H TROUVE : 50"}},
        {"log of H = 0", {{10, 100, 0, 100}}, "10", "40", calculationError, {"H TROUVE : 0"}},
        {"10^N beyond the double range",
         oneRow,
         "10",
         "1E-310",
         calculationError,
         {"H TROUVE : 50", "N CALCULE : 311,699"}},
        {"D = 0: the notice, then the error",
         {{10, 0, 50, 50}},
         "10",
         "60",
         calculationError,
         {"H TROUVE : 50", "N CALCULE : -0,079", "VI CALCULE :76,69"},
         std::nullopt,
         true},
        {"VI2 beyond the double range",
         {{10, 1E-307, 50, 50}},
         "10",
         "60",
         calculationError,
         {"H TROUVE : 50", "N CALCULE : -0,079", "VI CALCULE :76,69"},
         std::nullopt,
         true},
        {"an infinite H in the table",
         {{10, 100, inf, 0}},
         "10",
         "40",
         calculationError,
         {"H TROUVE : INF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectResult(c, zyg::computeViscosityIndex(c.y, c.u, ViscosityTable(c.rows)));
    }
}

TEST(ViscosityIndex, TheFirstRowOfTheFileWithTheTypedYWins) {
    const std::vector<TableRow> rows{
        {20, 100, 80, 180}, {10, 100, 50, 150}, {5, 1, 2, 3}, {10, 100, 70, 170}};
    expectResult({"", {}, "10", "40", listed, linesFor10And40},
                 zyg::computeViscosityIndex("10", "40", ViscosityTable(rows)));
}

// The search by halves finds what a search of the rows in file order finds:
// the first row whose Y equals the key exactly, or none.
TEST(ViscosityTable, FindsTheFirstRowOfTheFileWithThatY) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> keys{-inf, -1, -0.0, 0.0, 1E-300, 2, 2.01, 8.86, 500, inf, nan};
    std::mt19937 random(2270);
    for (int table = 0; table < 200; ++table) {
        std::vector<TableRow> rows(random() % 40);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i] = {keys[random() % keys.size()], 0, static_cast<double>(i), 0};
        }
        const ViscosityTable sorted(rows);
        for (const double y : keys) {
            const TableRow* expected = nullptr;
            for (const TableRow& row : rows) {
                if (row.visco100 == y) {
                    expected = &row;
                    break;
                }
            }
            const TableRow* found = sorted.find(y);
            SCOPED_TRACE("table " + std::to_string(table) + ", Y " + std::to_string(y));
            ASSERT_EQ(found != nullptr, expected != nullptr);
            if (found != nullptr) {
                EXPECT_EQ(found->hValue, expected->hValue); // its place in the file
            }
        }
    }
}

} // namespace
