// The viscosity-index window driven through its widgets: keys typed into the
// edits, clicks on "VI CALCULER", with small table files written per test.

#include "recording_dialogs.h"
#include "table_file.h"
#include "table_row.h"
#include "viscosity_window.h"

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

namespace {

// These box texts are compared exactly with the text the window passes to showBox.
const QString noMatch = QStringLiteral("PAS DE CORRESPONDANCE TROUVEE...");
const QString lowIndex = QStringLiteral("ATTENTION 'VI CALCULE<100',CALCULE DU NOUVEAU VI=>VI2");
const QString calculationError = QStringLiteral("ERREUR CALCUL IMPOSSIBLE A FAIRE");

// These lines follow from the fixture table with "10" and "40": log10(50/40) = 0.0969 gives
// "0,097", and (1.25 − 1)/0.00715 + 100 = 134.965 gives "134,965". There is no space after "VI
// CALCULE :".
const QStringList linesFor10And40{QStringLiteral("H TROUVE : 50"),
                                  QStringLiteral("N CALCULE : 0,097"),
                                  QStringLiteral("VI CALCULE :134,965")};

// The table of the examples: Y = 10, D = 100, H = 50 (and L = 150).
const std::vector<zyg::TableRow> oneRow{{10, 100, 50, 150}};

// Each row goes through packRow in the given order, and then the trailing bytes go in raw, so a
// file can end partway into a row. Truncate makes the file hold only this table. A failed open
// returns from this helper only.
void writeTable(const QString& path, const std::vector<zyg::TableRow>& rows,
                const QByteArray& trailing = {}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const zyg::TableRow& row : rows) {
        const zyg::TableRowBytes bytes = zyg::packRow(row);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    file.write(trailing);
}

// Each test gets a fresh temporary folder, a fresh recorder and a fresh window.
class ViscosityWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        useTable(oneRow);
        // The recorder reads the list at every box, so a test can see the lines as they stood when
        // a notice came up.
        dialogs.currentLines = [this] { return form.resultLines(); };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // This is a fixed file in the test's folder. Tests that need the name the window looks for use
    // tableFileName instead.
    QString tablePath() const { return folder.filePath(QStringLiteral("table.tab")); }
    // The window reads its table once, so a table written anew is given to it anew.
    void useTable(const std::vector<zyg::TableRow>& rows, const QByteArray& trailing = {}) {
        writeTable(tablePath(), rows, trailing);
        form.setTablePath(tablePath());
    }

    QLineEdit* viscosity100Edit() { return form.findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    QLineEdit* viscosity40Edit() { return form.findChild<QLineEdit*>(QStringLiteral("Edit2")); }
    QPlainTextEdit* resultList() { return form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")); }

    static void type(QLineEdit* edit, const QString& keys) {
        // Clearing first makes the keys replace the old text. The keys pass through the edit's key
        // handling, where a point becomes a comma.
        edit->clear();
        QTest::keyClicks(edit, keys);
    }
    static void paste(QLineEdit* edit, const QString& text) {
        // The clipboard route bypasses that handling, and the assertion confirms that the text
        // arrived exactly as given.
        QApplication::clipboard()->setText(text);
        edit->clear();
        edit->paste();
        ASSERT_EQ(edit->text(), text);
    }
    void click() {
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    }
    // Both edits are typed before the single click, so one call is one whole calculation.
    void press(const QString& y, const QString& u) {
        type(viscosity100Edit(), y);
        type(viscosity40Edit(), u);
        click();
    }
    // A first calculation that fills the list, so that tests can see it kept.
    void pressWithResult() {
        press(QStringLiteral("10"), QStringLiteral("40"));
        ASSERT_EQ(form.resultLines(), linesFor10And40);
        // The boxes of this first press are dropped, so later expectations see only newer boxes.
        dialogs.forgetBoxes();
    }
    // The count is asserted before [0] is read, so an empty record ends the helper instead of
    // being indexed.
    void expectOneBox(zyg::BoxKind kind, const QString& text) {
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].kind, kind);
        EXPECT_EQ(dialogs.shown()[0].text, text);
    }
    void expectEdits(const QString& y, const QString& u) {
        EXPECT_EQ(viscosity100Edit()->text(), y);
        EXPECT_EQ(viscosity40Edit()->text(), u);
    }

    // Declaration order matters: the recorder must exist before the window that is built with it,
    // and the window is destroyed first.
    QTemporaryDir folder;
    RecordingDialogs dialogs;
    zyg::ViscosityWindow form{dialogs};
};

// Inputs with a comma, or with points typed as keys, match the row with Y = 10 exactly as "10"
// does.
TEST_F(ViscosityWindow, ListsHNAndViOfTheMatchingRow) {
    struct Case {
        QString y, u;
        QStringList lines;
    };
    // When U equals H = 50, the log ratio is 0, so N is 0 and the index is exactly 100. Both are
    // shown with one decimal, and no box follows.
    const QStringList equalToH{QStringLiteral("H TROUVE : 50"), QStringLiteral("N CALCULE : 0,0"),
                               QStringLiteral("VI CALCULE :100,0")};
    const std::vector<Case> cases{
        {"10", "40", linesFor10And40},
        {"10,0", "40", linesFor10And40},
        {"10.0", "40.0", linesFor10And40}, // the points become commas as they are typed
        {"10", "50", equalToH},            // VI exactly 100: no second index
    };
    // Boxes are dropped at each pass, so the empty check covers this case alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y.toStdString() + " / " + c.u.toStdString());
        dialogs.forgetBoxes();
        press(c.y, c.u);
        EXPECT_EQ(form.resultLines(), c.lines);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_FALSE(viscosity100Edit()->text().contains(QLatin1Char('.')));
        EXPECT_FALSE(viscosity40Edit()->text().contains(QLatin1Char('.')));
    }
}

// Every typed point becomes a comma wherever it stands, and letters are kept as typed.
TEST_F(ViscosityWindow, TypedPointBecomesCommaInBothEdits) {
    type(viscosity100Edit(), QStringLiteral("8.86"));
    type(viscosity40Edit(), QStringLiteral(".5x."));
    expectEdits(QStringLiteral("8,86"), QStringLiteral(",5x,"));
}

// With U = 60, log10(50/60) = −0.0792 gives "-0,079", and (0.8333 − 1)/0.00715 + 100 = 76.69. That
// is below 100, so a notice precedes VI2 = (150 − 60)/100 × 100 = 90.
TEST_F(ViscosityWindow, IndexBelow100ShowsNoticeThenAppendsVi2) {
    press(QStringLiteral("10"), QStringLiteral("60"));
    const QStringList firstLines{QStringLiteral("H TROUVE : 50"),
                                 QStringLiteral("N CALCULE : -0,079"),
                                 QStringLiteral("VI CALCULE :76,69")};
    expectOneBox(zyg::BoxKind::Information, lowIndex);
    // The lines recorded when the notice was shown lack the VI2 line, which proves it is appended
    // after the box is answered.
    EXPECT_EQ(dialogs.linesAtBox.at(0), firstLines);
    EXPECT_EQ(form.resultLines(), firstLines + QStringList{QStringLiteral("VI2 CALCULE : 90,0")});
}

// "10,001" is read as a number but equals no row's Y, so an information box appears and the
// earlier lines and typed texts stay.
TEST_F(ViscosityWindow, NoMatchingRowKeepsEditsAndList) {
    pressWithResult();
    press(QStringLiteral("10,001"), QStringLiteral("40"));
    expectOneBox(zyg::BoxKind::Information, noMatch);
    EXPECT_EQ(form.resultLines(), linesFor10And40);
    expectEdits(QStringLiteral("10,001"), QStringLiteral("40"));
}

// Pasted text is taken as it is, so "10.0", an empty edit, letters and the O in "4O" count as no
// number. Both edits return to "0" even when only one is wrong, and the list keeps its earlier
// result.
TEST_F(ViscosityWindow, TextThatIsNoNumberResetsBothEditsAndFindsNothing) {
    struct Case {
        QString y, u;
    };
    const std::vector<Case> cases{
        {"10.0", "40"}, // a pasted point is not turned into a comma
        {"", "40"},     {"abc", "40"}, {"10", "4O"}, {"10", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("'%1' / '%2'").arg(c.y, c.u).toStdString());
        // The list is refilled at each pass, so a kept list can be told apart from a list that was
        // emptied.
        pressWithResult();
        paste(viscosity100Edit(), c.y);
        paste(viscosity40Edit(), c.u);
        click();
        expectOneBox(zyg::BoxKind::Information, noMatch);
        expectEdits(QStringLiteral("0"), QStringLiteral("0"));
        EXPECT_EQ(form.resultLines(), linesFor10And40);
    }
}

// Each failure leaves only the lines written before the failing step, ends with the error box and
// resets both edits to "0". For example, U = "1E-310" gives N = log10(50) + 310 = 311.699, and
// 10^311.699 exceeds the largest double, about 1.8e308.
TEST_F(ViscosityWindow, CalculationErrorKeepsLinesBeforeItAndResetsEdits) {
    struct Case {
        const char* what;
        std::vector<zyg::TableRow> rows;
        QString y, u;
        QStringList lines;
        std::vector<zyg::BoxKind> boxes;
    };
    // A log of zero or of a negative U fails right after the H line. With Y = 1, log10(1) = 0, and
    // that case fails at the same point.
    const QStringList hLine{QStringLiteral("H TROUVE : 50")};
    const std::vector<Case> cases{
        {"log of U = 0", oneRow, "10", "0", hLine, {zyg::BoxKind::Error}},
        {"log of negative U", oneRow, "10", "-5", hLine, {zyg::BoxKind::Error}},
        {"log Y = 0", {{1, 100, 50, 150}}, "1", "40", hLine, {zyg::BoxKind::Error}},
        {"log of H = 0", {{10, 100, 0, 100}}, "10", "40", {"H TROUVE : 0"}, {zyg::BoxKind::Error}},
        {"10^N beyond the double range",
         oneRow,
         "10",
         "1E-310",
         {"H TROUVE : 50", "N CALCULE : 311,699"},
         {zyg::BoxKind::Error}},
        {"D = 0",
         {{10, 0, 50, 50}},
         "10",
         "60",
         {"H TROUVE : 50", "N CALCULE : -0,079", "VI CALCULE :76,69"},
         {zyg::BoxKind::Information, zyg::BoxKind::Error}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The standard table and a filled list come first. Then the case's table is given anew, so
        // it is read fresh and its lines replace the earlier ones.
        useTable(oneRow);
        pressWithResult();
        useTable(c.rows);
        press(c.y, c.u);
        EXPECT_EQ(form.resultLines(), c.lines);
        // The D = 0 case records two boxes: the notice for an index below 100, then the error when
        // the second index divides by D = 0.
        ASSERT_EQ(dialogs.shown().size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(dialogs.shown()[i].kind, c.boxes[i]);
        }
        // Whatever the number of boxes, the last one carries the calculation error text.
        EXPECT_EQ(dialogs.shown().back().text, calculationError);
        expectEdits(QStringLiteral("0"), QStringLiteral("0"));
    }
}

TEST_F(ViscosityWindow, FirstMatchingRowWins) {
    // Two rows have Y = 10. The earlier one, with H = 50, is listed rather than the one with H =
    // 70, and the row with Y = 20 before them is passed over.
    useTable({{20, 100, 80, 180}, {10, 100, 50, 150}, {10, 100, 70, 170}});
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(form.resultLines(), linesFor10And40);
}

TEST_F(ViscosityWindow, BytesAfterTheLastWholeRowAreIgnored) {
    // The 31 bytes of 0x7f after two whole rows make no row. The search still reaches the second
    // row, and no box is shown.
    useTable({{20, 100, 80, 180}, {10, 100, 50, 150}}, QByteArray(31, '\x7f'));
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(form.resultLines(), linesFor10And40);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ViscosityWindow, EmptyTableFindsNothing) {
    // Only 31 zero bytes, fewer than one row, make an empty table, so nothing matches.
    useTable({}, QByteArray(31, '\0'));
    press(QStringLiteral("10"), QStringLiteral("40"));
    expectOneBox(zyg::BoxKind::Information, noMatch);
    // The list was never filled in this test, and an empty list reads back as one empty line.
    EXPECT_EQ(form.resultLines(), QStringList{QString()});
}

// The edits keep "12" and "abc", which would be reset as no number if the table had been read. So
// a read failure stops the press before the edits are parsed, and the earlier lines stay.
TEST_F(ViscosityWindow, UnreadableTableGoesToTheGeneralErrorBoxAndChangesNothing) {
    struct Case {
        QString path;
        QString message;
    };
    // A directory with a table's name exists but is no file. It gets the refused-access text,
    // while a missing path gets the not-found text.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.tab")));
    const std::vector<Case> cases{
        {folder.filePath(QStringLiteral("missing.tab")), QStringLiteral("Fichier introuvable.")},
        {folder.filePath(QStringLiteral("folder.tab")), QStringLiteral("Accès au fichier refusé.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The standard table is given again at each pass, so the first press succeeds before the
        // bad path is set.
        form.setTablePath(tablePath());
        pressWithResult();
        form.setTablePath(c.path);
        press(QStringLiteral("12"), QStringLiteral("abc"));
        expectOneBox(zyg::BoxKind::General, c.message);
        expectEdits(QStringLiteral("12"), QStringLiteral("abc"));
        EXPECT_EQ(form.resultLines(), linesFor10And40);
    }
}

// Only a regular file of a bounded size is read as a table, checked before
// anything is opened that could block or never end; a refused table is
// tried again at the next press, and read once it has become a table.
TEST_F(ViscosityWindow, FilesThatAreNoTableAreRefusedAtOnceAndTriedAgain) {
    struct Case {
        const char* what;
        // make builds the file at the given path and returns whether that worked.
        std::function<bool(const QString& path)> make;
        bool byName; // found as "viscosite.tab" in the working directory
    };
    // Opening a FIFO with no writer for reading would block, so it must be refused from its file
    // type alone.
    const auto fifo = [](const QString& path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    // The link's target is made first when a maker is given. With nullptr, only the link is made,
    // to a device that already exists.
    const auto linkTo = [](std::function<bool(const QString&)> makeTarget, QString target) {
        return [makeTarget, target](const QString& path) {
            return (!makeTarget || makeTarget(target)) && QFile::link(target, path);
        };
    };
    // Sparse: a file of this size holds no data blocks.
    const auto sparse = [](qint64 size) {
        // Resizing a new file only sets its length. For example, 1 << 30 = 1,073,741,824 bytes in
        // the 1 GiB case.
        return [size](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.resize(size);
        };
    };
    // The FIFO behind the link case lives at this path, apart from the path the window is given.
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
    // The working directory is saved once and restored after each second press, because lookup by
    // name depends on it.
    const QString previous = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useTable(oneRow);
        pressWithResult();
        const QString path =
            c.byName ? folder.filePath(QString::fromLatin1(zyg::ViscosityWindow::tableFileName))
                     : folder.filePath(QStringLiteral("hostile.tab"));
        ASSERT_TRUE(c.make(path));
        // An empty path makes the window look up its table name in the working directory, which is
        // the folder from the next line on.
        form.setTablePath(c.byName ? QString() : path);
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        // "10" and "60" would otherwise bring a notice and a VI2 line. Here only the refusal box
        // appears, and the edits and the list are untouched.
        press(QStringLiteral("10"), QStringLiteral("60"));
        expectOneBox(zyg::BoxKind::General, QStringLiteral("Accès au fichier refusé."));
        expectEdits(QStringLiteral("10"), QStringLiteral("60"));
        EXPECT_EQ(form.resultLines(), linesFor10And40);

        dialogs.forgetBoxes();
        // The hostile file becomes a real table at the same path without the path being given
        // again. The next press must read it, so a refused table is not held as read.
        ASSERT_TRUE(QFile::remove(path));
        // Removing the FIFO target lets the next case's mkfifo create it again. The result is
        // ignored because the other cases make no such file.
        QFile::remove(elsewhere);
        writeTable(path, oneRow);
        press(QStringLiteral("10"), QStringLiteral("40"));
        QDir::setCurrent(previous);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(form.resultLines(), linesFor10And40);
        // The table is removed so that no viscosite.tab stays in the folder for a later case that
        // looks up by name.
        QFile::remove(path);
    }
}

// At the bound, a table of two million rows is read whole: its last row is found.
TEST_F(ViscosityWindow, TableAtTheBoundIsReadToItsLastRow) {
    {
        QFile file(tablePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // lastRow is the bound less one row. Resizing to it and writing one row there makes the
        // file exactly maxTableFileBytes long.
        const qint64 lastRow = zyg::maxTableFileBytes - static_cast<qint64>(zyg::tableRowSize);
        ASSERT_TRUE(file.resize(lastRow)); // rows of zeros, sparse
        ASSERT_TRUE(file.seek(lastRow));
        // Only this last row has Y = 10, and the zero rows before it do not match, so listing H =
        // 50 proves the read reached the end.
        const zyg::TableRowBytes bytes = zyg::packRow(oneRow.front());
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    // The path is given again so that the file written above is the one read at the press.
    form.setTablePath(tablePath());
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(form.resultLines(), linesFor10And40);
}

// The table is read at the first press and searched in memory from then on,
// until the window is given a table again.
TEST_F(ViscosityWindow, TableIsReadOnceUntilItIsGivenAgain) {
    // The first press reads table.tab. After that, the rewrite with H = 70 and the removal go
    // unseen: both later presses still list H = 50 without a box.
    pressWithResult();
    writeTable(tablePath(), {{10, 100, 70, 170}});
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(form.resultLines(), linesFor10And40);
    ASSERT_TRUE(QFile::remove(tablePath()));
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(form.resultLines(), linesFor10And40);
    EXPECT_TRUE(dialogs.shown().empty());

    writeTable(tablePath(), {{10, 100, 70, 170}});
    // Giving the path again drops the table held in memory, so the rewritten row with H = 70 is
    // now listed.
    form.setTablePath(tablePath());
    press(QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(form.resultLines().first(), QStringLiteral("H TROUVE : 70"));
}

// An empty path sends the window to its own lookup. With the folder as the working directory, the
// viscosite.tab there is found first.
TEST_F(ViscosityWindow, TableIsLookedUpInTheWorkingDirectoryFirst) {
    const QString previous = QDir::currentPath();
    writeTable(folder.filePath(QString::fromLatin1(zyg::ViscosityWindow::tableFileName)), oneRow);
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    form.setTablePath({});
    press(QStringLiteral("10"), QStringLiteral("40"));
    // findTable is called while the folder is still current, because its answer depends on the
    // working directory.
    const QString found = zyg::ViscosityWindow::findTable();
    QDir::setCurrent(previous);
    EXPECT_EQ(form.resultLines(), linesFor10And40);
    // Both paths are resolved through links and relative parts, since findTable may spell the same
    // file another way.
    EXPECT_EQ(QFileInfo(found).canonicalFilePath(),
              QFileInfo(folder.filePath(QString::fromLatin1(zyg::ViscosityWindow::tableFileName)))
                  .canonicalFilePath());
}

TEST_F(ViscosityWindow, ClosingOnlyHidesAndKeepsTheTexts) {
    pressWithResult();
    // close() reports success but only hides the window. Shown again, the window keeps its list
    // and its typed texts.
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_EQ(form.resultLines(), linesFor10And40);
    expectEdits(QStringLiteral("10"), QStringLiteral("40"));
}

TEST_F(ViscosityWindow, ResultListIsReadOnlyAndCentred) {
    pressWithResult();
    QPlainTextEdit* memo = resultList();
    // Keys and a Backspace typed into the list must change nothing. The list is also checked to be
    // white on black, centred, and without a vertical scroll bar.
    QTest::keyClicks(memo, QStringLiteral("xyz"));
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_EQ(form.resultLines(), linesFor10And40);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(ViscosityWindow, LayoutAndTabOrder) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VI CALCULATEUR"));
    EXPECT_EQ(form.size(), QSize(383, 228));
    // Equal minimum and maximum sizes keep the window fixed at 383 by 228.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    struct Control {
        const char* name;
        QRect geometry;
        QString text;
    };
    // Labels may grow to the right to show their whole caption in a wider face.
    const std::vector<Control> labels{
        {"Label1", {16, 16, 92, 24}, "VISCO 100"},
        {"Label2", {16, 96, 82, 24}, "VISCO 40"},
    };
    const std::vector<Control> controls{
        {"Edit1", {16, 48, 97, 32}, "0"},
        {"Edit2", {16, 128, 97, 32}, "0"},
        {"BitBtn1", {16, 176, 97, 25}, "VI CALCULER"},
        {"Memo1", {144, 8, 233, 201}, ""},
    };
    for (const Control& c : labels) {
        SCOPED_TRACE(c.name);
        auto* label = form.findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), c.geometry.topLeft());
        EXPECT_EQ(label->height(), c.geometry.height());
        // A label's width is bounded only from below: at least the listed width and at least what
        // its caption needs.
        EXPECT_GE(label->width(), c.geometry.width());
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_EQ(label->text(), c.text);
    }
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.geometry);
        // The list keeps its content in "plainText", and the other controls use "text". The edits
        // start at "0" and the list starts empty.
        EXPECT_EQ(widget->property(widget == resultList() ? "plainText" : "text").toString(), c.text);
    }
    QWidget* focus = viscosity100Edit();
    for (QWidget* next : {static_cast<QWidget*>(viscosity40Edit()),
                          static_cast<QWidget*>(form.findChild<QPushButton*>("BitBtn1")),
                          static_cast<QWidget*>(resultList())}) {
        // Labels take no focus and are skipped, so Tab must lead from Edit1 to Edit2, then to
        // BitBtn1, then to Memo1.
        focus = focus->nextInFocusChain();
        while (focus->focusPolicy() == Qt::NoFocus) {
            focus = focus->nextInFocusChain();
        }
        EXPECT_EQ(focus, next);
    }
}

} // namespace
