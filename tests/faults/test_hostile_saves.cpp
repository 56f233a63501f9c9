// SPDX-License-Identifier: GPL-3.0-or-later
// Saves onto names that a hostile user has prepared: devices, FIFOs, sockets
// and folders behind the names, two names of one file, names one character
// too long, a folder where another user's file cannot be replaced, a file
// system without inodes. Each save writes only to regular files or new
// names and replaces both files of the pair or neither: the pair saved
// earlier keeps its bytes, nothing is left behind, and the message names
// the cause.
//
// The cases that need another user, a device node or a file system of their
// own run as root only (as in CI); elsewhere they are skipped.
#include "tests/faults/file_faults.h"
#include "tests/faults/file_nodes.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>

namespace {

using namespace faults;

class HostileSaves : public FileFaults {
protected:
    // Saves `name` after "+4=" and expects the one box, the earlier pair
    // (if any) as it was, and no entry of the folder added or gone.
    void expectRefused(const QString& name, const PairBytes& earlier, const QString& box,
                       const QString& what) {
        click("+4=");
        const QString folderPath = QFileInfo(name).absolutePath();
        const QStringList entries = entriesOf(folderPath);
        const std::size_t seen = dialogs.boxes().size();
        save(name);
        EXPECT_EQ(boxesAfter(seen), QStringList({box})) << qPrintable(what);
        EXPECT_EQ(pairAt(name), earlier) << qPrintable(what);
        EXPECT_EQ(entriesOf(folderPath), entries) << qPrintable(what);
        EXPECT_TRUE(window->keyButton(zyg::Key::ClearEntry)->isEnabled()) << qPrintable(what);
    }
};

struct NodeCase {
    const char* what;
    std::function<bool(const QString&)> make;
    const char* reason;
    bool asRoot;
};

// Behind the sheet file's name or the state file's, as it is or through a
// link, a node that is no regular file stays what it was: the device node was
// replaced by an ordinary file holding the sheet, without a message.
TEST_F(HostileSaves, NamesThatLeadToNoRegularFileAreRefused) {
    const char* const noFile = "Ce nom ne désigne pas un fichier ordinaire.";
    const NodeCase nodes[] = {
        {"device", makeNullDevice, noFile, true},
        {"FIFO", makeFifo, noFile, false},
        {"socket", makeSocket, noFile, false},
        {"folder", makeFolder, "Ce nom désigne un dossier.", false},
    };
    int number = 0;
    for (const NodeCase& node : nodes) {
        if (node.asRoot && !isRoot()) {
            std::printf("skipped: a %s node needs root\n", node.what);
            continue;
        }
        for (const bool asState : {false, true}) {
            for (const bool throughLink : {false, true}) {
                const QString what =
                    QStringLiteral("%1 as the %2 file%3")
                        .arg(QString::fromUtf8(node.what),
                             asState ? QStringLiteral("state") : QStringLiteral("sheet"),
                             throughLink ? QStringLiteral(", through a link") : QString());
                const QString sheet =
                    path("pair") + QString::number(++number) + QStringLiteral(".zyg");
                const PairBytes earlier = saveEarlierPair(sheet);
                const QString victim = asState ? sheet + QStringLiteral("1.zy") : sheet;
                const QString nodePath =
                    throughLink ? path("node") + QString::number(number) : victim;
                ASSERT_TRUE(QFile::remove(victim));
                if (!node.make(nodePath)) {
                    ASSERT_TRUE(node.asRoot) << qPrintable(what);
                    std::printf("skipped: cannot make a %s node here\n", node.what);
                    break;
                }
                if (throughLink) {
                    ASSERT_TRUE(QFile::link(nodePath, victim));
                }
                const QString kind = kindOf(victim);
                PairBytes left = earlier;
                (asState ? left.state : left.sheet).reset();
                expectRefused(sheet, left, cannotCreate(victim) + QString::fromUtf8(node.reason),
                              what);
                EXPECT_EQ(kindOf(victim), kind) << qPrintable(what);
            }
        }
    }
    expectWorkingOn();
}

// The state file's name must not lead to the sheet file: the record was
// written into the sheet file through a link. A hard link is one file too.
TEST_F(HostileSaves, TwoNamesOfOneFileAreRefused) {
    const struct {
        const char* what;
        std::function<bool(const QString&, const QString&)> join;
    } joins[] = {
        {"symbolic link",
         [](const QString& sheet, const QString& state) { return QFile::link(sheet, state); }},
        {"hard link",
         [](const QString& sheet, const QString& state) {
             return ::link(nativeName(sheet).constData(), nativeName(state).constData()) == 0;
         }},
    };
    for (const auto& join : joins) {
        const QString sheet = path(join.what) + QStringLiteral(".zyg");
        const QString state = sheet + QStringLiteral("1.zy");
        PairBytes earlier = saveEarlierPair(sheet);
        ASSERT_TRUE(QFile::remove(state));
        ASSERT_TRUE(join.join(sheet, state)) << join.what;
        earlier.state = earlier.sheet;
        expectRefused(sheet, earlier,
                      cannotCreate(state) +
                          QStringLiteral("Ce nom et \"%1\" désignent le même fichier.").arg(sheet),
                      QString::fromUtf8(join.what));
    }
    expectWorkingOn();
}

// Names as long as a name may be: a sheet file name of 255 characters, whose
// state file name has 259, left a new sheet file without its state file.
TEST_F(HostileSaves, NamesTooLongAreRefusedBeforeAnythingIsWritten) {
    const QString longest = folder.path() + u'/' + QString(251, u'a') + QStringLiteral(".zyg");
    expectRefused(longest, {}, QStringLiteral("general: Nom de fichier incorrect."),
                  QStringLiteral("255 characters"));
    const QString tooLong = folder.path() + u'/' + QString(252, u'a') + QStringLiteral(".zyg");
    click("+4=");
    const std::size_t seen = dialogs.boxes().size();
    save(tooLong);
    const QStringList boxes = boxesAfter(seen);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().startsWith(cannotCreate(tooLong))) << qPrintable(boxes.front());
    EXPECT_EQ(pairAt(tooLong), PairBytes());
    expectWorkingOn();
}

// Runs the save as another user, as root may: real and effective ids, so
// that the system checks access as it would for that user.
class AsUser {
public:
    explicit AsUser(const passwd& user) {
        active_ = ::setresgid(user.pw_gid, user.pw_gid, 0) == 0 &&
                  ::setresuid(user.pw_uid, user.pw_uid, 0) == 0;
    }
    ~AsUser() {
        ::setresuid(0, 0, 0);
        ::setresgid(0, 0, 0);
    }
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;
    bool active() const { return active_; }

private:
    bool active_ = false;
};

// In a sticky folder (such as /tmp) only a file's owner may replace it. With
// the state file another user's, the sheet file was replaced and the state
// file kept: a pair that mixed the new sheet with the old state.
TEST_F(HostileSaves, AFileOfTheSavedPairThatOnlyAnotherUserMayReplace) {
    const passwd* nobody = ::getpwnam("nobody");
    if (!isRoot() || nobody == nullptr) {
        GTEST_SKIP() << "needs root and the user nobody";
    }
    const passwd user = *nobody;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) |
                                                         QFile::ExeOther | QFile::ReadOther));
    const QString sticky = path("sticky");
    ASSERT_TRUE(QDir().mkdir(sticky));
    ASSERT_EQ(::chmod(nativeName(sticky).constData(), 01777), 0);
    const QString sheet = sticky + QStringLiteral("/calc.zyg");
    const QString state = sheet + QStringLiteral("1.zy");
    const struct {
        const char* what;
        QString otherUsers;
        QString box;
    } cases[] = {
        {"the state file", state, QStringLiteral("general: Accès au fichier refusé.")},
        {"the sheet file", sheet,
         cannotCreate(sheet) + QString::fromLocal8Bit(std::strerror(EPERM)) + u'.'},
    };
    for (const auto& c : cases) {
        const PairBytes earlier = saveEarlierPair(sheet);
        // Both files writable by anyone, the user's own but for one.
        for (const QString& file : {sheet, state}) {
            ASSERT_EQ(::chmod(nativeName(file).constData(), 0666), 0);
            const uid_t owner = file == c.otherUsers ? 0 : user.pw_uid;
            ASSERT_EQ(::chown(nativeName(file).constData(), owner, user.pw_gid), 0);
        }
        {
            AsUser asUser(user);
            ASSERT_TRUE(asUser.active());
            expectRefused(sheet, earlier, c.box, QString::fromUtf8(c.what));
        }
        QFile::remove(sheet);
        QFile::remove(state);
    }
    expectWorkingOn();
}

// A file system with room for bytes but no inode for a new file: the state
// file's failure said "Accès au fichier refusé." instead of the full disk.
TEST_F(HostileSaves, NoInodeLeftIsAFullDisk) {
    SmallFileSystem small(path("small"), QStringLiteral("size=1m,nr_inodes=32"));
    REQUIRE_MOUNTED(small);
    const QString sheet = path("small/calc.zyg");
    const PairBytes earlier = saveEarlierPair(sheet);
    // With one inode, the sheet file's new copy takes it and the state
    // file's finds none; with none, the sheet file's finds none.
    faults::useInodesLeaving(path("small"), 1);
    expectRefused(sheet, earlier, QStringLiteral("general: Disque plein."),
                  QStringLiteral("one inode left"));
    faults::useInodesLeaving(path("small"), 0);
    click("+4=");
    const std::size_t seen = dialogs.boxes().size();
    save(sheet);
    EXPECT_EQ(boxesAfter(seen),
              QStringList({cannotCreate(sheet) + QStringLiteral("No space left on device.")}));
    EXPECT_EQ(pairAt(sheet), earlier);
    expectWorkingOn();
}

} // namespace
