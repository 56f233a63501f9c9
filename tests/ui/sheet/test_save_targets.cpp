// SPDX-License-Identifier: GPL-3.0-or-later
// The steps by which a save replaces the two files of a pair, in a temporary
// folder, with steps refused by the test: the old sheet file keeps a second
// name and comes back, and a new sheet file goes again when the state file
// cannot take its name. Nothing here needs root or another user: the state
// file that cannot take its name is a rename that fails.
#include "ui/sheet/save_targets.h"

#include "tests/ui/sheet/watched_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

using Kind = zyg::test::WatchedSteps::Kind;

struct ReplacementCase {
    const char* what;
    bool earlierSheet;  // a sheet file of that name was there
    Kind refusedKind;   // the step refused...
    const char* target; // ...onto this name; null: none
    PairReplacement outcome;
    const char* sheetAfter; // the sheet file's bytes at the end; null: none
    const char* stateAfter;
};

// The new files wait as ".new-sheet" and ".new-state"; the state file's name
// is taken by a file that stays as it is unless the new state file takes
// the name (as in a sticky folder where only another user's state file
// exists).
const ReplacementCase cases[] = {
    {"first save", false, Kind::Rename, nullptr, PairReplacement::Done, "new sheet", "new state"},
    {"save over an earlier pair", true, Kind::Rename, nullptr, PairReplacement::Done, "new sheet",
     "new state"},
    {"first save, the state file's name taken", false, Kind::Rename, "calc.zyg1.zy",
     PairReplacement::StateRefused, nullptr, "taken"},
    {"save over an earlier pair, the state file's name taken", true, Kind::Rename, "calc.zyg1.zy",
     PairReplacement::StateRefused, "old sheet", "taken"},
    {"first save, the sheet file refused", false, Kind::Rename, "calc.zyg",
     PairReplacement::SheetRefused, nullptr, "taken"},
    {"save over an earlier pair, the sheet file refused", true, Kind::Rename, "calc.zyg",
     PairReplacement::SheetRefused, "old sheet", "taken"},
};

// Each case ends with the folder holding the two names and the new files
// that did not take theirs, which their writer removes: the old sheet
// file's second name is gone once the replacement is over, whatever came of
// it.
TEST(PairReplacements, BothFilesAreReplacedOrNeither) {
    for (const ReplacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString sheet = folder.filePath(QStringLiteral("calc.zyg"));
        const QString state = sheet + QStringLiteral("1.zy");
        if (c.earlierSheet) {
            write(sheet, "old sheet");
        }
        write(state, "taken");
        const QString newSheet = folder.filePath(QStringLiteral(".new-sheet"));
        const QString newState = folder.filePath(QStringLiteral(".new-state"));
        write(newSheet, "new sheet");
        write(newState, "new state");
        zyg::test::WatchedSteps steps;
        if (c.target != nullptr) {
            steps.refusedKind = c.refusedKind;
            steps.refusedName = QString::fromLatin1(c.target);
        }
        // The sheet's name is never missing: it is replaced by a rename.
        steps.before = [&](int, Kind) {
            EXPECT_EQ(QFile::exists(sheet), c.earlierSheet || !QFile::exists(newSheet));
        };
        std::error_code error;
        EXPECT_EQ(zyg::replacePair(zyg::saveTargetOf(sheet), zyg::saveTargetOf(state),
                                   QFileInfo(newSheet).filesystemFilePath(),
                                   QFileInfo(newState).filesystemFilePath(), steps, error),
                  c.outcome);
        EXPECT_EQ(static_cast<bool>(error), c.outcome != PairReplacement::Done);
        QFile::remove(newSheet);
        QFile::remove(newState);

        std::map<QString, QByteArray> expected{{QStringLiteral("calc.zyg1.zy"), c.stateAfter}};
        if (c.sheetAfter != nullptr) {
            expected[QStringLiteral("calc.zyg")] = c.sheetAfter;
        }
        EXPECT_EQ(contentsOf(folder.path()), expected);
    }
}

// Without a second name for the old sheet file, nothing changes: the state
// file's failure could not be undone.
TEST(PairReplacements, NoSecondNameForTheOldSheetChangesNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sheet = folder.filePath(QStringLiteral("calc.zyg"));
    const QByteArray old("old sheet\r\n\x80\xFF", 13);
    write(sheet, old);
    write(sheet + QStringLiteral("1.zy"), "old state");
    write(folder.filePath(QStringLiteral(".new-sheet")), "new sheet");
    zyg::test::WatchedSteps steps;
    steps.refused = 1;
    std::error_code error;
    EXPECT_EQ(zyg::replacePair(
                  zyg::saveTargetOf(sheet), zyg::saveTargetOf(sheet + QStringLiteral("1.zy")),
                  QFileInfo(folder.filePath(QStringLiteral(".new-sheet"))).filesystemFilePath(), {},
                  steps, error),
              PairReplacement::OldSheetNotHeld);
    EXPECT_TRUE(error);
    EXPECT_EQ(contentsOf(folder.path()),
              (std::map<QString, QByteArray>{
                  {".new-sheet", "new sheet"}, {"calc.zyg", old}, {"calc.zyg1.zy", "old state"}}));
}

} // namespace
