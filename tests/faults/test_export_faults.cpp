// Faults at exporting the sheet as a PDF, on the real main window: a folder
// that is missing, a name taken by a folder, a read-only folder and a full
// disk. Each gives one French error box and leaves no file behind; a PDF
// exported earlier under that name keeps its bytes.
//
// As root (CI) permission bits stop nothing: the read-only folder and the
// full disk are tmpfs folders that the test mounts itself, and without the
// right to mount those cases are skipped.
#include "file_faults.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "sheet_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

namespace {

using faults::bytesOf;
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
        form->activateMenuItem(form->menuItem(zyg::MenuCommand::Export));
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
    form->controls().sheet->setLines(lines);

    EXPECT_EQ(exportAs(pdf),
              QStringList{failure(pdf, "l'écriture du fichier a échoué (disque plein ?).")});
    EXPECT_EQ(contentsOf(folder.path()), before);
    ASSERT_FALSE(dialogs.progresses().empty());
    EXPECT_LT(dialogs.progresses().back().reached, dialogs.progresses().back().total)
        << "the export went on past the full disk";
}

} // namespace
