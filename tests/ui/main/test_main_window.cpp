// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as built at start-up: geometry, captions, Tags, fonts, tab
// order, pointers, menus, and the boxes of a missing or bad image.bmp.
#include "tests/support/window_fixture.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/common/fonts.h"
#include "ui/main/keypad.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_view.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Builds the window in a folder of its own, so that image.bmp is looked up
// there.
class MainWindow : public zyg::test::WindowFixture<> {
protected:
    using WindowFixture::writePicture;
    // Builds zyg::MainWindow through WindowFixture in a folder of its own, so that image.bmp is
    // looked up there, and answers its dialogs with ScriptedDialogs, whose boxes() record shows
    // what the window reported. Most tests first write a valid picture so that start-up raises no
    // box, then call create(). They compare the widgets found by object name against tables of
    // geometry, captions, Tag properties, fonts, shortcuts and check marks. Tests that need focus,
    // shortcuts or popups first show and activate the window and wait for it. FileDialogRecorder
    // keeps a copy of every file dialog's settings. SheetContextMenu runs one window per way of
    // opening the sheet's context menu.
    void writePicture(const QByteArray& bytes) {
        QFile file(folder.filePath(QStringLiteral("image.bmp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The fixture's red picture. Without it, start-up raises the picture box and every check of an
    // empty boxes() record would fail.
    void writeValidPicture() { writePicture(Qt::red); }
    zyg::MainWindow& create() { return createWindow(); }
    // Writes " 2", "+ 3", the separator and "EGAL   = 5" under the heading.
    static void clickTwoPlusThreeEquals(zyg::MainWindow& window) {
        // Clicking 2, +, 3 and = leaves the heading plus four lines, five in all, which the
        // double-click and context-menu tests count on.
        for (const zyg::Key key :
             {zyg::Key::Digit2, zyg::Key::Plus, zyg::Key::Digit3, zyg::Key::Equals}) {
            QTest::mouseClick(window.keyButton(key), Qt::LeftButton);
        }
    }
};

// Every key of the keypad's table is on the window as its row says, and is
// the button that the window addresses by its role.
TEST_F(MainWindow, EveryKeyOfTheTableIsBuiltFromItsRow) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    // keypadKeys is the table the keys are built from. Each row must give a button with that
    // object name, and that button must also be what keyButton returns for the row's role.
    for (const zyg::KeypadKey& key : zyg::keypadKeys) {
        SCOPED_TRACE(key.name);
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(key.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button, window.keyButton(key.key));
        EXPECT_EQ(button->geometry(), key.geometry);
        EXPECT_EQ(button->text(), QString::fromUtf8(key.caption));
        EXPECT_EQ(button->property("Tag").toInt(), key.tag);
        EXPECT_EQ(button->font(), zyg::fontOf(key.font));
        EXPECT_EQ(button->accessibleName(), QString::fromUtf8(key.accessibleName));
    }
}

// A key's caption as the keypad shows it, without its "&" marks, finds that
// key alone and names no object of the window: the word says one key.
TEST_F(MainWindow, EveryShownCaptionFindsItsKeyAloneAndNamesNoObject) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    for (const zyg::KeypadKey& key : zyg::keypadKeys) {
        // shownCaption drops the "&" marks. keyCaptioned must find this very row, and no object of
        // the window may be named by the caption, so a caption never resolves to anything but its
        // key.
        const QString caption = zyg::shownCaption(key);
        SCOPED_TRACE(caption.toStdString());
        EXPECT_FALSE(caption.contains(u'&'));
        EXPECT_EQ(zyg::keyCaptioned(caption), &key);
        EXPECT_EQ(window.findChild<QObject*>(caption), nullptr);
    }
}

TEST(ShownCaption, TakesOutTheMarksAndKeepsTheCase) {
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {{"&zero", "zero"}, {"E&uro", "Euro"}, {"Fr&anc", "Franc"}, {"&x²", "x²"},
                 {"-/+", "-/+"},    {"R&&D", "R&D"},   {"&&&C", "&C"},      {"A&", "A&"}};
    for (const auto& c : cases) {
        zyg::KeypadKey key{};
        key.caption = c.caption;
        EXPECT_EQ(zyg::shownCaption(key), QString::fromUtf8(c.shown)) << c.caption;
    }
    const std::pair<const char*, zyg::Key> keys[] = {
        {"zero", zyg::Key::Reset}, {"pi", zyg::Key::Pi},    {"+", zyg::Key::Plus},
        {"-", zyg::Key::Minus},    {"-/+", zyg::Key::Sign}, {"=", zyg::Key::Equals},
        {"E", zyg::Key::Exponent}, {"Euro", zyg::Key::Euro}};
    for (const auto& [caption, role] : keys) {
        const zyg::KeypadKey* key = zyg::keyCaptioned(QString::fromUtf8(caption));
        ASSERT_NE(key, nullptr) << caption;
        EXPECT_EQ(key->key, role) << caption;
    }
    // Lookup matches exactly: another case, a caption still marked, an unknown word and the empty
    // string all give nullptr.
    for (const char* unknown : {"Zero", "&zero", "ZERO", "pI", "x", ""}) {
        EXPECT_EQ(zyg::keyCaptioned(QString::fromUtf8(unknown)), nullptr) << unknown;
    }
}

struct ControlCase {
    const char* name;
    QRect geometry;
    const char* caption;
    int tag;
};

TEST_F(MainWindow, ControlsHaveTheirPositionsCaptionsAndTags) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    const ControlCase cases[] = {
        {"Button1", {132, 154, 40, 40}, "1", 0},      {"Button2", {182, 154, 40, 40}, "2", 0},
        {"Button3", {232, 154, 40, 40}, "3", 0},      {"Button4", {132, 104, 40, 40}, "4", 0},
        {"Button5", {182, 104, 40, 40}, "5", 0},      {"Button6", {232, 104, 40, 40}, "6", 0},
        {"Button7", {132, 54, 40, 40}, "7", 0},       {"Button8", {182, 54, 40, 40}, "8", 0},
        {"Button9", {232, 54, 40, 40}, "9", 0},       {"Button10", {182, 204, 40, 40}, "0", 0},
        {"Button11", {232, 204, 40, 40}, "-/+", 0},   {"Button12", {132, 204, 40, 40}, ",", 0},
        {"Button13", {132, 254, 40, 40}, "&pi", 5},   {"Button14", {60, 54, 40, 40}, "&C", 0},
        {"Button15", {10, 54, 40, 40}, "&zero", 0},   {"Button16", {182, 254, 40, 40}, "=", 0},
        {"Button17", {298, 54, 30, 40}, "+", 0},      {"Button18", {298, 104, 30, 40}, "-", 0},
        {"Button19", {338, 54, 30, 40}, "*", 0},      {"Button20", {338, 104, 30, 40}, "/", 0},
        {"Button21", {298, 204, 70, 40}, "E&uro", 1}, {"Button22", {298, 254, 70, 40}, "Fr&anc", 2},
        {"Button23", {298, 154, 30, 40}, "&rc", 3},   {"Button24", {232, 254, 40, 41}, "E", 0},
        {"Button25", {338, 154, 30, 40}, "&x²", 4},   {"Button26", {10, 104, 40, 140}, "S&TO", 9},
        {"Button27", {60, 104, 40, 40}, "&F", 6},     {"Button28", {60, 154, 40, 40}, "&D", 7},
        {"Button29", {60, 204, 40, 40}, "&M", 8},
    };
    // The table must hold one row per key, so adding a key fails this test until its row is
    // written here.
    ASSERT_EQ(std::size(cases), zyg::keyCount) << "every key, pinned here as it is";
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(c.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), c.geometry);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(button->property("Tag").toInt(), c.tag);
    }
    // Beyond the keys, the display starts at "0", the sheet sits right of the 375-wide picture,
    // and the status line spans the full 665 width under both, making a 665×378 central area.
    EXPECT_EQ(window.controls().display->geometry(), QRect(8, 8, 358, 41));
    EXPECT_EQ(window.controls().display->text(), QStringLiteral("0"));
    EXPECT_EQ(window.controls().sheet->geometry(), QRect(375, 0, 290, 359));
    EXPECT_EQ(window.controls().picture->geometry(), QRect(0, 0, 375, 359));
    EXPECT_EQ(window.controls().keypadFrame->geometry(), QRect(8, 48, 97, 201));
    EXPECT_EQ(window.controls().statusLine->geometry(), QRect(0, 359, 665, 19));
    EXPECT_EQ(window.centralWidget()->size(), QSize(665, 378));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZYG CALCULETTE"));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(MainWindow, WindowHasAFixedSizeBelowItsMenuBar) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Equal minimum and maximum sizes fix the window's size, and the central area starts right
    // under the menu bar.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.centralWidget()->geometry().size(), QSize(665, 378));
    EXPECT_EQ(window.centralWidget()->y(), window.menuBar()->height());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindow, TabOrderFollowsTheLayoutAndSkipsTheDisplay) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    const QStringList expected = {"Button1",  "Button2",  "Button3",  "Button4",  "Button5",
                                  "Button6",  "Button7",  "Button8",  "Button9",  "Button10",
                                  "Button11", "Button12", "Button13", "Button14", "Button15",
                                  "Button16", "Button17", "Button18", "Button19", "Button20",
                                  "Button21", "Button22", "Button23", "Button24", "Button25",
                                  "Memo1",    "Button26", "Button27", "Button28", "Button29"};
    QStringList order;
    // The walk follows nextInFocusChain from the first key until it returns there, keeping only
    // widgets that take Tab focus. Memo1 is expected between Button25 and Button26.
    QWidget* widget = window.keyButton(zyg::Key::Digit1);
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            order.append(widget->objectName());
        }
        widget = widget->nextInFocusChain();
    } while (widget != window.keyButton(zyg::Key::Digit1));
    EXPECT_EQ(order, expected);
    // The display is absent from the order because it takes no focus at all.
    EXPECT_EQ(window.controls().display->focusPolicy(), Qt::NoFocus);
}

TEST_F(MainWindow, FocusStartsOnTheFirstKey) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.keyButton(zyg::Key::Digit1));
}

TEST_F(MainWindow, FontsAreTheNamedFacesOrTheirStandIns) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    struct FontCase {
        QWidget* control;
        const char* face;
        int pixels;
        bool bold;
    };
    const FontCase cases[] = {
        {window.keyButton(zyg::Key::Digit1), "Normande It BT", 13, false},
        {window.keyButton(zyg::Key::Sign), "MS Sans Serif", 19, false},
        {window.keyButton(zyg::Key::Equals), "MS Sans Serif", 19, true},
        {window.keyButton(zyg::Key::Plus), "Normande It BT", 19, true},
        {window.keyButton(zyg::Key::Franc), "Normande It BT", 16, true},
        {window.keyButton(zyg::Key::SquareRoot), "Normande It BT", 15, true},
        {window.keyButton(zyg::Key::Store), "Normande It BT", 13, true},
        {window.controls().display, "Normande BT", 27, false},
        {window.controls().sheet, "MS Sans Serif", 11, true},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        const QFont font = c.control->font();
        // Sizes are set in pixels, so pixelSize must match exactly and pointSize is not consulted.
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.bold(), c.bold);
        // The expected face is whatever faceInUse resolves, so the check holds whether the named
        // face or its replacement is installed.
        const QString face = zyg::faceInUse(QString::fromLatin1(c.face));
        // Where one face comes from two foundries the toolkit names it "face [foundry]".
        const QString shown = QFontInfo(font).family();
        EXPECT_TRUE(shown == face || shown.startsWith(face + QStringLiteral(" [")))
            << shown.toStdString() << " instead of " << face.toStdString();
    }
    // The italic design of Normande It BT shows in its stand-in.
    if (zyg::faceInUse(QStringLiteral("Normande It BT")) != QStringLiteral("Normande It BT")) {
        // When Normande It BT is replaced, the keys must be italic to carry its design over, while
        // the display, in Normande BT, stays upright.
        EXPECT_TRUE(window.keyButton(zyg::Key::Digit1)->font().italic());
        EXPECT_FALSE(window.controls().display->font().italic());
    }
}

TEST_F(MainWindow, PointingHandExceptOverTheDisplaySheetAndStatusBar) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    EXPECT_EQ(window.keyButton(zyg::Key::Digit1)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.controls().picture->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.controls().display->cursor().shape(), Qt::ArrowCursor);
    // The sheet's pointer is read from its viewport, the widget the mouse is actually over.
    EXPECT_EQ(window.controls().sheet->viewport()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(window.controls().statusLine->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainWindow, MenusHoldEveryItemWithItsShortcutAndCheckMark) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    struct ItemCase {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool checked;
    };
    const ItemCase cases[] = {
        {"Chargerfeuilledecalcules1", "Charger feuille de calcul", "Ctrl+F1", false},
        {"Sauvegarderfeuilledecalcules1", "Sauvegarder feuille de calcul", "Ctrl+F2", false},
        {"voirdessin1", "Voir dessin!", "Ctrl+A", false},
        {"quitter1", "&Quitter!", "Ctrl+Q", false},
        {"N01", "0", "F10", false},
        {"N11", "1", "F1", false},
        {"N21", "2", "F2", true},
        {"N31", "3", "F3", false},
        {"N41", "4", "F4", false},
        {"Boitedinformation1", "Boite d'information", "Ctrl+B", true},
        {"Feuilleprotge1", "Feuille protégée", "Ctrl+P", true},
        {"feuilledecalculesvisible1", "Feuille de calcul visible", "Ctrl+V", true},
        {"lettre", "Police...", "Ctrl+O", false},
        {"TVA2", "Ajouter la TVA", "Ctrl+T", false},
        {"TVA3", "Retirer la TVA", "Ctrl+Shift+T", false},
        {"TVA4", "20 %", "", true},
        {"TVA5", "10 %", "", false},
        {"TVA6", "5,5 %", "", false},
        {"TVA7", "2,1 %", "", false},
        {"TVA8", "Autre taux...", "", false},
        {"calculatrice1", "ZYG calculatrice...", "Ctrl+D", false},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* item = window.findChild<QAction*>(QString::fromLatin1(c.name));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(c.caption));
        // An empty shortcut string gives an empty QKeySequence, so the VAT-rate items are checked
        // to have no shortcut.
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
        EXPECT_EQ(item->isChecked(), c.checked);
    }
    // N4 is a separator rather than an item, so it is checked apart from the table.
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("N4"))->isSeparator());
    QStringList entries;
    for (QAction* entry : window.menuBar()->actions()) {
        // Each menu-bar entry is written as the menu's object name, "=", and the entry's text, in
        // menu-bar order.
        entries.append(entry->menu()->objectName() + u'=' + entry->text());
    }
    EXPECT_EQ(entries, (QStringList{"vers1=Vers...", "virgule1=Virgule", "Options1=Options",
                                    "TVA1=TVA", "Aproposde1=A propos de"}));
}

TEST_F(MainWindow, DecimalsItemsAreOneRadioGroupAlsoThroughShortcuts) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // F3 is sent to the focused key, so the shortcut works without opening the menu. After
    // Decimals0 is activated, exactly one item of the group stays checked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_TRUE(window.menuItem(zyg::MenuCommand::Decimals3)->isChecked());
    window.activateMenuItem(window.menuItem(zyg::MenuCommand::Decimals0));
    EXPECT_TRUE(window.menuItem(zyg::MenuCommand::Decimals0)->isChecked());
    int checked = 0;
    for (QAction* item :
         window.findChild<QActionGroup*>(QStringLiteral("decimalsGroup"))->actions()) {
        checked += item->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(checked, 1);
}

TEST_F(MainWindow, MenuShortcutsWorkWithTheFocusOnTheSheet) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(window.controls().sheet->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), window.controls().sheet);

    // An editable text area would keep Ctrl+A (select all) and Ctrl+V (paste)
    // for itself.
    QSignalSpy drawing(window.menuItem(zyg::MenuCommand::Drawing), &QAction::triggered);
    QSignalSpy visible(window.menuItem(zyg::MenuCommand::SheetVisible), &QAction::triggered);
    // Both with the sheet read-only and editable, Ctrl+A and Ctrl+V must reach the menu items, two
    // triggers each in all. The sheet keeping only its heading shows that nothing was selected
    // away or pasted.
    for (bool readOnly : {true, false}) {
        window.controls().sheet->setReadOnly(readOnly);
        QTest::keyClick(window.controls().sheet, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.controls().sheet, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(drawing.count(), 2);
    EXPECT_EQ(visible.count(), 2);
    EXPECT_EQ(window.controls().sheet->lines(), QStringList{QStringLiteral("-FEUILLE DE CALCUL-")});
}

// The file dialogs as the window asks for them, each cancelled.
class FileDialogRecorder : public zyg::ScriptedDialogs {
public:
    std::vector<zyg::FileDialogSettings> asked;

    void runFileDialog(zyg::FileDialogSettings& settings,
                       const std::function<void(const QString&)>& onConfirm) override {
        // A copy is kept before the scripted dialog runs, which then cancels because no file is
        // queued.
        asked.push_back(settings);
        ScriptedDialogs::runFileDialog(settings, onConfirm);
    }
};

class FileDialogs : public zyg::test::WindowFixture<FileDialogRecorder> {};

// The load dialog offers the sheets first, as before, then the associated
// files, both, and last every file, for a sheet saved under another name.
TEST_F(FileDialogs, TheLoadDialogEndsItsFiltersWithEveryFile) {
    // The fixture's own writePicture is used here, since this fixture lacks the MainWindow
    // helpers.
    writePicture();
    zyg::MainWindow& window = createWindow();
    window.activateMenuItem(window.menuItem(zyg::MenuCommand::Load));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].name, QStringLiteral("OpenDialog1"));
    EXPECT_EQ(dialogs.asked[0].filters,
              (QStringList{QStringLiteral("feuille de calcul (*.zyg)"),
                           QStringLiteral("fichier associé (*.zy)"),
                           QStringLiteral("fichiers zyg et zy (*.zyg *.zy)"),
                           QStringLiteral("tous les fichiers (*)")}));
}

// A sheet at the most lines a load takes, as a reopened one may be: the
// calculator's next lines are left out and told once, and the sheet keeps
// what it holds, so that keeping or saving it writes a sheet that loads.
TEST_F(MainWindow, ASheetAtTheBoundsIsToldOnceAndKeepsItsLines) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    window.show();
    zyg::SheetView& sheet = *window.controls().sheet;
    // The sheet is filled up to the most lines a load takes before any calculation is made.
    sheet.setWholeText(QString(zyg::mostSheetLines, u'\n'));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Typing "+5=*2=" yields 10 on the display, so calculation goes on. Meanwhile the line count
    // stays at the bound, and a single Information box with the sheet-full text covers every line
    // left out.
    QTest::keyClicks(QApplication::focusWidget(), "+5=*2=");
    EXPECT_EQ(window.controls().display->text(), QStringLiteral("10"));
    EXPECT_EQ(sheet.lineCount(), zyg::mostSheetLines);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes().front().kind, zyg::BoxKind::Information);
    EXPECT_EQ(dialogs.boxes().front().text, zyg::sheetFullText());
}

TEST_F(MainWindow, MissingPictureIsReportedOnceWithItsFullPathAndStartUpGoesOn) {
    // No picture is written, so start-up must raise exactly one General box naming the native path
    // of image.bmp in the window's folder.
    zyg::MainWindow& window = create();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const zyg::ScriptedDialogs::Box& box = dialogs.boxes().front();
    EXPECT_EQ(box.kind, zyg::BoxKind::General);
    EXPECT_EQ(box.title, QStringLiteral("ZYG CALCULETTE"));
    const QString path = QDir::toNativeSeparators(folder.filePath(QStringLiteral("image.bmp")));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Impossible d'ouvrir le fichier \"") + path +
                                    QStringLiteral("\". ")))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(u'.'));
    // The text must be longer than the fixed words plus the path, so a reason follows the quoted
    // path.
    EXPECT_GT(box.text.size(),
              QStringLiteral("Impossible d'ouvrir le fichier \"\". .").size() + path.size());
    EXPECT_TRUE(window.controls().picture->pixmap().isNull());

    // The calculator works all the same.
    QTest::mouseClick(window.keyButton(zyg::Key::Digit7), Qt::LeftButton);
    EXPECT_EQ(window.controls().display->text(), QStringLiteral("7"));
    EXPECT_EQ(window.controls().sheet->lineCount(), 1);
    EXPECT_EQ(window.statusText(), QString());
}

TEST_F(MainWindow, PictureThatIsNoBitmapIsReported) {
    // Bytes that open like a GIF are not read as a bitmap, and the box text ends with the full
    // stop of the General box rule.
    writePicture("GIF89a not a bitmap at all");
    zyg::MainWindow& window = create();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes().front().kind, zyg::BoxKind::General);
    EXPECT_EQ(dialogs.boxes().front().text, QStringLiteral("Image bitmap incorrecte."));
    EXPECT_TRUE(window.controls().picture->pixmap().isNull());
}

TEST_F(MainWindow, PictureIsShownAtItsNaturalSize) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    EXPECT_EQ(window.controls().picture->pixmap().size(), QSize(4, 4));
    // The picture is not scaled: the 4×4 picture keeps its size instead of filling the 375×359
    // label.
    EXPECT_FALSE(window.controls().picture->hasScaledContents());
}

TEST_F(MainWindow, DoubleClickOnTheSheetLeavesTheHeading) {
    writeValidPicture();
    zyg::MainWindow& window = create();
    window.show();
    clickTwoPlusThreeEquals(window);
    ASSERT_EQ(window.controls().sheet->lineCount(), 5);
    // A double-click clears the sheet down to its heading but leaves the result 5 on the display.
    QTest::mouseDClick(window.controls().sheet->viewport(), Qt::LeftButton);
    EXPECT_EQ(window.controls().sheet->lines(), QStringList{QStringLiteral("-FEUILLE DE CALCUL-")});
    EXPECT_EQ(window.controls().display->text(), QStringLiteral("5"));
}

// The sheet's context menu is the text area's own, then the two items of
// the "Vers..." menu that act on the caret's line. A right click puts the
// caret on the line clicked unless text is selected; the menu key leaves it.
struct ContextCase {
    QContextMenuEvent::Reason reason;
    bool selection;
    int caretLineAfter;
};

// Combines the window fixture with a parameter, so each ContextCase runs on a fresh window in its
// own folder.
class SheetContextMenu : public MainWindow, public ::testing::WithParamInterface<ContextCase> {};

TEST_P(SheetContextMenu, EndsWithTheItemsThatActOnTheCaretsLine) {
    const ContextCase& c = GetParam();
    writeValidPicture();
    zyg::MainWindow& window = create();
    window.show();
    clickTwoPlusThreeEquals(window);
    zyg::SheetView& sheet = *window.controls().sheet;
    if (c.selection) {
        QTextCursor selected(sheet.document()->findBlockByNumber(2));
        selected.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        sheet.setTextCursor(selected);
    }
    const QPoint onFirstOperand =
        sheet.cursorRect(QTextCursor(sheet.document()->findBlockByNumber(1))).center();

    // The menu's own actions (its separator) go with it: what they are is
    // read while it is open.
    QList<QAction*> lastItems;
    bool separatorBefore = false;
    // The menu runs its own loop inside sendEvent, so a zero-delay timer reads it while it is
    // open: a separator third from the end, then the last two items. Triggering TakeNumber next
    // reveals which line the caret was on.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            const QList<QAction*> items = menu->actions();
            if (items.size() >= 3) {
                separatorBefore = items[items.size() - 3]->isSeparator();
                lastItems = items.mid(items.size() - 2);
            }
            window.menuItem(zyg::MenuCommand::TakeNumber)->trigger();
            menu->close();
        }
    });
    QContextMenuEvent event(c.reason, onFirstOperand,
                            sheet.viewport()->mapToGlobal(onFirstOperand));
    QApplication::sendEvent(sheet.viewport(), &event);

    ASSERT_EQ(lastItems.size(), 2);
    EXPECT_TRUE(separatorBefore);
    EXPECT_EQ(lastItems[0], window.menuItem(zyg::MenuCommand::TakeNumber));
    EXPECT_EQ(lastItems[1], window.menuItem(zyg::MenuCommand::CorrectNumber));
    EXPECT_EQ(sheet.caretLine(), c.caretLineAfter);
    // " 2", "+ 3" or "EGAL   = 5" taken back after the result 5.
    const char* const taken[] = {"", "2", "3", "", "5"};
    EXPECT_EQ(window.controls().display->text(), QString::fromLatin1(taken[c.caretLineAfter]));
}

INSTANTIATE_TEST_SUITE_P(Clicks, SheetContextMenu,
                         ::testing::Values(ContextCase{QContextMenuEvent::Mouse, false, 1},
                                           ContextCase{QContextMenuEvent::Mouse, true, 2},
                                           ContextCase{QContextMenuEvent::Keyboard, false, 4}));

} // namespace
