// SPDX-License-Identifier: GPL-3.0-or-later
// The slots of the state folder and the writes that must be whole or not at
// all: a keep and a save stopped before each of their steps (the files as
// they were then, copied aside) and refused at each step; the list of
// recent sheets from a folder of slots, its order, labels and retention.
#include "tests/ui/sheet/watched_steps.h"
#include "ui/sheet/kept_slot.h"
#include "ui/sheet/recent_sheet.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_view.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

// Texts as text in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using zyg::KeptSlot;
using zyg::test::WatchedSteps;

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void setWritten(const QString& path, const QDateTime& when) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

zyg::StateRecord stateHolding(double memoryF) {
    zyg::StateRecord state;
    state.memoryF = memoryF;
    state.operands.operand1.assign(" 15");
    state.operands.operand2 = zyg::OperandText::cleared();
    state.operands.activeOperand = 1;
    return state;
}

// The sheet text of a pair as a load reads it, or nothing when a load
// refuses it.
std::optional<QString> loadedText(const std::optional<zyg::SheetFilePair>& pair) {
    if (!pair) {
        return std::nullopt;
    }
    try {
        return zyg::readSheetPair(*pair).text;
    } catch (const zyg::SheetFileError&) {
        return std::nullopt;
    }
}

QStringList hiddenUnder(const QString& folder) {
    QStringList hidden;
    for (const auto& [name, bytes] : zyg::test::filesUnder(folder)) {
        if (name.startsWith(u'.') || name.contains(QStringLiteral("/."))) {
            hidden.append(name);
        }
    }
    return hidden;
}

class Slots : public ::testing::Test {
protected:
    Slots() {
        sheet.setWholeText(QStringLiteral("-FEUILLE DE CALCUL-\r\n 12\r\n+ 3\r\nEGAL   = 15\r\n"));
    }

    QString slotFolder() const {
        return folder.filePath(QStringLiteral("2026-12-17T16-42-05.123-7"));
    }

    // A first keep, done without a fault: what every later fault must leave.
    QString keepEarlier() {
        EXPECT_TRUE(KeptSlot::keep(slotFolder(), *sheet.document(), stateHolding(1)));
        const std::optional<QString> text = loadedText(KeptSlot::lastKeepIn(slotFolder()));
        EXPECT_TRUE(text);
        sheet.appendLine(QStringLiteral("+ 1"));
        return text.value_or(QString());
    }

    QTemporaryDir folder;
    zyg::SheetView sheet;
};

// A keep's steps, counted on a keep without fault.
// A start long after: whatever a keep left is what a stop left.
void tidyAsALaterStart(const QString& stateFolder) {
    KeptSlot::tidy(stateFolder, zyg::FileSteps::system(), KeptSlot::mostKept,
                   QDateTime::currentDateTimeUtc().addSecs(1));
}

int stepsOfAKeep(const QString& slot, const QTextDocument& sheet) {
    WatchedSteps steps;
    EXPECT_TRUE(KeptSlot::keep(slot, sheet, stateHolding(2), steps));
    return steps.count();
}

// Stopped before any step, the slot's last complete keep loads at the next
// start, as the earlier keep or the new one, and the start removes what the
// stop left.
TEST_F(Slots, AKeepStoppedAtAnyStepLeavesTheLastCompleteKeep) {
    const QString earlier = keepEarlier();
    const QString newer =
        sheet.toPlainText().replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QTemporaryDir probe;
    const int count = stepsOfAKeep(probe.filePath(QStringLiteral("slot")), *sheet.document());
    ASSERT_GE(count, 4);
    bool sawNewer = false;
    for (int stop = 1; stop <= count + 1; ++stop) {
        SCOPED_TRACE(stop);
        QTemporaryDir copy;
        const QString stopped = copy.filePath(QStringLiteral("state"));
        {
            QTemporaryDir state;
            const QString slot = state.filePath(QFileInfo(slotFolder()).fileName());
            zyg::test::copyFolder(slotFolder(), slot);
            WatchedSteps steps;
            steps.before = [&](int step, WatchedSteps::Kind) {
                if (step == stop) {
                    zyg::test::copyFolder(state.path(), stopped);
                }
            };
            EXPECT_TRUE(KeptSlot::keep(slot, *sheet.document(), stateHolding(2), steps));
            if (stop > count) {
                zyg::test::copyFolder(state.path(), stopped);
            }
        }
        tidyAsALaterStart(stopped);
        const QList<KeptSlot> found = KeptSlot::allIn(stopped);
        ASSERT_EQ(found.size(), 1);
        const std::optional<QString> text = loadedText(found.front().pair);
        ASSERT_TRUE(text);
        EXPECT_TRUE(*text == earlier || *text == newer);
        sawNewer = sawNewer || *text == newer;
        EXPECT_EQ(hiddenUnder(stopped), QStringList()) << "removed at the start";
        EXPECT_EQ(QDir(found.front().folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
                  1);
    }
    EXPECT_TRUE(sawNewer);
}

// A run's first keep stopped before any step, or once done: the next start
// finds the keep whole, or no slot at all and nothing left behind.
TEST_F(Slots, AFirstKeepStoppedAtAnyStepLeavesItWholeOrNothing) {
    QTemporaryDir probe;
    const int count = stepsOfAKeep(probe.filePath(QStringLiteral("slot")), *sheet.document());
    int whole = 0;
    for (int stop = 1; stop <= count + 1; ++stop) {
        SCOPED_TRACE(stop);
        QTemporaryDir copy;
        const QString stopped = copy.filePath(QStringLiteral("state"));
        QTemporaryDir state;
        WatchedSteps steps;
        steps.before = [&](int step, WatchedSteps::Kind) {
            if (step == stop) {
                zyg::test::copyFolder(state.path(), stopped);
            }
        };
        EXPECT_TRUE(KeptSlot::keep(state.filePath(QFileInfo(slotFolder()).fileName()),
                                   *sheet.document(), stateHolding(2), steps));
        if (stop > count) {
            zyg::test::copyFolder(state.path(), stopped);
        }
        tidyAsALaterStart(stopped);
        const QList<KeptSlot> found = KeptSlot::allIn(stopped);
        if (found.isEmpty()) {
            EXPECT_EQ(zyg::test::filesUnder(stopped), (std::map<QString, QByteArray>{}));
        } else {
            ASSERT_EQ(found.size(), 1);
            EXPECT_TRUE(loadedText(found.front().pair));
            ++whole;
        }
    }
    EXPECT_EQ(whole, 1) << "once the keep's folder took its name";
}

// A step refused: the keep says so or throws, the slot's last keep is the
// earlier one, and nothing hidden is left once the keep is over (save for a
// refused removal, which the next start takes).
TEST_F(Slots, AKeepRefusedAtAnyStepLeavesTheEarlierKeep) {
    const QString earlier = keepEarlier();
    QTemporaryDir probe;
    const int count = stepsOfAKeep(probe.filePath(QStringLiteral("slot")), *sheet.document());
    for (int refused = 1; refused <= count; ++refused) {
        SCOPED_TRACE(refused);
        QTemporaryDir state;
        const QString slot = state.filePath(QFileInfo(slotFolder()).fileName());
        zyg::test::copyFolder(slotFolder(), slot);
        WatchedSteps steps;
        steps.refused = refused;
        bool kept = false;
        try {
            kept = KeptSlot::keep(slot, *sheet.document(), stateHolding(2), steps);
        } catch (const zyg::SheetFileError&) {
        }
        const std::optional<QString> text = loadedText(KeptSlot::lastKeepIn(slot));
        ASSERT_TRUE(text);
        if (!kept) {
            EXPECT_EQ(*text, earlier);
        }
        tidyAsALaterStart(state.path());
        EXPECT_EQ(hiddenUnder(state.path()), QStringList());
        EXPECT_TRUE(loadedText(KeptSlot::lastKeepIn(slot)));
    }
}

// The user's save stopped before each step: both names are always there
// and load; they hold the old pair, the new pair, or between the two
// renames the new sheet with the old state.
TEST_F(Slots, ASaveStoppedAtAnyStepKeepsBothNames) {
    const QString name = QStringLiteral("calc.zyg");
    QTemporaryDir user;
    const zyg::SheetFilePair pair = zyg::pairToSave(user.filePath(name));
    zyg::writeSheetPair(pair, *sheet.document(), stateHolding(1));
    const QByteArray oldState =
        zyg::test::filesUnder(user.path()).at(name + QStringLiteral("1.zy"));
    const QString oldSheet = *loadedText(pair);
    sheet.appendLine(QStringLiteral("+ 1"));
    int count = 0;
    {
        QTemporaryDir probe;
        zyg::test::copyFolder(user.path(), probe.path());
        WatchedSteps steps;
        zyg::writeSheetPair(zyg::pairToSave(probe.filePath(name)), *sheet.document(),
                            stateHolding(2), steps);
        count = steps.count();
    }
    ASSERT_GE(count, 5);
    int halfPairs = 0;
    for (int stop = 1; stop <= count; ++stop) {
        SCOPED_TRACE(stop);
        QTemporaryDir copy;
        const QString stopped = copy.filePath(QStringLiteral("user"));
        QTemporaryDir working;
        zyg::test::copyFolder(user.path(), working.path());
        WatchedSteps steps;
        steps.before = [&](int step, WatchedSteps::Kind) {
            if (step == stop) {
                zyg::test::copyFolder(working.path(), stopped);
            }
        };
        zyg::writeSheetPair(zyg::pairToSave(working.filePath(name)), *sheet.document(),
                            stateHolding(2), steps);
        const zyg::SheetFilePair left = zyg::pairToSave(stopped + u'/' + name);
        const std::optional<QString> text = loadedText(left);
        ASSERT_TRUE(text) << "both names there and loading";
        const bool oldStateThere =
            zyg::test::filesUnder(stopped).at(name + QStringLiteral("1.zy")) == oldState;
        if (*text != oldSheet && oldStateThere) {
            ++halfPairs;
        }
        EXPECT_TRUE(*text == oldSheet ||
                    *text == sheet.toPlainText().replace(u'\n', QStringLiteral("\r\n")) +
                                 QStringLiteral("\r\n"));
    }
    EXPECT_LE(halfPairs, 1) << "only between the two renames";
}

// A save refused at any step leaves the old pair byte for byte and no file
// behind.
TEST_F(Slots, ASaveRefusedAtAnyStepLeavesTheOldPair) {
    const QString name = QStringLiteral("calc.zyg");
    QTemporaryDir user;
    zyg::writeSheetPair(zyg::pairToSave(user.filePath(name)), *sheet.document(), stateHolding(1));
    const auto before = zyg::test::filesUnder(user.path());
    sheet.appendLine(QStringLiteral("+ 1"));
    for (int refused = 1;; ++refused) {
        SCOPED_TRACE(refused);
        QTemporaryDir working;
        zyg::test::copyFolder(user.path(), working.path());
        WatchedSteps steps;
        steps.refused = refused;
        bool threw = false;
        try {
            zyg::writeSheetPair(zyg::pairToSave(working.filePath(name)), *sheet.document(),
                                stateHolding(2), steps);
        } catch (const zyg::SheetFileError&) {
            threw = true;
        }
        if (!threw) {
            // Past the last step, or a refused removal of the old sheet's
            // second name after both files took their names.
            if (refused > steps.count()) {
                break;
            }
            continue;
        }
        EXPECT_EQ(zyg::test::filesUnder(working.path()), before);
    }
}

// The list from a folder of slots: newest first, the older single pair by
// its time, each label with its time, lines and last result; a damaged slot
// is listed and marked.
TEST(RecentSheets, ListedNewestFirstWithTheirLabels) {
    QTemporaryDir state;
    const QString root = state.path();
    const auto slotAt = [&](const char* name) { return root + u'/' + QString::fromLatin1(name); };
    zyg::SheetView sheet;
    sheet.setWholeText(
        QStringLiteral("-FEUILLE DE CALCUL-\r\n 2 648,92\r\nEGAL   = 2 648,92\r\n+ 1\r\n"));
    ASSERT_TRUE(
        KeptSlot::keep(slotAt("2026-12-17T16-42-05.123-7"), *sheet.document(), stateHolding(1)));
    sheet.setWholeText(QStringLiteral("-FEUILLE DE CALCUL-\r\n"));
    ASSERT_TRUE(
        KeptSlot::keep(slotAt("2026-12-18T09-00-00.000-8"), *sheet.document(), stateHolding(1)));
    // A keep whose state file was cut short.
    ASSERT_TRUE(
        KeptSlot::keep(slotAt("2026-12-16T10-00-00.000-9"), *sheet.document(), stateHolding(1)));
    write(KeptSlot::lastKeepIn(slotAt("2026-12-16T10-00-00.000-9"))->statePath, "short");
    // The single pair of versions before slots, written in between.
    zyg::writeSheetPair(zyg::pairToSave(root + QStringLiteral("/derniere-feuille.zyg")),
                        *sheet.document(), stateHolding(1));
    setWritten(root + QStringLiteral("/derniere-feuille.zyg"),
               QDateTime(QDate(2026, 12, 17), QTime(12, 0), QTimeZone::utc()));
    // Neither a slot nor a keep: left out.
    QDir().mkpath(slotAt("notes"));
    QFile::link(slotAt("2026-12-17T16-42-05.123-7"), slotAt("2026-12-19T00-00-00.000-1"));

    const QList<zyg::RecentSheet> recent = zyg::RecentSheet::listIn(root);
    ASSERT_EQ(recent.size(), 4);
    EXPECT_EQ(recent.at(0).slot.folder, slotAt("2026-12-18T09-00-00.000-8"));
    EXPECT_EQ(recent.at(1).slot.folder, slotAt("2026-12-17T16-42-05.123-7"));
    EXPECT_EQ(recent.at(2).slot.folder, root);
    EXPECT_EQ(recent.at(3).slot.folder, slotAt("2026-12-16T10-00-00.000-9"));
    const auto labelEnd = [](const zyg::RecentSheet& sheet) {
        return sheet.label.mid(sheet.label.indexOf(QStringLiteral(" — ")));
    };
    EXPECT_EQ(labelEnd(recent.at(0)), QStringLiteral(" — 1 ligne"));
    EXPECT_EQ(labelEnd(recent.at(1)), QStringLiteral(" — 4 lignes — EGAL = 2 648,92"));
    EXPECT_EQ(labelEnd(recent.at(3)), QStringLiteral(" — 1 ligne — illisible"));
    EXPECT_TRUE(recent.at(1).readable);
    EXPECT_FALSE(recent.at(3).readable);
    const QString time = QDateTime(QDate(2026, 12, 17), QTime(12, 0), QTimeZone::utc())
                             .toLocalTime()
                             .toString(QStringLiteral("dd/MM HH:mm"));
    EXPECT_EQ(recent.at(2).label, time + QStringLiteral(" — 1 ligne"));
}

// Another program running may be writing its keep at this start: a keep
// folder or a slot changed lately is left to it, and goes at a later start.
TEST(RecentSheets, AKeepUnderWayInAnotherRunIsLeftAlone) {
    QTemporaryDir state;
    const QString root = state.path();
    const QString first =
        root + u'/' + KeptSlot::nameFor(QDateTime::currentDateTimeUtc(), QStringLiteral("1"));
    const QString writing = first + QStringLiteral("/.zyg-keep-0123456789abcdef");
    const QString onlyWriting =
        root + u'/' + KeptSlot::nameFor(QDateTime::currentDateTimeUtc(), QStringLiteral("2")) +
        QStringLiteral("/.zyg-keep-fedcba9876543210");
    zyg::SheetView sheet;
    sheet.setWholeText(QStringLiteral("-FEUILLE DE CALCUL-\r\n"));
    ASSERT_TRUE(KeptSlot::keep(first, *sheet.document(), stateHolding(1)));
    ASSERT_TRUE(QDir().mkpath(writing));
    ASSERT_TRUE(QDir().mkpath(onlyWriting));

    KeptSlot::tidy(root);
    EXPECT_TRUE(QFileInfo(writing).isDir());
    EXPECT_TRUE(QFileInfo(onlyWriting).isDir());
    tidyAsALaterStart(root);
    EXPECT_FALSE(QFileInfo::exists(writing));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(onlyWriting).path()));
    EXPECT_TRUE(KeptSlot::lastKeepIn(first));
}

// At start the slots of the last 20 runs stay, the older single pair among
// them by its time; older slots and links where slots would be go.
TEST(RecentSheets, TheLastTwentyRunsAreKept) {
    QTemporaryDir state;
    const QString root = state.path();
    zyg::SheetView sheet;
    sheet.setWholeText(QStringLiteral("-FEUILLE DE CALCUL-\r\n"));
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0), QTimeZone::utc());
    for (int run = 0; run < 24; ++run) {
        ASSERT_TRUE(
            KeptSlot::keep(root + u'/' + KeptSlot::nameFor(first.addDays(run), QStringLiteral("1")),
                           *sheet.document(), stateHolding(1)));
    }
    // Older than all 24 runs: past the twentieth, it goes.
    zyg::writeSheetPair(zyg::pairToSave(root + QStringLiteral("/derniere-feuille.zyg")),
                        *sheet.document(), stateHolding(1));
    setWritten(root + QStringLiteral("/derniere-feuille.zyg"), first.addDays(-1));
    QFile::link(root, root + QStringLiteral("/2027-01-01T00-00-00.000-1"));

    KeptSlot::tidy(root);
    const QList<KeptSlot> found = KeptSlot::allIn(root);
    ASSERT_EQ(found.size(), KeptSlot::mostKept);
    EXPECT_EQ(found.front().started, first.addDays(23));
    EXPECT_EQ(found.back().started, first.addDays(4));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/derniere-feuille.zyg")));
    EXPECT_FALSE(QFileInfo(root + QStringLiteral("/2027-01-01T00-00-00.000-1")).isSymLink());
}

// A link where a slot should be is replaced by a folder: a keep never
// writes where a link leads.
TEST(RecentSheets, AKeepReplacesALinkWhereItsSlotShouldBe) {
    QTemporaryDir state;
    QTemporaryDir elsewhere;
    const QString slot = state.filePath(QStringLiteral("2026-12-17T16-42-05.123-7"));
    ASSERT_TRUE(QFile::link(elsewhere.path(), slot));
    zyg::SheetView sheet;
    sheet.setWholeText(QStringLiteral("-FEUILLE DE CALCUL-\r\n"));
    ASSERT_TRUE(KeptSlot::keep(slot, *sheet.document(), stateHolding(1)));
    EXPECT_FALSE(QFileInfo(slot).isSymLink());
    EXPECT_TRUE(loadedText(KeptSlot::lastKeepIn(slot)));
    EXPECT_EQ(
        QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

} // namespace
