// SPDX-License-Identifier: GPL-3.0-or-later
// The picture is taken from the working directory when it is there, else from
// the installed data folder, so that the installed program started anywhere
// shows it; found nowhere, the box names the working directory's file. One
// test runs every case: they share the installed data folder.
#include "tools/scripted/scripted_dialogs.h"
#include "ui/common/data_files.h"
#include "ui/main/main_window.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A picture of one colour, to tell the places apart.
void writePicture(const QString& folder, Qt::GlobalColor colour) {
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("image.bmp")), "BMP"));
}

// The colour of the picture a new main window shows, or nothing.
std::optional<QColor> shownPicture(zyg::Dialogs& dialogs) {
    zyg::MainWindow window(dialogs);
    const QPixmap shown = window.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
    if (shown.isNull()) {
        return std::nullopt;
    }
    return shown.toImage().pixelColor(0, 0);
}

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        previous = QDir::currentPath();
        installed = zyg::installedDataFolder();
        // The test program's data folder is in the build tree, where
        // nothing else puts one.
        ASSERT_FALSE(QDir(installed).exists()) << qPrintable(installed);
    }
    void TearDown() override {
        QDir::setCurrent(previous);
        QDir(installed).removeRecursively();
    }

    QString previous;
    QString installed;
};

TEST_F(DataFiles, ThePictureIsLookedUpInTheWorkingDirectoryThenAmongTheInstalledFiles) {
    struct Case {
        const char* what;
        std::optional<Qt::GlobalColor> inWorkingDirectory;
        std::optional<Qt::GlobalColor> installed;
        std::optional<QColor> shown;
    };
    const Case cases[] = {
        {"in both places", Qt::red, Qt::blue, QColor(Qt::red)},
        {"in the working directory", Qt::red, std::nullopt, QColor(Qt::red)},
        {"installed", std::nullopt, Qt::blue, QColor(Qt::blue)},
        {"nowhere", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        QDir::setCurrent(work.path());
        QDir(installed).removeRecursively();
        if (c.inWorkingDirectory) {
            writePicture(work.path(), *c.inWorkingDirectory);
        }
        if (c.installed) {
            writePicture(installed, *c.installed);
        }
        zyg::ScriptedDialogs dialogs;
        EXPECT_EQ(shownPicture(dialogs), c.shown) << c.what;
        if (c.shown) {
            EXPECT_TRUE(dialogs.boxes().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(dialogs.boxes().size(), 1u) << c.what;
        const QString wanted = QDir::toNativeSeparators(work.filePath(QStringLiteral("image.bmp")));
        EXPECT_TRUE(dialogs.boxes().front().text.contains(wanted))
            << qPrintable(dialogs.boxes().front().text);
    }
}

} // namespace
