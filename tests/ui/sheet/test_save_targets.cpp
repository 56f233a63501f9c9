// SPDX-License-Identifier: GPL-3.0-or-later
// The steps by which a save replaces the two files of a pair, in a temporary
// folder, with the commits of the new files played by the test: the old
// sheet file goes aside and comes back, and a new sheet file goes again when
// the state file cannot take its name. Nothing here needs root or another
// user: the state file that cannot take its name is a commit that fails.
#include "ui/sheet/save_targets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {

using zyg::PairReplacement;

// Every entry of a folder, hidden ones included, with its bytes.
std::map<QString, QByteArray> contentsOf(const QString& folder) {
    std::map<QString, QByteArray> found;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        found[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return found;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct ReplacementCase {
    const char* what;
    bool earlierSheet; // a sheet file of that name was there
    bool sheetCommits; // the new sheet file takes its name
    bool stateCommits; // the new state file takes its own
    PairReplacement outcome;
    const char* sheetAfter; // the sheet file's bytes at the end; null: none
    const char* stateAfter;
};

// The state file's name is taken by a file that stays as it is unless the
// new state file takes the name (as in a sticky folder where only another
// user's state file exists).
const ReplacementCase cases[] = {
    {"first save", false, true, true, PairReplacement::Done, "new sheet", "new state"},
    {"save over an earlier pair", true, true, true, PairReplacement::Done, "new sheet",
     "new state"},
    {"first save, the state file's name taken", false, true, false, PairReplacement::StateRefused,
     nullptr, "taken"},
    {"save over an earlier pair, the state file's name taken", true, true, false,
     PairReplacement::StateRefused, "old sheet", "taken"},
    {"first save, the sheet file refused", false, false, true, PairReplacement::SheetRefused,
     nullptr, "taken"},
    {"save over an earlier pair, the sheet file refused", true, false, true,
     PairReplacement::SheetRefused, "old sheet", "taken"},
};

// Each case ends with the folder holding the two names only: the old sheet
// file kept aside is gone once the replacement is over, whatever came of it.
TEST(PairReplacements, BothFilesAreReplacedOrNeither) {
    for (const ReplacementCase& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString sheet = folder.filePath(QStringLiteral("calc.zyg"));
        const QString state = sheet + QStringLiteral("1.zy");
        if (c.earlierSheet) {
            write(sheet, "old sheet");
        }
        write(state, "taken");
        bool stateTried = false;
        const auto commitSheet = [&] {
            // Aside: the name is free for the new file.
            EXPECT_FALSE(QFile::exists(sheet)) << c.what;
            if (c.sheetCommits) {
                write(sheet, "new sheet");
            }
            return c.sheetCommits;
        };
        const auto commitState = [&] {
            stateTried = true;
            if (c.stateCommits) {
                write(state, "new state");
            }
            return c.stateCommits;
        };
        std::error_code asideError;
        EXPECT_EQ(zyg::replacePair(zyg::saveTargetOf(sheet), commitSheet, commitState, asideError),
                  c.outcome)
            << c.what;
        EXPECT_FALSE(asideError) << c.what;
        EXPECT_EQ(stateTried, c.sheetCommits) << c.what << ": the state file after the sheet file";

        std::map<QString, QByteArray> expected{{QStringLiteral("calc.zyg1.zy"), c.stateAfter}};
        if (c.sheetAfter != nullptr) {
            expected[QStringLiteral("calc.zyg")] = c.sheetAfter;
        }
        EXPECT_EQ(contentsOf(folder.path()), expected) << c.what;
    }
}

// The old file aside keeps its bytes under another name of its folder until
// it is put back, or goes when its keeper does.
TEST(PairReplacements, TheOldFileAsideComesBackWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sheet = folder.filePath(QStringLiteral("calc.zyg"));
    const QByteArray old("old sheet\r\n\x80\xFF", 13);
    write(sheet, old);
    {
        zyg::OldFileAside aside(zyg::saveTargetOf(sheet));
        std::error_code error;
        ASSERT_TRUE(aside.moveAside(error)) << error.message();
        const auto during = contentsOf(folder.path());
        ASSERT_EQ(during.size(), 1u);
        EXPECT_TRUE(during.begin()->first.startsWith(u'.')) << "a hidden name";
        EXPECT_EQ(during.begin()->second, old);
        aside.putBack();
    }
    EXPECT_EQ(contentsOf(folder.path()), (std::map<QString, QByteArray>{{"calc.zyg", old}}));

    {
        zyg::OldFileAside aside(zyg::saveTargetOf(sheet));
        std::error_code error;
        ASSERT_TRUE(aside.moveAside(error)) << error.message();
        write(sheet, "new sheet");
    }
    EXPECT_EQ(contentsOf(folder.path()), (std::map<QString, QByteArray>{{"calc.zyg", "new sheet"}}))
        << "the new file kept its name and the old one went";
}

} // namespace
