// SPDX-License-Identifier: GPL-3.0-or-later
// The window is an adapter of the calculator core: for seeded random streams
// of user actions on the real main window, what it shows (the display, the
// lines added to the sheet, the boxes, the "C" key) must equal what the core
// alone tells for the same commands. Each action has one command: a click on
// a key is pressKey, a character typed with the focus on the window is
// typeCharacter, Delete, Insert and End are pressEditKey, the decimals and
// information-box items are chooseDecimals and toggleInformationBoxes, a
// save is recordToSave (then saved), a paste of the clipboard's text is
// pasteNumber of that text, "Reprendre le nombre" on a sheet line is
// takeNumberFromLine of the line, and "Corriger le nombre..." on a line is
// numberToCorrect, then, unless the dialog is cancelled, correctEntry with
// the text confirmed, or on the heading refuseLineBeforeSpan. The window's
// sheet begins with its heading, then the core's lines: its span begins on
// line 1. Since the core alone is the window's core, the engine's invariants
// are checked on it after every action too.
#include "app/application.h"
#include "engine/calculator.h"
#include "tests/support/window_fixture.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/keypad.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the core tells, as the window would show it.
struct CoreView : zyg::CalculatorEvents {
    QString display = QStringLiteral("0");
    QStringList lines;
    QStringList boxes;
    bool clearKeyEnabled = true;
    // With today's habits the window tells an entry refusal in its status
    // bar: no box.
    bool todaysHabits = false;

    void displayChanged(const std::string& text) override {
        display = QString::fromStdString(text);
    }
    void sheetLineAppended(const std::string& line) override {
        lines << QString::fromStdString(line);
    }
    void noticeShown(zyg::NoticeKind kind, const std::string& text) override {
        if (kind == zyg::NoticeKind::EntryRefusal && todaysHabits) {
            return;
        }
        boxes << (kind == zyg::NoticeKind::Message ? QStringLiteral("message: ")
                                                   : QStringLiteral("information: ")) +
                     QString::fromStdString(text);
    }
    void clearKeyEnabledChanged(bool enabled) override { clearKeyEnabled = enabled; }
    // The stream starts no other span than the first.
    void spanLinesReplaced(const std::vector<std::string>& replacing) override {
        lines.clear();
        for (const std::string& line : replacing) {
            lines << QString::fromStdString(line);
        }
    }
};

const char typedCharacters[] = "0123456789,.+-*/=";

// The display's masks: one to four decimals or none, with the exponent's
// suffix only while an exponent is entered.
constexpr std::string_view plainMasks[] = {"#0", "#0.#", "#0.##", "#0.###", "#0.####"};
constexpr std::string_view exponentSuffix = "E+00";

void expectEngineInvariants(const zyg::EngineState& state, const std::string& where) {
    EXPECT_TRUE(state.activeOperand == 1 || state.activeOperand == 2) << where;
    EXPECT_LE(state.cursorLimit, zyg::OperandText::capacity) << where;
    EXPECT_LE(state.operand1.length, zyg::OperandText::capacity) << where;
    EXPECT_LE(state.operand2.length, zyg::OperandText::capacity) << where;
    std::string_view mask = state.displayMask.text();
    const bool exponentMask = mask.ends_with(exponentSuffix);
    if (exponentMask) {
        mask.remove_suffix(exponentSuffix.size());
    }
    EXPECT_TRUE(std::ranges::find(plainMasks, mask) != std::end(plainMasks))
        << state.displayMask.text() << "\n"
        << where;
    EXPECT_TRUE(!exponentMask || state.exponentMode) << state.displayMask.text() << "\n" << where;
}

// Texts copied elsewhere: numbers with their separators and signs, blanks
// and line ends around them, and now and then a character of no number.
QString copiedText(std::mt19937& random) {
    static const QString characters = QStringLiteral("0123456789,.-+E '\u00A0\t\nx");
    const int length = std::uniform_int_distribution<int>(0, 14)(random);
    QString text;
    for (int i = 0; i < length; ++i) {
        const bool digit = random() % 2 == 0;
        text += characters[static_cast<qsizetype>(random() % (digit ? 10 : characters.size()))];
    }
    return text;
}

class AdapterDifferential : public zyg::test::WindowFixture<> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(writePicture());
    }

    void play(unsigned seed, int count) {
        ASSERT_NO_FATAL_FAILURE(startApplication());
        firstBox = dialogs.boxes().size(); // the boxes of this stream only
        window = &application->mainWindow();
        CoreView view;
        coreView = &view;
        zyg::Calculator alone(view);
        std::mt19937 random(seed);
        std::string recent;
        for (int i = 0; i < count && !HasFailure(); ++i) {
            recent = runOne(random, alone, dialogs) + "\n" + recent.substr(0, 400);
            const std::string where = "seed " + std::to_string(seed) + ", action " +
                                      std::to_string(i) + ", latest first:\n" + recent;
            compare(view, dialogs, where);
            expectEngineInvariants(alone.state(), where);
            expectSpanOnSheet(view, where);
        }
    }

private:
    std::string runOne(std::mt19937& random, zyg::Calculator& alone,
                       zyg::ScriptedDialogs& dialogs) {
        const int roll = std::uniform_int_distribution<int>(0, 123)(random);
        if (roll < 55) {
            const auto& key = zyg::keypadKeys[std::uniform_int_distribution<std::size_t>(
                0, zyg::keypadKeys.size() - 1)(random)];
            QPushButton* button = window->keyButton(key.key);
            const bool enabled = button->isEnabled(); // "C" after a save
            QTest::mouseClick(button, Qt::LeftButton);
            if (enabled) {
                alone.pressKey(key.key);
            }
            return std::string("click ") + key.name;
        }
        if (roll < 85) {
            const char ch = typedCharacters[std::uniform_int_distribution<std::size_t>(
                0, sizeof typedCharacters - 2)(random)];
            window->setFocus();
            QTest::keyClick(window, ch);
            alone.typeCharacter(ch);
            return std::string("type ") + ch;
        }
        if (roll < 91) {
            const std::pair<Qt::Key, zyg::EditKey> keys[] = {{Qt::Key_Delete, zyg::EditKey::Delete},
                                                             {Qt::Key_Insert, zyg::EditKey::Insert},
                                                             {Qt::Key_End, zyg::EditKey::End}};
            const auto& [qtKey, editKey] = keys[random() % 3];
            window->setFocus();
            QTest::keyClick(window, qtKey);
            alone.pressEditKey(editKey);
            return "edit key " + std::to_string(static_cast<int>(editKey));
        }
        if (roll < 96) {
            const int option = static_cast<int>(random() % 5);
            QAction* items[] = {window->menuItem(zyg::MenuCommand::Decimals0),
                                window->menuItem(zyg::MenuCommand::Decimals1),
                                window->menuItem(zyg::MenuCommand::Decimals2),
                                window->menuItem(zyg::MenuCommand::Decimals3),
                                window->menuItem(zyg::MenuCommand::Decimals4)};
            window->activateMenuItem(items[option]);
            alone.chooseDecimals(option);
            return "decimals " + std::to_string(option);
        }
        if (roll < 98) {
            if (random() % 2 == 0) {
                window->activateMenuItem(window->menuItem(zyg::MenuCommand::Habits));
                alone.setTodaysHabits(!alone.todaysHabits());
                coreView->todaysHabits = alone.todaysHabits();
                return "today's habits";
            }
            window->activateMenuItem(window->menuItem(zyg::MenuCommand::Boxes));
            alone.toggleInformationBoxes();
            return "information boxes";
        }
        if (roll < 100) {
            dialogs.queueFile(folder.filePath(QStringLiteral("pair.zyg")));
            window->activateMenuItem(window->menuItem(zyg::MenuCommand::Save));
            if (alone.recordToSave()) {
                alone.saved();
            }
            return "save";
        }
        if (roll >= 104) {
            return roll < 107 ? takeNumber(random, alone) : correctNumber(random, alone);
        }
        const QString text = copiedText(random);
        QGuiApplication::clipboard()->setText(text);
        window->activateMenuItem(window->menuItem(zyg::MenuCommand::Paste));
        const QByteArray bytes = text.toUtf8();
        alone.pasteNumber(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return "paste \"" + text.toStdString() + '"';
    }

    // A line of the sheet, the heading (0) included.
    int pickLine(std::mt19937& random) const {
        return std::uniform_int_distribution<int>(0,
                                                  static_cast<int>(coreView->lines.size()))(random);
    }

    std::string takeNumber(std::mt19937& random, zyg::Calculator& alone) {
        const int line = pickLine(random);
        window->controls().sheet->putCaretOnLine(line);
        window->activateMenuItem(window->menuItem(zyg::MenuCommand::TakeNumber));
        const QString text = line == 0 ? zyg::SheetView::heading : coreView->lines[line - 1];
        alone.takeNumberFromLine(text.toStdString());
        return "take line " + std::to_string(line);
    }

    // A number now and then written with blanks, or no number at all, or the
    // dialog cancelled. The core goes first: the window's dialog takes an
    // answer only when it opens.
    std::string correctNumber(std::mt19937& random, zyg::Calculator& alone) {
        const int line = pickLine(random);
        QString text = QString::number(random() % 100000) + u',' + QString::number(random() % 100);
        if (random() % 4 == 0) {
            text = copiedText(random);
        } else if (random() % 6 == 0) {
            text = QStringLiteral("-");
        }
        std::optional<std::string> number;
        if (line == 0) {
            alone.refuseLineBeforeSpan(zyg::SheetView::heading.toStdString());
        } else {
            number = alone.numberToCorrect(line - 1);
        }
        // A refused text opens the dialog again on it, which nothing queued
        // then cancels: the core corrects nothing and shows no box.
        const bool confirmed = number && text != QStringLiteral("-");
        const std::optional<std::string> refusal =
            confirmed ? zyg::Calculator::correctionRefusal(text.toStdString()) : std::nullopt;
        if (confirmed && !refusal) {
            alone.correctEntry(line - 1, text.toStdString());
        }
        const std::size_t shown = dialogs.numberDialogsShown().size();
        if (number) {
            dialogs.queueNumber(text);
        }
        window->controls().sheet->putCaretOnLine(line);
        window->activateMenuItem(window->menuItem(zyg::MenuCommand::CorrectNumber));
        const std::size_t opened = !number ? 0 : refusal ? 2 : 1;
        EXPECT_EQ(dialogs.numberDialogsShown().size(), shown + opened);
        if (opened > 0 && dialogs.numberDialogsShown().size() == shown + opened) {
            EXPECT_EQ(dialogs.numberDialogsShown()[shown].number.toStdString(), *number);
        }
        if (refusal && dialogs.numberDialogsShown().size() == shown + opened) {
            const auto& reopened = dialogs.numberDialogsShown().back();
            EXPECT_EQ(reopened.number, text);
            EXPECT_EQ(reopened.refusal.toStdString(), *refusal);
        }
        return "correct line " + std::to_string(line) + " to \"" + text.toStdString() + '"';
    }

    void compare(const CoreView& core, const zyg::ScriptedDialogs& dialogs,
                 const std::string& where) {
        ASSERT_EQ(window->controls().display->text().toStdString(), core.display.toStdString())
            << where;
        ASSERT_EQ(window->controls().sheet->lines().mid(1).join(u'\n').toStdString(),
                  core.lines.join(u'\n').toStdString())
            << where;
        QStringList shown;
        for (std::size_t i = firstBox; i < dialogs.boxes().size(); ++i) {
            const auto& box = dialogs.boxes()[i];
            shown << zyg::ScriptedDialogs::kindName(box.kind) + QStringLiteral(": ") + box.text;
        }
        ASSERT_EQ(shown.join(u'\n').toStdString(), core.boxes.join(u'\n').toStdString()) << where;
        ASSERT_EQ(window->keyButton(zyg::Key::ClearEntry)->isEnabled(), core.clearKeyEnabled)
            << where;
    }

    // Nothing but the core writes on the sheet in these streams, so the span
    // the window keeps begins below the heading and holds every line the core
    // told.
    void expectSpanOnSheet(const CoreView& core, const std::string& where) const {
        const zyg::SheetView& sheet = *window->controls().sheet;
        EXPECT_EQ(sheet.spanStart(), 1) << where;
        EXPECT_EQ(sheet.lineCount() - sheet.spanStart(), core.lines.size()) << where;
    }

    zyg::MainWindow* window = nullptr;
    CoreView* coreView = nullptr;
    std::size_t firstBox = 0;
};

// ZYG_DIFFERENTIAL_STREAMS=N plays N streams for a longer run.
TEST_F(AdapterDifferential, WindowShowsWhatTheCoreTells) {
    const int streams = qEnvironmentVariableIsSet("ZYG_DIFFERENTIAL_STREAMS")
                            ? qEnvironmentVariableIntValue("ZYG_DIFFERENTIAL_STREAMS")
                            : 6;
    for (unsigned seed = 1; seed <= static_cast<unsigned>(streams) && !HasFailure(); ++seed) {
        play(seed, 600);
    }
}

} // namespace
