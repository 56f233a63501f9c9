// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet kept as the program ends, with the windows as the program starts
// them and its event loop run for real: every way of ending keeps the pair
// in the run's slot of the state folder (a temporary one here), Ctrl+Shift+F1
// and "Feuilles récentes" bring it back after a restart, and a folder that cannot be written ends
// the program just the same, quietly.
#include "app/application.h"
#include "engine/calculator.h"
#include "tests/support/window_fixture.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/sheet/kept_slot.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_keep.h"
#include "ui/sheet/sheet_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using zyg::MenuCommand;

// Both files of the kept pair as they are on disk, or none.
struct PairBytes {
    QByteArray sheet;
    QByteArray state;
    bool operator==(const PairBytes&) const = default;
};

// The last keep of the newest slot that holds one.
std::optional<zyg::SheetFilePair> newestKeep() {
    for (const zyg::KeptSlot& slot : zyg::KeptSlot::allIn(zyg::keptSheetFolder())) {
        if (slot.pair) {
            return slot.pair;
        }
    }
    return std::nullopt;
}

std::optional<PairBytes> keptBytes() {
    const std::optional<zyg::SheetFilePair> pair = newestKeep();
    if (!pair) {
        return std::nullopt;
    }
    QFile sheet(pair->sheetPath);
    QFile state(pair->statePath);
    if (!sheet.open(QIODevice::ReadOnly) || !state.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return PairBytes{sheet.readAll(), state.readAll()};
}

// The record the core alone keeps once these characters are typed: the one
// the window's core must keep for the same keys.
zyg::StateRecord recordAfterTyping(const char* keys) {
    struct Unseen : zyg::CalculatorEvents {
        void displayChanged(const std::string&) override {}
        void sheetLineAppended(const std::string&) override {}
        void noticeShown(zyg::NoticeKind, const std::string&) override {}
        void clearKeyEnabledChanged(bool) override {}
    } events;
    zyg::Calculator alone(events);
    for (const char* ch = keys; *ch != '\0'; ++ch) {
        alone.typeCharacter(*ch);
    }
    return alone.recordToKeep();
}

class KeepAtEnd : public zyg::test::WindowFixture<> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(stateHome.isValid());
        earlierStateHome_ = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", stateHome.path().toLocal8Bit());
        ASSERT_NO_FATAL_FAILURE(writePicture());
    }

    void TearDown() override {
        WindowFixture::TearDown();
        qputenv("XDG_STATE_HOME", earlierStateHome_);
    }

    // The program as main() starts it.
    void startProgram(std::chrono::milliseconds keepPeriod = zyg::SheetKeeper::keepPeriod) {
        ASSERT_NO_FATAL_FAILURE(startApplication(keepPeriod));
        application->keepSheetWhenEnding();
        dialogs = {};
    }

    zyg::MainWindow& window() { return application->mainWindow(); }

    // Characters typed on the keyboard, to the control that holds the focus.
    void type(const char* keys) {
        for (const char* ch = keys; *ch != '\0'; ++ch) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : &window(), *ch);
        }
    }

    void choose(MenuCommand command) { window().activateMenuItem(window().menuItem(command)); }

    // Runs the program's event loop until the way of ending ends it; the
    // exit status, or -1 when it did not end.
    static int runUntilEnded(const std::function<void()>& end) {
        QTimer::singleShot(0, end);
        QTimer tooLong;
        tooLong.setSingleShot(true);
        QObject::connect(&tooLong, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        tooLong.start(10'000);
        return QApplication::exec();
    }

    QString sheetText() { return window().controls().sheet->toPlainText(); }
    QString display() { return window().controls().display->text(); }

    QTemporaryDir stateHome;

private:
    QByteArray earlierStateHome_;
};

// Each way in a test of its own, which CTest runs in a process of its own:
// a signal then reaches the handling of this program alone, not one that an
// earlier application of the same process left behind.
enum class Ending { QuitItem, CtrlQ, WindowClosed, Sigterm, Sigint };

class EndingKeepsThePair : public KeepAtEnd, public ::testing::WithParamInterface<Ending> {
protected:
    std::function<void()> endOf(Ending way) {
        switch (way) {
        case Ending::QuitItem:
            return [this] { choose(MenuCommand::Quit); };
        case Ending::CtrlQ:
            return [this] { QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier); };
        case Ending::WindowClosed:
            // As the window manager asks it to close (WM_DELETE_WINDOW).
            return [this] { window().windowHandle()->close(); };
        case Ending::Sigterm:
            return [] { std::raise(SIGTERM); };
        case Ending::Sigint:
            return [] { std::raise(SIGINT); };
        }
        return {};
    }
};

TEST_P(EndingKeepsThePair, WithTheSheetAndTheState) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    type("12+3=*2=");
    const QString shownSheet = sheetText();
    ASSERT_EQ(display(), QStringLiteral("30"));
    const zyg::StateRecord record = recordAfterTyping("12+3=*2=");

    EXPECT_EQ(runUntilEnded(endOf(GetParam())), 0);
    const std::optional<zyg::SheetFilePair> pair = newestKeep();
    ASSERT_TRUE(pair);
    const zyg::LoadedSheet kept = zyg::readSheetPair(*pair);
    EXPECT_EQ(kept.text, QString(shownSheet + u'\n').replace(u'\n', QStringLiteral("\r\n")));
    EXPECT_EQ(zyg::packStateRecord(kept.state), zyg::packStateRecord(record));
    EXPECT_TRUE(dialogs.boxes().empty()) << "ending shows nothing";
}

std::string nameOf(const ::testing::TestParamInfo<Ending>& info) {
    static const char* const names[] = {"QuitItem", "CtrlQ", "WindowClosed", "Sigterm", "Sigint"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingKeepsThePair,
                         ::testing::Values(Ending::QuitItem, Ending::CtrlQ, Ending::WindowClosed,
                                           Ending::Sigterm, Ending::Sigint),
                         nameOf);

// While the program runs, each keep period writes the pair when something
// changed, without the program ending.
TEST_F(KeepAtEnd, ThePeriodicKeepWritesWhileTheProgramRuns) {
    ASSERT_NO_FATAL_FAILURE(startProgram(std::chrono::milliseconds(50)));
    type("12+3=");
    const auto keptEnding = [](const char* last) {
        return [last] {
            const std::optional<PairBytes> kept = keptBytes();
            return kept && kept->sheet.endsWith(last);
        };
    };
    EXPECT_TRUE(QTest::qWaitFor(keptEnding("EGAL   = 15\r\n"), 20'000));
    type("*2=");
    EXPECT_TRUE(QTest::qWaitFor(keptEnding("EGAL   = 30\r\n"), 20'000));
    EXPECT_TRUE(dialogs.boxes().empty());
}

// The session manager's request for the program's data before the session
// ends (commitDataRequest) cannot be sent without a session manager: its
// slot is run as the signal would run it.
TEST_F(KeepAtEnd, SessionEndKeepsThePairAtOnce) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    type("7*6=");
    application->sessionEnding();
    const std::optional<PairBytes> kept = keptBytes();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->sheet.endsWith("EGAL   = 42\r\n"));
    // The quit that follows has nothing more to write.
    EXPECT_FALSE(window().sheetKeeper().changedSinceKept());
    EXPECT_TRUE(dialogs.boxes().empty());
}

// After a restart the item loads the kept pair as a load does; quitting
// again without a change keeps the same pair.
TEST_F(KeepAtEnd, ReopenAfterARestartGivesTheSameSheetAndDisplay) {
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"12+3=*2=", "30"},
        {"4+1,5", "1,5"}, // an entry in progress
        {"9+", "9"},      // an operator pending
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ASSERT_NO_FATAL_FAILURE(startProgram());
        type(c.keys);
        ASSERT_EQ(display(), QString::fromLatin1(c.display));
        const QString shownSheet = sheetText();
        EXPECT_EQ(runUntilEnded([&] { choose(MenuCommand::Quit); }), 0);
        const std::optional<PairBytes> kept = keptBytes();
        ASSERT_TRUE(kept);

        ASSERT_NO_FATAL_FAILURE(startProgram());
        choose(MenuCommand::Reopen);
        EXPECT_TRUE(dialogs.boxes().empty());
        EXPECT_EQ(sheetText(), shownSheet);
        EXPECT_EQ(display(), QString::fromLatin1(c.display));
        EXPECT_EQ(runUntilEnded([&] { choose(MenuCommand::Quit); }), 0);
        EXPECT_EQ(keptBytes(), kept) << "reopened, then quit";
    }
}

TEST_F(KeepAtEnd, ReopenWithoutAKeptPairShowsTheMissingFileBox) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    type("5+");
    const QString shownSheet = sheetText();
    choose(MenuCommand::Reopen);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes().front().kind, zyg::BoxKind::Error);
    EXPECT_EQ(dialogs.boxes().front().text,
              QStringLiteral("IMPOSSIBLE D'OUVRIR CE FICHIER, UN FICHIER EST MANQUANT"));
    EXPECT_EQ(sheetText(), shownSheet);
    EXPECT_EQ(display(), QStringLiteral("5"));

    QMenu* recent = window().findChild<QMenu*>(QStringLiteral("Feuillesrecentes1"));
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions().front()->text(), QStringLiteral("Aucune feuille gardée"));
    EXPECT_FALSE(recent->actions().front()->isEnabled());
}

// A run in which nothing happened leaves the pair of the run before alone.
TEST_F(KeepAtEnd, QuittingAnUntouchedSheetLeavesTheEarlierPair) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    type("2+2=");
    EXPECT_EQ(runUntilEnded([&] { choose(MenuCommand::Quit); }), 0);
    const std::optional<PairBytes> kept = keptBytes();
    ASSERT_TRUE(kept);
    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_EQ(runUntilEnded([&] { choose(MenuCommand::Quit); }), 0);
    EXPECT_EQ(keptBytes(), kept);
}

// The sheets kept in the state folder, as their files read.
QStringList keptTexts() {
    QStringList texts;
    for (const zyg::KeptSlot& slot : zyg::KeptSlot::allIn(zyg::keptSheetFolder())) {
        if (slot.pair) {
            texts.append(zyg::readSheetPair(*slot.pair).text);
        }
    }
    return texts;
}

// A reopen, a load and an erase keep the sheet they replace first, in the
// run's slot, and leave it there: the keeps after it go into a new slot of
// the run, so a changed sheet is never lost to them.
TEST_F(KeepAtEnd, WhatAReopenALoadOrAnEraseReplacesStaysKept) {
    const struct {
        const char* way;
        std::function<void()> replace;
    } ways[] = {
        {"Ctrl+Shift+F1",
         [this] {
             QTest::keyClick(&window(), Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"a load",
         [this] {
             dialogs.queueFile(stateHome.filePath(QStringLiteral("saved.zyg")));
             choose(MenuCommand::Load);
         }},
        {"an erase",
         [this] { QTest::mouseDClick(window().controls().sheet->viewport(), Qt::LeftButton); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        QDir(zyg::keptSheetFolder()).removeRecursively();
        ASSERT_NO_FATAL_FAILURE(startProgram());
        type("2+2=");
        dialogs.queueFile(stateHome.filePath(QStringLiteral("saved.zyg")));
        choose(MenuCommand::Save);
        EXPECT_EQ(runUntilEnded([&] { choose(MenuCommand::Quit); }), 0);

        ASSERT_NO_FATAL_FAILURE(startProgram());
        type("7*6=");
        const QString replaced =
            sheetText().replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        w.replace();
        EXPECT_TRUE(dialogs.boxes().empty());
        EXPECT_NE(sheetText().replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                  replaced);
        EXPECT_TRUE(keptTexts().contains(replaced));
        type("+1=");
        ASSERT_TRUE(window().sheetKeeper().keepIfChanged());
        EXPECT_TRUE(keptTexts().contains(replaced)) << "after the next keep";
        closeWindows();
    }
}

// The menu lists every slot, newest first, read as it opens; an item loads
// its slot's last keep, and a slot that a load would refuse is listed and
// refused with the load's box.
TEST_F(KeepAtEnd, RecentSheetsListsTheSlotsAndReopensTheOneChosen) {
    for (const char* keys : {"2+2=", "7*6="}) {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        type(keys);
        EXPECT_EQ(runUntilEnded([&] { choose(MenuCommand::Quit); }), 0);
    }
    // A run whose keep lost its state file.
    const QString damaged = zyg::keptSheetFolder() + QStringLiteral("/2000-01-01T00-00-00.000-1");
    ASSERT_TRUE(QDir().mkpath(damaged + QStringLiteral("/00000001")));
    {
        QFile sheet(zyg::KeptSlot::sheetIn(damaged + QStringLiteral("/00000001")));
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        sheet.write("-FEUILLE DE CALCUL-\r\nEGAL   = 9\r\n");
    }

    ASSERT_NO_FATAL_FAILURE(startProgram());
    QMenu* recent = window().menuItem(MenuCommand::Reopen)->menu();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(window().menuItem(MenuCommand::Reopen)->text(), QStringLiteral("Feuilles récentes"));
    emit recent->aboutToShow();
    const QList<QAction*> items = recent->actions();
    ASSERT_EQ(items.size(), 3);
    const QRegularExpression timePart(QStringLiteral("^\\d\\d/\\d\\d \\d\\d:\\d\\d — "));
    for (QAction* item : items) {
        EXPECT_TRUE(timePart.match(item->text()).hasMatch()) << qPrintable(item->text());
    }
    EXPECT_TRUE(items.at(0)->text().endsWith(QStringLiteral(" lignes — EGAL = 42")));
    EXPECT_TRUE(items.at(1)->text().endsWith(QStringLiteral(" lignes — EGAL = 4")));
    EXPECT_TRUE(items.at(2)->text().endsWith(QStringLiteral(" — 2 lignes — EGAL = 9 — illisible")))
        << qPrintable(items.at(2)->text());
    EXPECT_EQ(items.at(1)->objectName(), QStringLiteral("Feuillerecente2"));

    items.at(1)->trigger();
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(display(), QStringLiteral("4"));

    const QString shownSheet = sheetText();
    emit recent->aboutToShow();
    recent->actions().at(2)->trigger();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes().front().text,
              QStringLiteral("IMPOSSIBLE D'OUVRIR CE FICHIER, UN FICHIER EST MANQUANT"));
    EXPECT_EQ(sheetText(), shownSheet);
    EXPECT_EQ(display(), QStringLiteral("4"));
}

// Two programs at once keep into two slots: neither replaces the other's
// sheet, whichever quits last.
TEST_F(KeepAtEnd, TwoRunsAtOnceKeepTheirOwnSlots) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    zyg::SheetView otherSheet;
    const zyg::StateRecord otherState = recordAfterTyping("8");
    zyg::SheetKeeper other(*otherSheet.document(), [&] { return otherState; });
    otherSheet.appendLine(QStringLiteral("EGAL   = 8"));
    type("7*6=");
    ASSERT_TRUE(window().sheetKeeper().keepIfChanged());
    ASSERT_TRUE(other.keepIfChanged());
    type("+1=");
    ASSERT_TRUE(window().sheetKeeper().keepIfChanged());
    EXPECT_NE(other.slotFolder(), window().sheetKeeper().slotFolder());
    ASSERT_TRUE(other.lastKeep());
    EXPECT_TRUE(
        zyg::readSheetPair(*other.lastKeep()).text.endsWith(QStringLiteral("EGAL   = 8\r\n")));
    EXPECT_TRUE(zyg::readSheetPair(*window().sheetKeeper().lastKeep())
                    .text.endsWith(QStringLiteral("EGAL   = 43\r\n")));
}

// A file where the folder should be: the program ends at once, as always,
// with nothing shown and nothing written.
TEST_F(KeepAtEnd, UnwritableStateFolderEndsTheProgramQuietly) {
    QFile blocker(zyg::keptSheetFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    type("1+2=");
    EXPECT_EQ(runUntilEnded([&] { choose(MenuCommand::Quit); }), 0);
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(QDir(stateHome.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("zyg-calculette")});
    EXPECT_TRUE(QFileInfo(zyg::keptSheetFolder()).isFile());
}

} // namespace
