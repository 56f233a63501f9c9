// SPDX-License-Identifier: GPL-3.0-or-later
// Faults at saving and loading a sheet, on the real main window: whatever
// goes wrong, the user is told, a pair saved earlier is left byte for byte as
// it was, and the calculator works on.
//
// Permission bits do not stop root, who runs the tests in CI: a read-only
// folder is a tmpfs mounted read-only, a full disk a tmpfs of 64 KiB, both
// mounted by the test itself. Without the right to mount they are skipped.
#include "tests/faults/file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace faults;

TEST_F(FileFaults, SaveIntoAMissingFolderWritesNothing) {
    const PairBytes earlier = saveEarlierPair(path("calc.zyg"));
    click("+4=");
    const std::size_t seen = dialogs.boxes().size();
    save(path("nowhere/calc.zyg"));

    const QStringList boxes = boxesAfter(seen);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().startsWith(cannotCreate(path("nowhere/calc.zyg"))))
        << qPrintable(boxes.front());
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    EXPECT_EQ(pairAt(path("calc.zyg")), earlier);
    EXPECT_TRUE(window->keyButton(zyg::Key::ClearEntry)->isEnabled());
    expectWorkingOn();
}

// A name taken by a folder, for the sheet file or for the state file: the
// save says so and writes nothing; the other file of the pair that was there
// keeps its bytes.
TEST_F(FileFaults, SaveOntoNamesTakenByFolders) {
    const PairBytes earlier = saveEarlierPair(path("calc.zyg"));
    ASSERT_TRUE(QFile::remove(path("calc.zyg1.zy")));
    ASSERT_TRUE(QDir().mkdir(path("calc.zyg1.zy")));
    ASSERT_TRUE(QDir().mkdir(path("folder.zyg")));
    writeBytes(path("folder.zyg1.zy"), *earlier.state);
    click("+4=");

    std::size_t seen = dialogs.boxes().size();
    save(path("calc.zyg"));
    EXPECT_EQ(boxesAfter(seen), QStringList({cannotCreate(path("calc.zyg1.zy")) +
                                             QStringLiteral("Ce nom désigne un dossier.")}));
    EXPECT_EQ(bytesOf(path("calc.zyg")), earlier.sheet);
    EXPECT_TRUE(QFileInfo(path("calc.zyg1.zy")).isDir());

    seen = dialogs.boxes().size();
    save(path("folder.zyg"));
    const QStringList boxes = boxesAfter(seen);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().startsWith(cannotCreate(path("folder.zyg"))))
        << qPrintable(boxes.front());
    EXPECT_TRUE(QFileInfo(path("folder.zyg")).isDir());
    EXPECT_EQ(bytesOf(path("folder.zyg1.zy")), earlier.state);

    EXPECT_TRUE(window->keyButton(zyg::Key::ClearEntry)->isEnabled());
    expectWorkingOn();
}

// The folder is there when the name is chosen and gone when the save writes.
TEST_F(FileFaults, SaveIntoAFolderThatVanishedAfterItWasChosen) {
    const PairBytes earlier = saveEarlierPair(path("calc.zyg"));
    ASSERT_TRUE(QDir().mkdir(path("sub")));
    click("+4=");
    dialogs.beforeConfirm = [this] { QDir(path("sub")).removeRecursively(); };
    const std::size_t seen = dialogs.boxes().size();
    save(path("sub/calc.zyg"));

    const QStringList boxes = boxesAfter(seen);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().startsWith(cannotCreate(path("sub/calc.zyg"))))
        << qPrintable(boxes.front());
    EXPECT_FALSE(QFileInfo::exists(path("sub")));
    EXPECT_EQ(pairAt(path("calc.zyg")), earlier);
    EXPECT_TRUE(window->keyButton(zyg::Key::ClearEntry)->isEnabled());

    // The same save, once the folder is back, goes through.
    ASSERT_TRUE(QDir().mkdir(path("sub")));
    save(path("sub/calc.zyg"));
    EXPECT_EQ(boxesAfter(seen).size(), 1);
    EXPECT_TRUE(pairAt(path("sub/calc.zyg")).sheet.has_value());
    expectWorkingOn();
}

TEST_F(FileFaults, SaveIntoAReadOnlyFolder) {
    SmallFileSystem readOnly(path("readonly"));
    REQUIRE_MOUNTED(readOnly);
    const QString name = path("readonly/calc.zyg");
    const PairBytes earlier = saveEarlierPair(name);
    ASSERT_TRUE(readOnly.makeReadOnly());
    click("+4=");
    const std::size_t seen = dialogs.boxes().size();
    save(name);

    const QStringList boxes = boxesAfter(seen);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().startsWith(cannotCreate(name))) << qPrintable(boxes.front());
    EXPECT_EQ(pairAt(name), earlier);
    EXPECT_EQ(QDir(path("readonly")).entryList(QDir::Files),
              QStringList({QStringLiteral("calc.zyg"), QStringLiteral("calc.zyg1.zy")}));
    EXPECT_TRUE(window->keyButton(zyg::Key::ClearEntry)->isEnabled());
    expectWorkingOn();
}

// Fills the file system, then frees `room` bytes.
void fillLeaving(const QString& filler, qint64 room) {
    QFile file(filler);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'x');
    while (file.write(page) == page.size()) {
    }
    file.close();
    ASSERT_TRUE(file.resize(QFileInfo(filler).size() / 4096 * 4096 - room));
}

// A full disk stops the sheet file or, with room for the sheet file only,
// the state file: the save reports the fault, leaves no part-written file
// behind and the pair that was there as it was.
TEST_F(FileFaults, SaveOntoAFullFileSystem) {
    SmallFileSystem small(path("small"));
    REQUIRE_MOUNTED(small);
    const QString name = path("small/calc.zyg");
    const PairBytes earlier = saveEarlierPair(name);
    click("+4=");
    fillLeaving(path("small/filler"), 4096); // one page: the sheet file's, not the state file's
    const QStringList filesBefore = QDir(path("small")).entryList(QDir::Files);

    std::size_t seen = dialogs.boxes().size();
    save(name);
    EXPECT_EQ(boxesAfter(seen), QStringList({QStringLiteral("general: Disque plein.")}));
    EXPECT_EQ(pairAt(name), earlier);
    EXPECT_EQ(QDir(path("small")).entryList(QDir::Files), filesBefore);

    // A sheet longer than the room left.
    for (int i = 0; i < 1000; ++i) {
        window->controls().sheet->appendLine(QStringLiteral("+ 1"));
    }
    seen = dialogs.boxes().size();
    save(name);
    const QStringList boxes = boxesAfter(seen);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().startsWith(cannotCreate(name))) << qPrintable(boxes.front());
    EXPECT_EQ(pairAt(name), earlier);
    EXPECT_EQ(QDir(path("small")).entryList(QDir::Files), filesBefore);

    EXPECT_TRUE(window->keyButton(zyg::Key::ClearEntry)->isEnabled());
    expectWorkingOn();
}

// Another program removes or rewrites the state file between two saves: the
// second save writes the whole pair again, and it loads.
TEST_F(FileFaults, StateFileVanishesOrChangesBetweenSaves) {
    const QString name = path("calc.zyg");
    const std::function<void()> tamperings[] = {
        [&] { QFile::remove(name + QStringLiteral("1.zy")); },
        [&] { writeBytes(name + QStringLiteral("1.zy"), QByteArray("garbage")); },
        [&] { writeBytes(name + QStringLiteral("1.zy"), QByteArray(300, '\xFF')); },
    };
    for (const auto& tamper : tamperings) {
        saveEarlierPair(name);
        tamper();
        click("*2=");
        const std::size_t seen = dialogs.boxes().size();
        save(name);
        EXPECT_EQ(boxesAfter(seen), QStringList());
        const PairBytes saved = pairAt(name);
        ASSERT_TRUE(saved.state.has_value());
        EXPECT_EQ(saved.state->size(), 112);

        zyg::MainWindow other(dialogs);
        const QString display = window->controls().display->text();
        dialogs.queueFile(name);
        other.activateMenuItem(other.menuItem(zyg::MenuCommand::Load));
        EXPECT_EQ(boxesAfter(seen), QStringList());
        EXPECT_EQ(other.controls().sheet->lines(), window->controls().sheet->lines());
        EXPECT_EQ(other.controls().display->text(), display);
    }
    expectWorkingOn();
}

struct LoadFault {
    const char* what;
    std::function<void(const QString& statePath)> tamper;
    const char* box;
};

// Between the choice of the pair and its reading the state file vanishes,
// is cut short or is damaged: the load is refused with its message, and the
// sheet, the display and the calculation are as they were.
TEST_F(FileFaults, StateFileVanishesOrChangesBetweenChoosingAndLoading) {
    const QString name = path("calc.zyg");
    saveEarlierPair(name);
    QByteArray damaged = *bytesOf(name + QStringLiteral("1.zy"));
    damaged[106] = 7; // active operand 7
    const LoadFault faults[] = {
        {"vanished", [](const QString& state) { QFile::remove(state); },
         "error: IMPOSSIBLE D'OUVRIR CE FICHIER, UN FICHIER EST MANQUANT"},
        {"cut short", [&](const QString& state) { writeBytes(state, damaged.left(50)); },
         "general: Lecture au-delà de la fin de fichier."},
        {"damaged", [&](const QString& state) { writeBytes(state, damaged); },
         "error: FICHIER ASSOCIE ENDOMMAGE, CHARGEMENT ANNULE"},
    };
    for (const LoadFault& fault : faults) {
        saveEarlierPair(name);
        click("*5=");
        const QStringList sheet = window->controls().sheet->lines();
        const QString display = window->controls().display->text();
        dialogs.beforeConfirm = [&] { fault.tamper(name + QStringLiteral("1.zy")); };
        const std::size_t seen = dialogs.boxes().size();
        load(name);
        EXPECT_EQ(boxesAfter(seen), QStringList({QString::fromUtf8(fault.box)})) << fault.what;
        EXPECT_EQ(window->controls().sheet->lines(), sheet) << fault.what;
        EXPECT_EQ(window->controls().display->text(), display) << fault.what;
        // The result on the display goes on into the next step.
        click("+1=");
        EXPECT_EQ(window->controls().display->text(), QString::number(display.toInt() + 1))
            << fault.what;
    }
    expectWorkingOn();
}

// Sheet files written elsewhere: every byte value but the line ends, NUL
// included, and a line of a megabyte. They load, and saved again they are
// the same bytes. A sheet of short lines after the long line loads at once:
// it took over two minutes, the long line laid out again at word boundaries.
TEST_F(FileFaults, UnusualSheetFilesLoadAndSaveBackUnchanged) {
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n') {
            everyByte.append(static_cast<char>(byte));
        }
        if (byte % 64 == 63) {
            everyByte.append("\r\n");
        }
    }
    everyByte.append(QByteArray(3, '\0') + "\r\n\x80\x81\x8D\x8F\x90\x9D\xFF\r\n");
    const QByteArray megabyteLine =
        "-FEUILLE DE CALCUL-\r\n" + QByteArray(1 << 20, '7') + "\r\nEGAL   = 7\r\n";
    const QByteArray sheets[] = {everyByte, megabyteLine, "-FEUILLE DE CALCUL-\r\n 12\r\n"};

    const QByteArray state = *saveEarlierPair(path("model.zyg")).state;
    for (const QByteArray& sheet : sheets) {
        writeBytes(path("in.zyg"), sheet);
        writeBytes(path("in.zyg1.zy"), state);
        const std::size_t seen = dialogs.boxes().size();
        load(path("in.zyg"));
        EXPECT_EQ(window->controls().sheet->lineCount(), sheet.count("\r\n"));
        save(path("out.zyg")); // "=" is still the pending operator
        EXPECT_EQ(boxesAfter(seen), QStringList());
        EXPECT_TRUE(bytesOf(path("out.zyg")) == sheet) << "sheet of " << sheet.size() << " bytes";
    }
    expectWorkingOn();
}

} // namespace
