// SPDX-License-Identifier: GPL-3.0-or-later
// Faults at keeping the sheet as the program ends, on the real main window:
// a state folder that turned read-only or filled up. Nothing is shown, the
// run's last keep is left byte for byte as it was, no part-written file is
// left behind, and the next keep writes once there is room again.
//
// As root a tmpfs is mounted on the state folder, as for the saves; without
// the right to mount the cases are skipped.
#include "tests/faults/file_faults.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_keep.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace faults;

class KeepFaults : public FileFaults {
protected:
    void SetUp() override {
        earlierStateHome_ = qgetenv("XDG_STATE_HOME");
        FileFaults::SetUp();
        qputenv("XDG_STATE_HOME", path("state").toLocal8Bit());
    }

    void TearDown() override {
        FileFaults::TearDown();
        qputenv("XDG_STATE_HOME", earlierStateHome_);
    }

    zyg::SheetKeeper& keeper() { return window->sheetKeeper(); }
    PairBytes kept() {
        const std::optional<zyg::SheetFilePair> pair = keeper().lastKeep();
        return pair ? pairAt(pair->sheetPath) : PairBytes{};
    }

    // A pair kept without fault, for the faults that follow to leave alone.
    PairBytes keepEarlierPair() {
        click("12+3=");
        EXPECT_TRUE(keeper().keepIfChanged());
        const PairBytes earlier = kept();
        EXPECT_TRUE(earlier.sheet && earlier.state);
        return earlier;
    }

    // A failed keep: nothing shown, the earlier pair and the folder as they
    // were, and the keep still due.
    void expectFailedKeep(const PairBytes& earlier) {
        const QStringList before = entriesOf(keeper().slotFolder());
        const std::size_t seen = dialogs.boxes().size();
        EXPECT_FALSE(keeper().keepIfChanged());
        EXPECT_EQ(boxesAfter(seen), QStringList());
        EXPECT_EQ(kept(), earlier);
        EXPECT_EQ(entriesOf(keeper().slotFolder()), before);
        EXPECT_TRUE(keeper().changedSinceKept());
    }

    // Fills the small file system with filler, then gives back one page.
    static void fillLeavingOnePage(QFile& filler) {
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        ASSERT_TRUE(filler.resize(filler.size() / 4096 * 4096 - 4096));
        filler.close();
    }

private:
    QByteArray earlierStateHome_;
};

TEST_F(KeepFaults, KeepIntoAStateFolderThatTurnedReadOnly) {
    SmallFileSystem folder(path("state/zyg-calculette"));
    REQUIRE_MOUNTED(folder);
    const PairBytes earlier = keepEarlierPair();
    ASSERT_TRUE(folder.makeReadOnly());
    click("+4=");
    expectFailedKeep(earlier);
    expectWorkingOn();
}

TEST_F(KeepFaults, KeepOntoAFullStateFolder) {
    SmallFileSystem folder(path("state/zyg-calculette"));
    REQUIRE_MOUNTED(folder);
    const PairBytes earlier = keepEarlierPair();
    // Room for one page: a sheet longer than that, or the state file after it.
    QFile filler(zyg::keptSheetFolder() + QStringLiteral("/filler"));
    ASSERT_NO_FATAL_FAILURE(fillLeavingOnePage(filler));
    for (int i = 0; i < 1000; ++i) {
        window->controls().sheet->appendLine(QStringLiteral("+ 1"));
    }
    expectFailedKeep(earlier);

    ASSERT_TRUE(filler.remove());
    EXPECT_TRUE(keeper().keepIfChanged()) << "once there is room again";
    EXPECT_NE(kept(), earlier);
}

// Room for the new sheet file, none for the state file written after it:
// half a pair is never kept.
TEST_F(KeepFaults, KeepWhoseStateFileFindsTheStateFolderFull) {
    SmallFileSystem folder(path("state/zyg-calculette"));
    REQUIRE_MOUNTED(folder);
    const PairBytes earlier = keepEarlierPair();
    // One page left: the sheet, of a few lines, takes it.
    QFile filler(zyg::keptSheetFolder() + QStringLiteral("/filler"));
    ASSERT_NO_FATAL_FAILURE(fillLeavingOnePage(filler));
    click("+4=");
    ASSERT_LT(zyg::sheetFileSize(*window->controls().sheet->document()), 4096);
    expectFailedKeep(earlier);

    ASSERT_TRUE(filler.remove());
    EXPECT_TRUE(keeper().keepIfChanged()) << "once there is room again";
    EXPECT_NE(kept(), earlier);
}

} // namespace
