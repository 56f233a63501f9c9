// SPDX-License-Identifier: GPL-3.0-or-later
// The kept sheet: where its pair goes, that it is written as a save writes
// a pair and loads back, only when something changed, and that a folder
// that cannot be written leaves nothing behind and raises nothing.
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_keep.h"
#include "ui/sheet/sheet_view.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <optional>

namespace {

// XDG_STATE_HOME as a test sets it, put back afterwards.
class StateHome {
public:
    explicit StateHome(const std::optional<QByteArray>& value)
        : earlier_(qEnvironmentVariableIsSet("XDG_STATE_HOME")
                       ? std::optional(qgetenv("XDG_STATE_HOME"))
                       : std::nullopt) {
        set(value);
    }
    ~StateHome() { set(earlier_); }
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;

private:
    static void set(const std::optional<QByteArray>& value) {
        if (value) {
            qputenv("XDG_STATE_HOME", *value);
        } else {
            qunsetenv("XDG_STATE_HOME");
        }
    }
    std::optional<QByteArray> earlier_;
};

TEST(KeptSheetFolder, TheStateHomeWhenAbsoluteElseTheOneUnderHome) {
    const QString underHome = QDir::homePath() + QStringLiteral("/.local/state/zyg-calculette");
    const struct {
        std::optional<QByteArray> stateHome;
        QString folder;
    } cases[] = {
        {QByteArray("/var/tmp/state"), QStringLiteral("/var/tmp/state/zyg-calculette")},
        {std::nullopt, underHome},
        {QByteArray(""), underHome},
        {QByteArray("relative/state"), underHome},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stateHome.value_or("(unset)").toStdString());
        const StateHome home(c.stateHome);
        EXPECT_EQ(zyg::keptSheetFolder(), c.folder);
        zyg::SheetView sheet;
        const zyg::SheetKeeper keeper(*sheet.document(), [] { return zyg::StateRecord{}; });
        EXPECT_EQ(QFileInfo(keeper.slotFolder()).path(), c.folder);
    }
}

class SheetKeep : public ::testing::Test {
protected:
    SheetKeep() : home_(root.path().toLocal8Bit() + "/state") {
        sheet.setWholeText(QStringLiteral("-FEUILLE DE CALCUL-\r\n 12\r\n+ 3\r\n"));
        state.memoryD = 2.5;
        state.operands.operand1.assign(" 15");
        state.operands.operand2 = zyg::OperandText::cleared();
        state.operands.activeOperand = 2;
        keeper(); // from here on, as the window has it from its start
    }

    zyg::SheetKeeper& keeper() {
        if (!keeper_) {
            keeper_.emplace(*sheet.document(), [this] { return state; });
        }
        return *keeper_;
    }

    // The kept pair read back as a load reads it, or none.
    std::optional<zyg::LoadedSheet> kept() const {
        try {
            const std::optional<zyg::SheetFilePair> pair = keeper_->lastKeep();
            return pair ? std::optional(zyg::readSheetPair(*pair)) : std::nullopt;
        } catch (const zyg::SheetFileError&) {
            return std::nullopt;
        }
    }

    void removeKeptPair() const { QDir(keeper_->slotFolder()).removeRecursively(); }

    QStringList everythingUnder(const QString& folder) const {
        QStringList found;
        const QDir dir(folder);
        for (const QFileInfo& entry :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            found << entry.fileName();
            if (entry.isDir()) {
                for (const QString& inside : everythingUnder(entry.filePath())) {
                    found << entry.fileName() + u'/' + inside;
                }
            }
        }
        return found;
    }

    QTemporaryDir root;
    zyg::SheetView sheet;
    zyg::StateRecord state;

private:
    StateHome home_;
    std::optional<zyg::SheetKeeper> keeper_;
};

TEST_F(SheetKeep, KeptPairLoadsBackAsTheSheetAndStateThatWereShown) {
    sheet.appendLine(QStringLiteral("EGAL   = 15"));
    ASSERT_TRUE(keeper().keepIfChanged());
    const std::optional<zyg::LoadedSheet> loaded = kept();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->text, QStringLiteral("-FEUILLE DE CALCUL-\r\n 12\r\n+ 3\r\nEGAL   = 15\r\n"));
    EXPECT_EQ(zyg::packStateRecord(loaded->state), zyg::packStateRecord(state));
    // The folder is the user's own, as the state folders are.
    const QFileInfo folder(zyg::keptSheetFolder());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    const QString slot = QFileInfo(keeper().slotFolder()).fileName();
    EXPECT_EQ(everythingUnder(folder.filePath()),
              (QStringList{slot, slot + QStringLiteral("/00000001"),
                           slot + QStringLiteral("/00000001/feuille.zyg"),
                           slot + QStringLiteral("/00000001/feuille.zyg1.zy")}));

    // The next keep takes the next number, and the one before goes.
    sheet.appendLine(QStringLiteral("+ 1"));
    ASSERT_TRUE(keeper().keepIfChanged());
    EXPECT_EQ(everythingUnder(folder.filePath()),
              (QStringList{slot, slot + QStringLiteral("/00000002"),
                           slot + QStringLiteral("/00000002/feuille.zyg"),
                           slot + QStringLiteral("/00000002/feuille.zyg1.zy")}));
}

// The timer's slot is run by hand: a keep writes only after a change of the
// sheet or of the state since the last one, and a run where nothing changed
// leaves an earlier pair alone.
TEST_F(SheetKeep, PeriodicKeepWritesOnlyWhatChanged) {
    const auto keepsWritten = [this] {
        removeKeptPair();
        EXPECT_TRUE(keeper().keepIfChanged());
        return kept().has_value();
    };
    EXPECT_FALSE(keeper().changedSinceKept());
    EXPECT_FALSE(keepsWritten()) << "nothing changed since the start";

    sheet.appendLine(QStringLiteral("EGAL   = 15"));
    EXPECT_TRUE(keeper().changedSinceKept());
    EXPECT_TRUE(keepsWritten()) << "a line";
    EXPECT_FALSE(keepsWritten()) << "nothing since";

    state.memoryM = 4;
    EXPECT_TRUE(keepsWritten()) << "a memory";
    EXPECT_FALSE(keepsWritten());

    sheet.setWholeText(QStringLiteral("a\r\nb\r\n"));
    keeper().markKept();
    EXPECT_FALSE(keepsWritten()) << "what was read back from the pair";

    sheet.clearToHeading();
    EXPECT_TRUE(keepsWritten()) << "the sheet erased";

    EXPECT_FALSE(keeper().keepsPeriodically());
    keeper().startPeriodicKeep();
    EXPECT_TRUE(keeper().keepsPeriodically());
}

// Wherever the folder cannot be made or written, a keep gives up quietly:
// nothing is written anywhere, and the next keep tries again.
TEST_F(SheetKeep, UnwritableFolderLeavesNothingBehind) {
    const QString home = root.filePath(QStringLiteral("state"));
    const QString folder = home + QStringLiteral("/zyg-calculette");
    const struct {
        const char* what;
        std::function<bool()> make; // false: the case cannot be made here
        std::function<void()> undo;
    } cases[] = {
        {"a file where the folder should be",
         [&] { return QDir().mkpath(home) && QFile(folder).open(QIODevice::WriteOnly); },
         [&] { QDir(home).removeRecursively(); }},
        {"a file where the state home should be",
         [&] { return QFile(home).open(QIODevice::WriteOnly); }, [&] { QFile::remove(home); }},
        {"a read-only folder",
         [&] {
             // Permission bits do not stop root.
             return QDir().mkpath(folder) &&
                    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner) &&
                    !QFileInfo(folder).isWritable();
         },
         [&] {
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
             QDir(folder).removeRecursively();
         }},
    };
    sheet.appendLine(QStringLiteral("EGAL   = 15"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.make()) {
            std::printf("skipped: %s (root)\n", c.what);
            c.undo();
            continue;
        }
        const QStringList before = everythingUnder(root.path());
        EXPECT_FALSE(keeper().keepIfChanged());
        EXPECT_EQ(everythingUnder(root.path()), before);
        EXPECT_TRUE(keeper().changedSinceKept()) << "tried again next time";
        c.undo();
    }
    EXPECT_TRUE(keeper().keepIfChanged()) << "once the folder can be written";
    EXPECT_TRUE(kept());
}

// A state home where the system lets nobody create anything, root included.
TEST_F(SheetKeep, StateHomeWhereNothingCanBeCreated) {
    const StateHome procHome(QByteArray("/proc"));
    sheet.appendLine(QStringLiteral("EGAL   = 15"));
    EXPECT_FALSE(keeper().keepIfChanged());
    EXPECT_FALSE(QFileInfo::exists(zyg::keptSheetFolder()));
}

} // namespace
