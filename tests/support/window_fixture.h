// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the real windows share: a working folder of their own
// with the picture the main window looks up there, and the window built,
// shown and active, alone or as the program starts it. Boxes are answered by
// a ScriptedDialogs, or by the test's own kind of it.
#pragma once

#include "app/application.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_keep.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace zyg::test {

template <class TestDialogs = ScriptedDialogs> class WindowFixture : public ::testing::Test {
protected:
    // Makes the test's folder the working directory.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }

    // Closes the windows and goes back to the earlier working directory.
    void TearDown() override {
        closeWindows();
        QDir::setCurrent(previous_);
    }

    // A small image.bmp of one colour in the test's folder.
    void writePicture(Qt::GlobalColor colour = Qt::white) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(path(QStringLiteral("image.bmp")), "BMP"));
    }

    // The main window alone, in `window`; not shown.
    MainWindow& createWindow() {
        window = std::make_unique<MainWindow>(dialogs);
        return *window;
    }

    // The main window alone, shown and active.
    void showWindow() {
        createWindow().show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The windows as the program starts them, in `application`: the main
    // window shown centred and active. Any earlier ones are closed first.
    void startApplication(std::chrono::milliseconds keepPeriod = SheetKeeper::keepPeriod) {
        closeWindows();
        application = std::make_unique<Application>(dialogs, keepPeriod);
        application->showMainWindow();
        application->mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&application->mainWindow()));
    }

    void closeWindows() {
        window.reset();
        application.reset();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    TestDialogs dialogs;
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Application> application;

private:
    QString previous_;
};

} // namespace zyg::test
