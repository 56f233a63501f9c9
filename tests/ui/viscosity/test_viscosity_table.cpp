// SPDX-License-Identifier: GPL-3.0-or-later
// The viscosity-index window's table file, through the window: which row is
// found, what is refused as a table, when it is read and where it is looked up.
#include "tests/ui/viscosity/viscosity_fixture.h"

namespace {

using namespace viscosity_test;

TEST_F(ViscosityWindow, FirstMatchingRowWins) {
    useTable({{20, 100, 80, 180}, {10, 100, 50, 150}, {10, 100, 70, 170}});
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(window.resultLines(), linesFor10And40);
}

TEST_F(ViscosityWindow, BytesAfterTheLastWholeRowAreIgnored) {
    useTable({{20, 100, 80, 180}, {10, 100, 50, 150}}, QByteArray(31, '\x7f'));
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(window.resultLines(), linesFor10And40);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ViscosityWindow, EmptyTableFindsNothing) {
    useTable({}, QByteArray(31, '\0'));
    press(QStringLiteral("10"), QStringLiteral("40"));
    expectOneBox(zyg::BoxKind::Information, noMatch);
    EXPECT_EQ(window.resultLines(), QStringList{QString()});
}

TEST_F(ViscosityWindow, UnreadableTableGoesToTheGeneralErrorBoxAndChangesNothing) {
    struct Case {
        QString path;
        QString message;
    };
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.tab")));
    const std::vector<Case> cases{
        {folder.filePath(QStringLiteral("missing.tab")), QStringLiteral("Fichier introuvable.")},
        {folder.filePath(QStringLiteral("folder.tab")), QStringLiteral("Accès au fichier refusé.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        window.setTablePath(tablePath());
        pressWithResult();
        window.setTablePath(c.path);
        press(QStringLiteral("12"), QStringLiteral("abc"));
        expectOneBox(zyg::BoxKind::General, c.message);
        expectEdits(QStringLiteral("12"), QStringLiteral("abc"));
        EXPECT_EQ(window.resultLines(), linesFor10And40);
    }
}

// Only a regular file of a bounded size is read as a table, checked before
// anything is opened that could block or never end; a refused table is
// tried again at the next press, and read once it has become a table.
TEST_F(ViscosityWindow, FilesThatAreNoTableAreRefusedAtOnceAndTriedAgain) {
    struct Case {
        const char* what;
        std::function<bool(const QString& path)> make;
        bool byName; // found as "viscosite.tab" in the working directory
    };
    const auto fifo = [](const QString& path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    const auto linkTo = [](std::function<bool(const QString&)> makeTarget, QString target) {
        return [makeTarget, target](const QString& path) {
            return (!makeTarget || makeTarget(target)) && QFile::link(target, path);
        };
    };
    // Sparse: a file of this size holds no data blocks.
    const auto sparse = [](qint64 size) {
        return [size](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.resize(size);
        };
    };
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
    const std::vector<Case> cases{
        {"a FIFO", fifo, false},
        {"a FIFO named viscosite.tab in the working directory", fifo, true},
        {"a symbolic link to a FIFO", linkTo(fifo, elsewhere), false},
        {"a symbolic link to an endless device", linkTo(nullptr, QStringLiteral("/dev/zero")),
         false},
        {"a sparse table of 1 GiB", sparse(qint64{1} << 30), false},
        {"a table one row beyond the bound",
         sparse(zyg::maxTableFileBytes + static_cast<qint64>(zyg::tableRowSize)), false},
    };
    const QString previous = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useTable(oneRow);
        pressWithResult();
        const QString path =
            c.byName ? folder.filePath(QString::fromLatin1(zyg::ViscosityWindow::tableFileName))
                     : folder.filePath(QStringLiteral("hostile.tab"));
        ASSERT_TRUE(c.make(path));
        window.setTablePath(c.byName ? QString() : path);
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        press(QStringLiteral("10"), QStringLiteral("60"));
        expectOneBox(zyg::BoxKind::General, QStringLiteral("Accès au fichier refusé."));
        expectEdits(QStringLiteral("10"), QStringLiteral("60"));
        EXPECT_EQ(window.resultLines(), linesFor10And40);

        dialogs.forgetBoxes();
        ASSERT_TRUE(QFile::remove(path));
        QFile::remove(elsewhere);
        writeTable(path, oneRow);
        press(QStringLiteral("10"), QStringLiteral("40"));
        QDir::setCurrent(previous);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(window.resultLines(), linesFor10And40);
        QFile::remove(path);
    }
}

// At the bound, a table of two million rows is read whole: its last row is found.
TEST_F(ViscosityWindow, TableAtTheBoundIsReadToItsLastRow) {
    {
        QFile file(tablePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const qint64 lastRow = zyg::maxTableFileBytes - static_cast<qint64>(zyg::tableRowSize);
        ASSERT_TRUE(file.resize(lastRow)); // rows of zeros, sparse
        ASSERT_TRUE(file.seek(lastRow));
        const zyg::TableRowBytes bytes = zyg::packRow(oneRow.front());
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    window.setTablePath(tablePath());
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(window.resultLines(), linesFor10And40);
}

// The table is read at the first press and searched in memory from then on,
// until the window is given a table again.
TEST_F(ViscosityWindow, TableIsReadOnceUntilItIsGivenAgain) {
    pressWithResult();
    writeTable(tablePath(), {{10, 100, 70, 170}});
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(window.resultLines(), linesFor10And40);
    ASSERT_TRUE(QFile::remove(tablePath()));
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(window.resultLines(), linesFor10And40);
    EXPECT_TRUE(dialogs.shown().empty());

    writeTable(tablePath(), {{10, 100, 70, 170}});
    window.setTablePath(tablePath());
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(window.resultLines().first(), QStringLiteral("H TROUVE : 70"));
}

TEST_F(ViscosityWindow, TableIsLookedUpInTheWorkingDirectoryFirst) {
    const QString previous = QDir::currentPath();
    writeTable(folder.filePath(QString::fromLatin1(zyg::ViscosityWindow::tableFileName)), oneRow);
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    window.setTablePath({});
    press(QStringLiteral("10"), QStringLiteral("40"));
    const QString found = zyg::ViscosityWindow::findTable();
    QDir::setCurrent(previous);
    EXPECT_EQ(window.resultLines(), linesFor10And40);
    EXPECT_EQ(QFileInfo(found).canonicalFilePath(),
              QFileInfo(folder.filePath(QString::fromLatin1(zyg::ViscosityWindow::tableFileName)))
                  .canonicalFilePath());
}

} // namespace
