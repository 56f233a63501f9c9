// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the program does it: the main window at once, the About and
// viscosity-index windows when they are first shown, each with the
// application icon.
#include "app/application.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

QWidget* topLevelNamed(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

int topLevelsNamed(const char* name) {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        count += window->objectName() == QLatin1String(name) ? 1 : 0;
    }
    return count;
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        windows = std::make_unique<zyg::Application>(dialogs);
        windows->showMainWindow();
    }

    void choose(const char* item) {
        auto* action = windows->mainWindow().findChild<QAction*>(QString::fromLatin1(item));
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
    ASSERT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (QWidget* window : {static_cast<QWidget*>(&windows->mainWindow()), windows->aboutWindow(),
                            windows->viscosityWindow()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(window->windowIcon().availableSizes(), icon.availableSizes());
        EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), icon.pixmap(32).toImage());
    }
}

TEST_F(Startup, WindowsAreFoundByNameAndGoneAfterTheEnd) {
    EXPECT_EQ(windows->windowNamed(QStringLiteral("Form1")), &windows->mainWindow());
    for (const char* name : {"Form4", "Form3"}) {
        QWidget* window = windows->windowNamed(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window, topLevelNamed(name));
        EXPECT_TRUE(window->isHidden());
    }
    EXPECT_EQ(windows->windowNamed(QStringLiteral("Button1")), nullptr);
    windows.reset();
    for (const char* name : {"Form1", "Form4", "Form3"}) {
        EXPECT_EQ(topLevelNamed(name), nullptr) << name;
    }
}

} // namespace
