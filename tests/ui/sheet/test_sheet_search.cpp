// SPDX-License-Identifier: GPL-3.0-or-later
// Finding lines of the sheet: numbers whatever their writing, words whatever
// their case and accents, and the way round past the sheet's ends.
#include "ui/sheet/sheet_search.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A sought text, a sheet line, and whether matches must report the line.
struct MatchCase {
    const char* sought;
    const char* line;
    bool found;
};

class SheetSearchMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SheetSearchMatch, ComparesWhatTheTextsSay) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(zyg::SheetSearch(QString::fromUtf8(c.sought)).matches(QString::fromUtf8(c.line)),
              c.found)
        << c.sought << " in " << c.line;
}

// Numbers match whatever their group separator (space, no-break space, narrow no-break space,
// apostrophe, dot or comma) and whether the decimal mark is a comma or a point. Other digits do
// not match: "1234,5" and "123,456" miss "1234,56". Words ignore case and accents, and the whole
// sought text must appear, so "loyers" misses.
INSTANTIATE_TEST_SUITE_P(
    NumbersAndWords, SheetSearchMatch,
    ::testing::Values(
        MatchCase{"1234,56", "+ 1234,56", true}, MatchCase{"1 234,56", "+ 1234,56", true},
        MatchCase{"1234.56", "+ 1234,56", true}, MatchCase{"1\u00A0234,56", "+ 1234,56", true},
        MatchCase{"1\u202F234,56", "+ 1234,56", true}, MatchCase{"1'234.56", "+ 1234,56", true},
        MatchCase{"1.234,56", "+ 1234,56", true}, MatchCase{"1,234.56", "+ 1234,56", true},
        MatchCase{"1234,56", " 1 234,56", true}, MatchCase{"1234,56", " 1.234,56", true},
        MatchCase{"1234,56", "EGAL   = 1\u202F234,56", true},
        MatchCase{"1234,56", "+ 1234,5", false}, MatchCase{"1234,56", "+ 123,456", false},
        MatchCase{"1234", "+ 1234,56", true}, MatchCase{"2469,12", "EGAL   = 2469,12", true},
        MatchCase{"egal", "EGAL   = 9", true}, MatchCase{"CAFE", "Café crème", true},
        MatchCase{"crème", "CREME", true}, MatchCase{"Œuvre", "œuvre", true},
        MatchCase{"remise a zero", "   REMISE A ZERO   ", true},
        MatchCase{"racine", "carré... 4", false}, MatchCase{"carre", "carré... 4", true},
        MatchCase{"loyer", "Loyer de MARS", true}, MatchCase{"loyers", "Loyer de MARS", false}));

// An empty search is reported as empty and finds no line, even in a sheet that has lines.
TEST(SheetSearch, EmptyTextFindsNothing) {
    QTextDocument sheet(QStringLiteral("a\nb"));
    const zyg::SheetSearch search(QString{});
    EXPECT_TRUE(search.isEmpty());
    EXPECT_EQ(search.findLine(sheet, 0, zyg::SearchDirection::Forward), -1);
}

// The line the search starts after, its direction, and the line it must return.
struct FindCase {
    const char* what;
    int from;
    zyg::SearchDirection direction;
    int found;
};

class SheetSearchRound : public ::testing::TestWithParam<FindCase> {};

// Lines 1 and 3 say "12"; the search starts after from and goes round.
TEST_P(SheetSearchRound, GoesRoundPastTheEnds) {
    QTextDocument sheet;
    sheet.setPlainText(QStringLiteral("-FEUILLE DE CALCUL-\n 12\n+ 3\nEGAL   = 12\n"));
    const FindCase& c = GetParam();
    EXPECT_EQ(zyg::SheetSearch(u"12").findLine(sheet, c.from, c.direction), c.found) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SheetSearchRound,
    ::testing::Values(FindCase{"from the top", -1, zyg::SearchDirection::Forward, 1},
                      FindCase{"next after the first", 1, zyg::SearchDirection::Forward, 3},
                      FindCase{"round past the end", 3, zyg::SearchDirection::Forward, 1},
                      FindCase{"from the empty last line", 4, zyg::SearchDirection::Forward, 1},
                      FindCase{"previous", 3, zyg::SearchDirection::Backward, 1},
                      FindCase{"round past the top", 1, zyg::SearchDirection::Backward, 3},
                      FindCase{"from the end backward", 5, zyg::SearchDirection::Backward, 3}));

TEST(SheetSearch, TheOnlyMatchIsFoundFromItself) {
    QTextDocument sheet;
    sheet.setPlainText(QStringLiteral("a\nb\nc"));
    EXPECT_EQ(zyg::SheetSearch(u"B").findLine(sheet, 1, zyg::SearchDirection::Forward), 1);
    EXPECT_EQ(zyg::SheetSearch(u"d").findLine(sheet, 1, zyg::SearchDirection::Backward), -1);
}

} // namespace
