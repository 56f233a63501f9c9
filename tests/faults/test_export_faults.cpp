// SPDX-License-Identifier: GPL-3.0-or-later
// Faults at exporting the sheet as a PDF, on the real main window: a folder
// that is missing, a name taken by a folder, a read-only folder, a full disk
// and a disk that has only a few KiB left; names that lead to a FIFO, a socket
// or a device. Each gives one French error box and leaves no file behind; a
// PDF exported earlier under that name keeps its bytes.
//
// As root (CI) permission bits stop nothing: the read-only folder and the
// full disk are tmpfs folders that the test mounts itself, and without the
// right to mount those cases are skipped. A device node is made by root only.
#include "tests/faults/file_faults.h"
#include "tests/faults/file_nodes.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

namespace {

using faults::bytesOf;
using faults::isRoot;
using faults::kindOf;
using faults::SmallFileSystem;

// Every file and folder under a folder, with the bytes of the files.
std::map<QString, QByteArray> contentsOf(const QString& folder) {
    std::map<QString, QByteArray> found;
    const QDir root(folder);
    for (const QFileInfo& entry :
         root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir()) {
            for (const auto& [name, bytes] : contentsOf(entry.filePath())) {
                found[entry.fileName() + u'/' + name] = bytes;
            }
            found[entry.fileName() + u'/'];
        } else {
            found[entry.fileName()] = bytesOf(entry.filePath()).value_or("<unreadable>");
        }
    }
    return found;
}

// The window of the saving and loading fault tests, with the sheet example
// written on its sheet.
class ExportFaults : public faults::FileFaults {
protected:
    void SetUp() override {
        FileFaults::SetUp();
        QTest::keyClicks(QApplication::focusWidget(), "12+3=*2=");
    }

    using FileFaults::path;
    QString path(const QString& name) const { return folder.filePath(name); }

    // Exports under the name typed in the file dialog; the boxes it shows.
    QStringList exportAs(const QString& name) {
        const std::size_t seen = dialogs.boxes().size();
        dialogs.queueFile(name);
        window->activateMenuItem(window->menuItem(zyg::MenuCommand::Export));
        QStringList shown;
        for (std::size_t i = seen; i < dialogs.boxes().size(); ++i) {
            const auto& box = dialogs.boxes()[i];
            shown.append(zyg::ScriptedDialogs::kindName(box.kind) + u'|' + box.title + u'|' +
                         box.text);
        }
        return shown;
    }

    // Prints to a file under that name through the print dialog.
    QStringList printAs(const QString& name) {
        const std::size_t seen = dialogs.boxes().size();
        dialogs.queuePrintFile(name);
        window->activateMenuItem(window->menuItem(zyg::MenuCommand::Print));
        QStringList shown;
        for (std::size_t i = seen; i < dialogs.boxes().size(); ++i) {
            const auto& box = dialogs.boxes()[i];
            shown.append(zyg::ScriptedDialogs::kindName(box.kind) + u'|' + box.title + u'|' +
                         box.text);
        }
        return shown;
    }

    static QString failure(const QString& pdf, const char* reason) {
        return QStringLiteral("error|Erreur|Impossible d'exporter la feuille dans \"%1\" :\r%2")
            .arg(QDir::toNativeSeparators(pdf), QString::fromUtf8(reason));
    }
};

TEST_F(ExportFaults, IntoAMissingFolder) {
    const auto before = contentsOf(folder.path());
    EXPECT_EQ(exportAs(path("nulle-part/releve")),
              QStringList{failure(path("nulle-part/releve.pdf"), "le dossier n'existe pas.")});
    EXPECT_EQ(contentsOf(folder.path()), before);
}

// A link that leads into a folder that is not there is told as that folder,
// not as a folder that refuses new files.
TEST_F(ExportFaults, ThroughALinkIntoAMissingFolder) {
    ASSERT_TRUE(QFile::link(path("nulle-part/releve.pdf"), path("lien.pdf")));
    const auto before = contentsOf(folder.path());
    EXPECT_EQ(exportAs(path("lien.pdf")),
              QStringList{failure(path("lien.pdf"), "le dossier n'existe pas.")});
    EXPECT_EQ(contentsOf(folder.path()), before);
}

// Room for bytes but no inode for the new file: the disk is full, as a save
// says, and not a folder that refuses new files.
TEST_F(ExportFaults, OntoADiskWithNoInodeLeft) {
    SmallFileSystem small(path("sans-inode"), QStringLiteral("size=1m,nr_inodes=32"));
    REQUIRE_MOUNTED(small);
    faults::useInodesLeaving(path("sans-inode"), 0);
    const auto before = contentsOf(folder.path());
    const QString pdf = path("sans-inode/releve.pdf");
    EXPECT_EQ(exportAs(pdf), QStringList{failure(pdf, "Disque plein.")});
    EXPECT_EQ(contentsOf(folder.path()), before);
}

TEST_F(ExportFaults, OntoANameTakenByAFolder) {
    ASSERT_TRUE(QDir().mkdir(path("releve.pdf")));
    const auto before = contentsOf(folder.path());
    EXPECT_EQ(exportAs(path("releve")),
              QStringList{failure(path("releve.pdf"), "un dossier porte déjà ce nom.")});
    EXPECT_EQ(contentsOf(folder.path()), before);
}

TEST_F(ExportFaults, IntoAReadOnlyFolderOverAnEarlierExport) {
    SmallFileSystem readOnly(path("protege"), QStringLiteral("size=1m"));
    REQUIRE_MOUNTED(readOnly);
    const QString pdf = path("protege/releve.pdf");
    EXPECT_EQ(exportAs(pdf), QStringList());
    ASSERT_TRUE(readOnly.makeReadOnly());
    const auto before = contentsOf(folder.path());
    QTest::keyClicks(QApplication::focusWidget(), "+4=");

    EXPECT_EQ(exportAs(pdf), QStringList{failure(pdf, "le dossier n'accepte pas de nouveau "
                                                      "fichier (lecture seule ou accès refusé).")});
    EXPECT_EQ(contentsOf(folder.path()), before);
}

// The disk fills up on the way: the pages written so far go with the file
// that never takes its name.
TEST_F(ExportFaults, OntoAFullDiskOverAnEarlierExport) {
    const SmallFileSystem small(path("petit"), QStringLiteral("size=256k"));
    REQUIRE_MOUNTED(small);
    const QString pdf = path("petit/releve.pdf");
    EXPECT_EQ(exportAs(pdf), QStringList());
    const auto before = contentsOf(folder.path());
    QStringList lines;
    for (int i = 0; i < 20000; ++i) {
        lines.append(QStringLiteral("EGAL   = %1,25").arg(i * 7919));
    }
    window->controls().sheet->setLines(lines);

    EXPECT_EQ(exportAs(pdf),
              QStringList{failure(pdf, "l'écriture du fichier a échoué (disque plein ?).")});
    EXPECT_EQ(contentsOf(folder.path()), before);
    ASSERT_FALSE(dialogs.progresses().empty());
    EXPECT_LT(dialogs.progresses().back().reached, dialogs.progresses().back().total)
        << "the export went on past the full disk";
}

// Lines enough for this many pages of the default page (59 rows a page).
QStringList linesForPages(int pages) {
    QStringList lines;
    for (int i = 0; i < (pages - 1) * 59 + 30; ++i) {
        lines.append(QStringLiteral("EGAL   = %1,25").arg(i * 7919));
    }
    return lines;
}

// Fills a folder's file system up to `left` bytes with a file of zeros.
void fillUpTo(const QString& folder, qint64 left) {
    const qint64 free = QStorageInfo(folder).bytesAvailable();
    ASSERT_GT(free, left);
    QFile filler(folder + QStringLiteral("/remplissage"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    ASSERT_TRUE(filler.resize(0));
    const QByteArray block(4096, '\0');
    for (qint64 size = 0; size + block.size() <= free - left; size += block.size()) {
        ASSERT_EQ(filler.write(block), block.size());
    }
    ASSERT_TRUE(filler.flush());
}

// A disk with a few KiB left, too few for the new PDF beside the earlier one.
// The PDF's last bytes went out as the file was closed, unchecked: a one-page
// export reported success and left the first 4 096 bytes of a PDF in place of
// the earlier one.
TEST_F(ExportFaults, OntoANearlyFullDiskOverAnEarlierExport) {
    for (const int pages : {1, 10}) {
        const QString folderName = QStringLiteral("presque-plein-%1").arg(pages);
        const SmallFileSystem small(path(folderName), QStringLiteral("size=1m"));
        REQUIRE_MOUNTED(small);
        const QString pdf = path(folderName + QStringLiteral("/releve.pdf"));
        window->controls().sheet->setLines(linesForPages(pages));
        ASSERT_EQ(exportAs(pdf), QStringList()) << pages << " pages";
        ASSERT_EQ(dialogs.progresses().back().total, pages);
        ASSERT_GT(QFileInfo(pdf).size(), 8 * 1024) << "the new PDF would fit";
        fillUpTo(path(folderName), 4 * 1024);
        const auto before = contentsOf(folder.path());
        window->controls().sheet->setLines(linesForPages(pages) +
                                           QStringList{QStringLiteral("+ 4")});

        EXPECT_EQ(exportAs(pdf),
                  QStringList{failure(pdf, "l'écriture du fichier a échoué (disque plein ?).")})
            << pages << " pages";
        EXPECT_TRUE(contentsOf(folder.path()) == before) << pages << " pages";
        EXPECT_EQ(printAs(pdf),
                  QStringList{failure(pdf, "l'écriture du fichier a échoué (disque plein ?).")})
            << pages << " pages, printed to a file";
        EXPECT_TRUE(contentsOf(folder.path()) == before) << pages << " pages, printed to a file";
    }
}

// A name that leads to a FIFO, a socket or a device, as it is or through a
// link, stays what it was: the export put a regular file holding the PDF in
// its place, and through a link to /dev/null turned that device into a PDF.
TEST_F(ExportFaults, NamesThatLeadToNoRegularFileAreRefused) {
    const struct {
        const char* what;
        bool (*make)(const QString&);
        bool asRoot;
    } nodes[] = {
        {"FIFO", faults::makeFifo, false},
        {"socket", faults::makeSocket, false},
        {"device", faults::makeNullDevice, true},
    };
    int number = 0;
    for (const auto& node : nodes) {
        if (node.asRoot && !isRoot()) {
            std::printf("skipped: a %s node needs root\n", node.what);
            continue;
        }
        for (const bool throughLink : {false, true}) {
            const QString what = QString::fromUtf8(node.what) +
                                 (throughLink ? QStringLiteral(" through a link") : QString());
            const QString pdf = path(QStringLiteral("noeud%1.pdf").arg(++number));
            const QString nodePath =
                throughLink ? path(QStringLiteral("cible%1").arg(number)) : pdf;
            ASSERT_TRUE(node.make(nodePath)) << qPrintable(what);
            if (throughLink) {
                ASSERT_TRUE(QFile::link(nodePath, pdf)) << qPrintable(what);
            }
            const QString kind = kindOf(pdf);
            const auto before = contentsOf(folder.path());
            const QString refused = failure(pdf, "Ce nom ne désigne pas un fichier ordinaire.");

            EXPECT_EQ(exportAs(pdf), QStringList{refused}) << qPrintable(what);
            EXPECT_EQ(printAs(pdf), QStringList{refused}) << qPrintable(what) << ", printed";
            EXPECT_EQ(kindOf(pdf), kind) << qPrintable(what);
            EXPECT_TRUE(contentsOf(folder.path()) == before) << qPrintable(what);
        }
    }
}

} // namespace
