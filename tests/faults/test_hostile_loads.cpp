// SPDX-License-Identifier: GPL-3.0-or-later
// Sheet files that a hostile user hands to a load: FIFOs and devices, files
// far beyond any sheet, and a load with too little memory. Each is refused
// with its message, at once, and the sheet, the display and the calculation
// stay as they were.
//
// Files at the bounds themselves take the sheet seconds to show, and one of
// 300 MiB of text fills the disk for a moment: they run with
// ZYG_FAULTS_AT_SCALE=1.
#include "tests/faults/file_faults.h"

#include "ui/sheet/sheet_files.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZYG_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZYG_ADDRESS_SANITIZER
#endif
#endif

namespace {

using namespace faults;

const QString missingFile =
    QStringLiteral("error: IMPOSSIBLE D'OUVRIR CE FICHIER, UN FICHIER EST MANQUANT");

bool atScale() {
    return qEnvironmentVariableIntValue("ZYG_FAULTS_AT_SCALE") == 1;
}

void makeFifo(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << qPrintable(path);
}

void makeLink(const QString& target, const QString& link) {
    ASSERT_TRUE(QFile::link(target, link)) << qPrintable(link);
}

// A file of `size` zero bytes that takes no room on the disk.
void makeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.resize(size));
}

QString tooLarge(const QString& path) {
    return QStringLiteral(
               "general: Fichier \"%1\" trop grand pour la feuille de calcul : plus de 64 Mo.")
        .arg(path);
}

class HostileLoads : public FileFaults {
protected:
    void SetUp() override {
        FileFaults::SetUp();
        state = *saveEarlierPair(path("model.zyg")).state;
        // The sheet and display that every refused load must leave.
        writeBytes(path("mine.zyg"), "-FEUILLE DE CALCUL-\r\n 12\r\n+ 3\r\n");
        writeBytes(path("mine.zyg1.zy"), state);
        load(path("mine.zyg"));
        click("*2=");
        before = shown();
        ASSERT_EQ(before.lines.size(), 6);
    }

    // Loads `name` and expects the one box and nothing else changed.
    void expectRefused(const QString& name, const QString& box, const char* what) {
        const std::size_t seen = dialogs.boxes().size();
        load(name);
        EXPECT_EQ(boxesAfter(seen), QStringList({box})) << what;
        EXPECT_EQ(window->controls().sheet->lines(), before.lines) << what;
        EXPECT_EQ(window->controls().display->text(), before.display) << what;
    }

    QByteArray state;
    Shown before;
};

struct NodeCase {
    const char* what;
    std::function<void(const QString& sheet, const QString& state)> makePair;
};

// A FIFO would hold the load until something writes to it, a device such as
// /dev/zero would fill the memory: neither is opened, as the sheet file or as
// the state file, named as they are or through a link.
TEST_F(HostileLoads, FilesThatAreNoRegularFileAreNotOpened) {
    const QByteArray sheet = "-FEUILLE DE CALCUL-\r\n 99\r\n";
    const NodeCase cases[] = {
        {"FIFO as the sheet file",
         [&](const QString& s, const QString& t) { makeFifo(s), writeBytes(t, state); }},
        {"FIFO as the state file",
         [&](const QString& s, const QString& t) { writeBytes(s, sheet), makeFifo(t); }},
        {"link to a FIFO as the sheet file",
         [&](const QString& s, const QString& t) {
             makeFifo(s + QStringLiteral(".pipe"));
             makeLink(s + QStringLiteral(".pipe"), s);
             writeBytes(t, state);
         }},
        {"link to a FIFO as the state file",
         [&](const QString& s, const QString& t) {
             writeBytes(s, sheet);
             makeFifo(t + QStringLiteral(".pipe"));
             makeLink(t + QStringLiteral(".pipe"), t);
         }},
        {"link to /dev/zero as the sheet file",
         [&](const QString& s, const QString& t) {
             makeLink(QStringLiteral("/dev/zero"), s);
             writeBytes(t, state);
         }},
        {"link to /dev/zero as the state file",
         [&](const QString& s, const QString& t) {
             writeBytes(s, sheet);
             makeLink(QStringLiteral("/dev/zero"), t);
         }},
    };
    int number = 0;
    for (const NodeCase& c : cases) {
        const QString name = path("node") + QString::number(++number) + QStringLiteral(".zyg");
        c.makePair(name, name + QStringLiteral("1.zy"));
        expectRefused(name, missingFile, c.what);
        expectRefused(name + QStringLiteral("1.zy"), missingFile, c.what);
    }
    expectWorkingOn();
}

// A sheet file beyond 64 MiB is refused by its size, before a byte of it is
// read: files of one line of 250 to 400 MiB made the toolkit's layout crash
// or take minutes, and a file of 1 GiB ran the memory out.
TEST_F(HostileLoads, SheetFilesBeyondTheSizeBoundAreRefusedUnread) {
    const qint64 sizes[] = {zyg::largestSheetFile + 1, 250LL << 20, 300LL << 20, 400LL << 20,
                            1LL << 30};
    for (const qint64 size : sizes) {
        const QString name = path("large.zyg");
        makeSparseFile(name, size);
        writeBytes(name + QStringLiteral("1.zy"), state);
        expectRefused(name, tooLarge(name), qPrintable(QString::number(size)));
    }
    expectWorkingOn();
}

// The bounds themselves load; a line of 300 MiB of text is refused.
TEST_F(HostileLoads, SheetFilesAtTheBoundsLoad) {
    if (!atScale()) {
        GTEST_SKIP() << "at scale: set ZYG_FAULTS_AT_SCALE=1";
    }
    struct Bound {
        const char* what;
        QByteArray line;
        qsizetype lines;
    };
    const Bound bounds[] = {
        {"2 097 152 empty lines", "\r\n", zyg::mostSheetLines},
        {"64 MiB in lines of 1 MiB", QByteArray(zyg::longestSheetLine - 2, 'x') + "\r\n",
         zyg::largestSheetFile / zyg::longestSheetLine},
    };
    for (const Bound& bound : bounds) {
        const QString name = path("bound.zyg");
        writeBytes(name, bound.line.repeated(bound.lines));
        writeBytes(name + QStringLiteral("1.zy"), state);
        const std::size_t seen = dialogs.boxes().size();
        load(name);
        EXPECT_EQ(boxesAfter(seen), QStringList()) << bound.what;
        EXPECT_EQ(window->controls().sheet->lineCount(), bound.lines) << bound.what;
    }
    const QString name = path("huge.zyg");
    writeBytes(name, QByteArray(300 << 20, 'x') + "\r\n");
    writeBytes(name + QStringLiteral("1.zy"), state);
    QFile::remove(path("bound.zyg"));
    load(path("mine.zyg"));
    before = shown();
    expectRefused(name, tooLarge(name), "300 MiB of x");
    QFile::remove(name);
}

// The address space of the process limited, as a memory limit does: a load
// that would need more is refused before the sheet changes (the text area
// crashes when it runs out), one with room enough goes through.
TEST_F(HostileLoads, LoadWithTooLittleMemoryLeavesTheSheet) {
#ifdef ZYG_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit";
#endif
    QByteArray lines;
    for (int i = 0; i < 400'000; ++i) {
        lines += "EGAL   = " + QByteArray::number(123456789 + i) + ",1234\r\n";
    }
    const QString name = path("long.zyg");
    writeBytes(name, lines);
    writeBytes(name + QStringLiteral("1.zy"), state);
    const QString outOfMemory =
        QStringLiteral("general: Fichier \"%1\" non chargé : mémoire insuffisante.").arg(name);

    struct Room {
        qint64 mebibytes;
        bool loads;
    };
    for (const Room room : {Room{32, false}, Room{128, false}, Room{1024, true}}) {
        load(path("mine.zyg"));
        before = shown();
        rlimit unlimited{};
        ASSERT_EQ(::getrlimit(RLIMIT_AS, &unlimited), 0);
        QFile statm(QStringLiteral("/proc/self/statm"));
        ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
        const qint64 used = statm.readAll().split(' ').front().toLongLong() * ::getpagesize();
        const rlimit limited{static_cast<rlim_t>(used + (room.mebibytes << 20)),
                             unlimited.rlim_max};
        ASSERT_EQ(::setrlimit(RLIMIT_AS, &limited), 0);
        const std::size_t seen = dialogs.boxes().size();
        load(name);
        ASSERT_EQ(::setrlimit(RLIMIT_AS, &unlimited), 0);
        const QString what = QStringLiteral("%1 MiB of room").arg(room.mebibytes);
        if (room.loads) {
            EXPECT_EQ(boxesAfter(seen), QStringList()) << qPrintable(what);
            EXPECT_EQ(window->controls().sheet->lineCount(), 400'000) << qPrintable(what);
        } else {
            EXPECT_EQ(boxesAfter(seen), QStringList({outOfMemory})) << qPrintable(what);
            EXPECT_EQ(shown().lines, before.lines) << qPrintable(what);
            EXPECT_EQ(shown().display, before.display) << qPrintable(what);
        }
    }
    expectWorkingOn();
}

} // namespace
