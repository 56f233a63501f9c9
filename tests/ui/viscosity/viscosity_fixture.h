// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the viscosity-index window's tests: the window shown with a
// small table file written per test, and the texts it shows.
#pragma once

#include "engine/table_row.h"
#include "tests/ui/viscosity/recording_dialogs.h"
#include "ui/viscosity/table_file.h"
#include "ui/viscosity/viscosity_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace viscosity_test {

// These box texts are compared character for character with what the window passes to its dialogs.
inline const QString noMatch = QStringLiteral("PAS DE CORRESPONDANCE TROUVEE...");
inline const QString lowIndex =
    QStringLiteral("ATTENTION 'VI CALCULE<100',CALCULE DU NOUVEAU VI=>VI2");
inline const QString calculationError = QStringLiteral("ERREUR CALCUL IMPOSSIBLE A FAIRE");

// These are the lines for the fixture table with "10" and "40". The VI line has no space after its
// colon.
inline const QStringList linesFor10And40{QStringLiteral("H TROUVE : 50"),
                                         QStringLiteral("N CALCULE : 0,097"),
                                         QStringLiteral("VI CALCULE :134,965")};

// The table of the examples: Y = 10, D = 100, H = 50 (and L = 150).
inline const std::vector<zyg::TableRow> oneRow{{10, 100, 50, 150}};

// Rows are packed in the given order, and then trailing is written as raw bytes, so a test can end
// a file with a part of a row. Truncate leaves nothing of an earlier, longer table. A failed open
// ends only this helper, not the calling test.
inline void writeTable(const QString& path, const std::vector<zyg::TableRow>& rows,
                       const QByteArray& trailing = {}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const zyg::TableRow& row : rows) {
        const zyg::TableRowBytes bytes = zyg::packRow(row);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    file.write(trailing);
}

class ViscosityWindow : public ::testing::Test {
protected:
    // The table is written and given before the window is shown. currentLines is hooked so that
    // every box records the list as it stood. If the folder could not be made, the test ends here.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        useTable(oneRow);
        dialogs.currentLines = [this] { return window.resultLines(); };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QString tablePath() const { return folder.filePath(QStringLiteral("table.tab")); }
    // The window reads its table once, so a table written anew is given to it anew.
    void useTable(const std::vector<zyg::TableRow>& rows, const QByteArray& trailing = {}) {
        writeTable(tablePath(), rows, trailing);
        window.setTablePath(tablePath());
    }

    QLineEdit* viscosity100Edit() { return window.findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    QLineEdit* viscosity40Edit() { return window.findChild<QLineEdit*>(QStringLiteral("Edit2")); }
    QPlainTextEdit* resultList() {
        return window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    }

    static void type(QLineEdit* edit, const QString& keys) {
        // Clearing first makes the keys replace the text. The keys go through the edit's key
        // handling, which turns points into commas.
        edit->clear();
        QTest::keyClicks(edit, keys);
    }
    static void paste(QLineEdit* edit, const QString& text) {
        // The text goes through the clipboard, so it skips that handling. The assertion checks
        // that it arrived unchanged, points included.
        QApplication::clipboard()->setText(text);
        edit->clear();
        edit->paste();
        ASSERT_EQ(edit->text(), text);
    }
    void click() {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BitBtn1")),
                          Qt::LeftButton);
    }
    void press(const QString& y, const QString& u) {
        type(viscosity100Edit(), y);
        type(viscosity40Edit(), u);
        click();
    }
    // A first calculation that fills the list, so that tests can see it kept.
    void pressWithResult() {
        press(QStringLiteral("10"), QStringLiteral("40"));
        ASSERT_EQ(window.resultLines(), linesFor10And40);
        // Dropping the first press's boxes leaves only the boxes of the steps under test.
        dialogs.forgetBoxes();
    }
    void expectOneBox(zyg::BoxKind kind, const QString& text) {
        // The count is asserted first, so [0] is read only when exactly one box exists.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].kind, kind);
        EXPECT_EQ(dialogs.shown()[0].text, text);
    }
    void expectEdits(const QString& y, const QString& u) {
        EXPECT_EQ(viscosity100Edit()->text(), y);
        EXPECT_EQ(viscosity40Edit()->text(), u);
    }

    // Declaration order sets construction order: the folder and the recorder exist before the
    // window that takes the recorder, and the window is destroyed before both.
    QTemporaryDir folder;
    RecordingDialogs dialogs;
    zyg::ViscosityWindow window{dialogs};
};

} // namespace viscosity_test
