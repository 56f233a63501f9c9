// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the program does it: the main window at once, the About and
// viscosity-index windows when they are first shown, each with the
// application icon; what the About window's frame holds.
#include "app/application.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/about/about_window.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_keep.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Tests start-up with a ScriptedDialogs and an Application whose main window is shown in SetUp.
// Menu items are triggered by object name and top-level windows are looked up by object name, to
// check that the About (Form4) and viscosity (Form3) windows appear on first choice, are modal,
// carry the application icon, are found by name and are gone with the Application. A parameterized
// fixture sets XDG_STATE_HOME for each case and restores it afterwards. Under each value, the
// About window's frame is checked for its label texts, rows that fit and do not overlap, and the
// kept folder's label and tooltip.
QWidget* topLevelNamed(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

// Counts rather than finds, so a second window of the same name, built by a second showing, is
// caught; an absent name gives 0.
int topLevelsNamed(const char* name) {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        count += window->objectName() == QLatin1String(name) ? 1 : 0;
    }
    return count;
}

class Startup : public ::testing::Test {
protected:
    // dialogs is declared before windows, so it is constructed before and destroyed after the
    // Application it is passed to here.
    void SetUp() override {
        windows = std::make_unique<zyg::Application>(dialogs);
        windows->showMainWindow();
    }

    void choose(const char* item) {
        auto* action = windows->mainWindow().findChild<QAction*>(QString::fromLatin1(item));
        // A fatal assertion in this void helper returns only from the helper, so the calling test
        // goes on and fails at its own lookup of the window.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    zyg::ScriptedDialogs dialogs;
    std::unique_ptr<zyg::Application> windows;
};

TEST_F(Startup, AboutAndViscosityWindowsAreCreatedWhenFirstShown) {
    struct Case {
        const char* item;
        const char* window;
    };
    const std::vector<Case> cases{{"calculatrice1", "Form4"}, {"indiceviscosite1", "Form3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // None exists before the first choice, so the window must be created by choosing the item.
        EXPECT_EQ(topLevelsNamed(c.window), 0);
        choose(c.item);
        QWidget* window = topLevelNamed(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(topLevelsNamed(c.window), 1);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isModal());
        window->close();
        choose(c.item); // shown again, not created again
        EXPECT_EQ(topLevelNamed(c.window), window);
        EXPECT_EQ(topLevelsNamed(c.window), 1);
        window->close();
    }
}

TEST_F(Startup, EveryWindowHasTheApplicationIcon) {
    const QIcon icon = QApplication::windowIcon();
    // The icon must list exactly these four sizes in this order; the 32-pixel images below then
    // compare pixels, not only sizes.
    ASSERT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (QWidget* window : {static_cast<QWidget*>(&windows->mainWindow()), windows->aboutWindow(),
                            windows->viscosityWindow()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(window->windowIcon().availableSizes(), icon.availableSizes());
        EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), icon.pixmap(32).toImage());
    }
}

TEST_F(Startup, WindowsAreFoundByNameAndGoneAfterTheEnd) {
    // A name that is no window's, such as Button1 below, gives nullptr.
    EXPECT_EQ(windows->windowNamed(QStringLiteral("Form1")), &windows->mainWindow());
    for (const char* name : {"Form4", "Form3"}) {
        QWidget* window = windows->windowNamed(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window, topLevelNamed(name));
        EXPECT_TRUE(window->isHidden());
    }
    EXPECT_EQ(windows->windowNamed(QStringLiteral("Button1")), nullptr);
    // Resetting the unique_ptr destroys the Application, after which none of the three top-level
    // names may remain.
    windows.reset();
    for (const char* name : {"Form1", "Form4", "Form3"}) {
        EXPECT_EQ(topLevelNamed(name), nullptr) << name;
    }
}

// The About window's frame, built under each state folder: the program's
// name, its version, its licence and where the last sheet is kept, each
// label inside the frame and its text within the label at the window's
// fonts. A folder too long for its label is broken after a separator or
// shortened, and stays whole in the tooltip.
struct StateHome {
    const char* name;
    const char* path;
};

// Lets gtest print a failing parameter as its path.
void PrintTo(const StateHome& home, std::ostream* out) {
    *out << home.path;
}

class AboutFrame : public ::testing::TestWithParam<StateHome> {
protected:
    void SetUp() override {
        // Keeps whether the variable was set, not only its value, so TearDown unsets it again
        // rather than leaving it empty.
        earlier_ = qEnvironmentVariableIsSet("XDG_STATE_HOME")
                       ? std::optional(qgetenv("XDG_STATE_HOME"))
                       : std::nullopt;
        qputenv("XDG_STATE_HOME", GetParam().path);
    }
    void TearDown() override {
        if (earlier_) {
            qputenv("XDG_STATE_HOME", *earlier_);
        } else {
            qunsetenv("XDG_STATE_HOME");
        }
    }

private:
    std::optional<QByteArray> earlier_;
};

TEST_P(AboutFrame, HoldsTheNameVersionLicenceAndKeptFolderEachFitting) {
    zyg::AboutWindow about;
    auto* frame = about.findChild<QFrame*>(QStringLiteral("Bevel1"));
    ASSERT_NE(frame, nullptr);
    const QString folder = zyg::keptSheetFolder();
    // The folder follows XDG_STATE_HOME: "/var/tmp/state" gives "/var/tmp/state/zyg-calculette".
    ASSERT_EQ(folder, QString::fromLatin1(GetParam().path) + QStringLiteral("/zyg-calculette"));
    struct Row {
        const char* name;
        QString text; // empty for the folder, which may be broken or shortened
    };
    const Row rows[] = {{"ProgramName1", QStringLiteral("ZYG CALCULETTE")},
                        {"Version1", QStringLiteral("Version 1.0.0")},
                        {"Licence1", QStringLiteral("Licence GPL-3.0-or-later")},
                        {"KeptSheetText1", QStringLiteral("Dernière feuille gardée dans :")},
                        {"KeptSheetFolder1", QString()}};
    // Starts as a null rectangle, which intersects nothing, so the first row passes the overlap
    // check.
    QRect previous;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* label = frame->findChild<QLabel*>(QString::fromLatin1(row.name));
        ASSERT_NE(label, nullptr);
        if (!row.text.isEmpty()) {
            EXPECT_EQ(label->text(), row.text);
        }
        EXPECT_TRUE(frame->contentsRect().contains(label->geometry()));
        // Only each row and the one before it are compared, in the array's order.
        EXPECT_FALSE(label->geometry().intersects(previous)) << "one row each";
        previous = label->geometry();
        // Flags 0 measure text with line breaks as several lines, so a broken folder is judged by
        // its widest line and total height.
        const QSize needed = QFontMetrics(label->font()).size(0, label->text());
        EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
        EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
    }
    auto* shown = frame->findChild<QLabel*>(QStringLiteral("KeptSheetFolder1"));
    EXPECT_EQ(shown->toolTip(), folder);
    // With the breaks removed, a folder without the ellipsis U+2026 must equal the kept folder;
    // with it, the text after the last ellipsis must end the folder.
    const QString joined = shown->text().remove(u'\n');
    if (!joined.contains(QChar(0x2026))) {
        EXPECT_EQ(joined, folder);
    } else {
        EXPECT_TRUE(folder.endsWith(joined.section(QChar(0x2026), -1)));
    }
    // The blank text keeps its place, left of every row.
    auto* blank = about.findChild<QLabel*>(QStringLiteral("StaticText1"));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->geometry(), QRect(60, 43, 9, 23));
    // Version1's position is in frame coordinates and is mapped into the window's before comparing
    // with the blank label's right edge.
    EXPECT_LT(
        blank->geometry().right(),
        frame->mapTo(&about, frame->findChild<QLabel*>(QStringLiteral("Version1"))->pos()).x());
}

// Each case is named by its name field, e.g.
// StateFolders/AboutFrame.HoldsTheNameVersionLicenceAndKeptFolderEachFitting/short.
INSTANTIATE_TEST_SUITE_P(
    StateFolders, AboutFrame,
    ::testing::Values(
        StateHome{"short", "/var/tmp/state"},
        StateHome{"long_home",
                  "/home/utilisateur-au-nom-long/.local/state/avec/des/dossiers/en/plus"},
        StateHome{"one_long_folder",
                  "/un-seul-dossier-au-nom-bien-trop-long-pour-tenir-sur-une-ligne-du-cadre"}),
    [](const ::testing::TestParamInfo<StateHome>& info) { return std::string(info.param.name); });

} // namespace
