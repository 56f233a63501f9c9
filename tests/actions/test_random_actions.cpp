// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random streams of user actions on the real windows: clicks on every
// key, typed characters and named keys routed by the toolkit, menu items,
// double clicks on the sheet, saving and loading, the About and viscosity
// windows opened and closed. After every action no error may have reached
// the general error box (the handlers' wrapper catches what they let
// through), the sheet's span must start within the sheet and the display
// must show a number. A failure prints the seed and the last actions.
#include "app/application.h"
#include "engine/calculator.h"
#include "engine/number_text.h"
#include "tests/support/window_fixture.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using zyg::BoxKind;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Keys with a meaning of their own: entry keys, focus keys, shortcuts.
const Key namedKeys[] = {
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Insert, Qt::NoModifier, "Insert"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Backtab"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_F3, Qt::NoModifier, "F3"},
    {Qt::Key_F10, Qt::NoModifier, "F10"},
    {Qt::Key_B, Qt::ControlModifier, "Ctrl+B"},
    {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_D, Qt::ControlModifier, "Ctrl+D"},
    {Qt::Key_I, Qt::ControlModifier, "Ctrl+I"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+V"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_R, Qt::ControlModifier, "Ctrl+R"},
    {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+R"},
    {Qt::Key_T, Qt::ControlModifier, "Ctrl+T"},
    {Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+T"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_E, Qt::AltModifier, "Alt+E"},
    {Qt::Key_P, Qt::AltModifier, "Alt+P"},
};

// Digits, both decimal separators, operators, accelerator letters and
// characters no key handles.
const char typedCharacters[] = "0123456789,.+-*/=Eepczuarxtfdm &%a?\x08";

const char* const menuItems[] = {"N01",
                                 "N11",
                                 "N21",
                                 "N31",
                                 "N41",
                                 "Boitedinformation1",
                                 "Habitudes1",
                                 "Feuilleprotge1",
                                 "feuilledecalculesvisible1",
                                 "voirdessin1",
                                 "lettre",
                                 "calculatrice1",
                                 "indiceviscosite1",
                                 "Copieraffichage1",
                                 "Collernombre1",
                                 "Reprendrenombre1",
                                 "Corrigernombre1",
                                 "Retablirfeuille1",
                                 "TVA2",
                                 "TVA3",
                                 "TVA6",
                                 "TVA8",
                                 "vers1",
                                 "virgule1"};

class RandomActions : public zyg::test::WindowFixture<> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(writePicture());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZYG_VISCOSITY_TABLE),
                                folder.filePath(QStringLiteral("viscosite.tab"))));
    }

    // Fresh windows, no saved pair and nothing to paste, so that a stream
    // plays alike alone.
    void start() {
        closeWindows();
        QFile::remove(folder.filePath(QStringLiteral("pair.zyg")));
        QFile::remove(folder.filePath(QStringLiteral("pair.zyg1.zy")));
        QGuiApplication::clipboard()->clear();
        ASSERT_NO_FATAL_FAILURE(startApplication());
        window = &application->mainWindow();
        ASSERT_EQ(dialogs.boxes().size(), boxesChecked);
    }

    void play(unsigned seed, int count) {
        start();
        recent.clear();
        std::mt19937 random(seed);
        for (int i = 0; i < count; ++i) {
            const std::string action = runOne(random);
            recent.push_back(action);
            if (recent.size() > 25) {
                recent.pop_front();
            }
            settle();
            checkAfter(seed, i);
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
    }

private:
    template <class T, std::size_t N>
    static const T& pick(std::mt19937& random, const T (&items)[N]) {
        return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
    }

    QWidget* keyTarget() const {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            return modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
        }
        QWidget* focus = window->focusWidget();
        return focus != nullptr ? focus : window;
    }

    // Clicks on keys come most often, then typed characters. A window in
    // front, or the drawing view, is mostly left again soon, so that most
    // actions reach the keypad.
    std::string runOne(std::mt19937& random) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(random);
        if (QApplication::activeModalWidget() != nullptr && roll < 60) {
            closeModalWindow();
            return "close the window in front";
        }
        if (!window->keyButton(zyg::Key::Digit1)->isVisible() && roll < 30) {
            window->activateMenuItem(window->menuItem(zyg::MenuCommand::Drawing));
            return "menu voirdessin1";
        }
        if (roll < 45) {
            return clickKey(random);
        }
        if (roll < 70) {
            const char ch = pick(random, typedCharacters);
            if (ch != '\0') {
                QTest::keyClick(keyTarget(), ch);
            }
            return std::string("type ") + ch;
        }
        if (roll < 80) {
            const Key& key = pick(random, namedKeys);
            QTest::keyClick(keyTarget(), key.key, key.modifiers);
            return std::string("key ") + key.name;
        }
        if (roll < 90) {
            return chooseMenuItem(random);
        }
        if (roll < 93) {
            QTest::mouseDClick(window->controls().sheet->viewport(), Qt::LeftButton);
            return "double click on the sheet";
        }
        if (roll < 96) {
            dialogs.queueFile(QStringLiteral("pair.zyg"));
            window->activateMenuItem(window->menuItem(zyg::MenuCommand::Save));
            return "save";
        }
        if (roll < 98) {
            dialogs.queueFile(random() % 2 ? QStringLiteral("pair.zyg")
                                           : QStringLiteral("pair.zyg1.zy"));
            window->activateMenuItem(window->menuItem(zyg::MenuCommand::Load));
            return "load";
        }
        closeModalWindow();
        return "close the window in front";
    }

    // The protection's warning box is answered either way, and the number
    // dialog is given a number, a text of no number or a cancel.
    std::string chooseMenuItem(std::mt19937& random) {
        const char* name = pick(random, menuItems);
        static const char* const numbers[] = {"7", "-12,5", "1E300", "0", "abc", "-"};
        dialogs.queueNumber(QString::fromLatin1(pick(random, numbers)));
        if (auto* menu = window->findChild<QMenu*>(QString::fromLatin1(name))) {
            window->activateMenuItem(menu->menuAction());
        } else if (auto* item = window->findChild<QAction*>(QString::fromLatin1(name))) {
            dialogs.queueAnswer(random() % 2 ? zyg::BoxAnswer::Ok : zyg::BoxAnswer::Cancel);
            window->activateMenuItem(item);
        }
        return std::string("menu ") + name;
    }

    std::string clickKey(std::mt19937& random) {
        const int number = std::uniform_int_distribution<int>(1, 29)(random);
        const QString name = QStringLiteral("Button%1").arg(number);
        auto* button = window->findChild<QPushButton*>(name);
        if (button != nullptr && button->isVisible() &&
            QApplication::activeModalWidget() == nullptr) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        return "click " + name.toStdString();
    }

    static void closeModalWindow() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    }

    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() == nullptr && window->isVisible()) {
            window->activateWindow();
            (void)QTest::qWaitForWindowActive(window);
        }
    }

    std::string recentActions() const {
        std::string text;
        for (const std::string& action : recent) {
            text += "\n  " + action;
        }
        return text;
    }

    void checkAfter(unsigned seed, int index) {
        const std::string where = "seed " + std::to_string(seed) + ", action " +
                                  std::to_string(index) + ", last actions:" + recentActions();
        for (std::size_t i = boxesChecked; i < dialogs.boxes().size(); ++i) {
            const auto& box = dialogs.boxes()[i];
            EXPECT_NE(box.kind, BoxKind::General) << qPrintable(box.text) << "\n" << where;
        }
        boxesChecked = dialogs.boxes().size();

        // The span starts on one of the sheet's lines, or where the next line
        // will be written.
        const zyg::SheetView& sheet = *window->controls().sheet;
        EXPECT_GE(sheet.spanStart(), 0) << where;
        EXPECT_LE(sheet.spanStart(), sheet.lineCount()) << where;

        const QString display = window->controls().display->text();
        try {
            zyg::parseNumber(display.toStdString());
        } catch (const std::exception&) {
            ADD_FAILURE() << "display \"" << qPrintable(display) << "\"\n" << where;
        }
    }

    zyg::MainWindow* window = nullptr;
    std::deque<std::string> recent;
    std::size_t boxesChecked = 0;
};

// Eight streams of 2000 actions; ZYG_ACTION_STREAMS=N plays N streams for a
// longer run. A failing seed can be played alone with ZYG_ACTION_SEED=S.
TEST_F(RandomActions, NoErrorEscapesAndTheInvariantsHold) {
    const unsigned first =
        qEnvironmentVariableIsSet("ZYG_ACTION_SEED")
            ? static_cast<unsigned>(qEnvironmentVariableIntValue("ZYG_ACTION_SEED"))
            : 1;
    const int streams = qEnvironmentVariableIsSet("ZYG_ACTION_SEED") ? 1
                        : qEnvironmentVariableIsSet("ZYG_ACTION_STREAMS")
                            ? qEnvironmentVariableIntValue("ZYG_ACTION_STREAMS")
                            : 8;
    for (unsigned seed = first; seed < first + static_cast<unsigned>(streams); ++seed) {
        play(seed, 2000);
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
