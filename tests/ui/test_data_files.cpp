// The picture is taken from the working directory when it is there, else from
// the installed data folder, so that the installed program started anywhere
// shows it; found nowhere, the box names the working directory's file.
#include "data_files.h"
#include "form1.h"
#include "scripted_dialogs.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A picture of one colour, to tell the two places apart.
void writePicture(const QString& folder, Qt::GlobalColor colour) {
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("image.bmp")), "BMP"));
}

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(work.path());
        // The test program's installed data folder is in the build tree,
        // where nothing else puts one.
        installed = zyg::installedDataFolder();
        ASSERT_FALSE(QDir(installed).exists()) << qPrintable(installed);
    }
    void TearDown() override {
        QDir::setCurrent(previous);
        QDir(installed).removeRecursively();
    }

    // The colour of the picture the window shows, or nothing.
    std::optional<QColor> shownPicture() {
        TForm1 form(dialogs);
        const QPixmap shown = form.picture->pixmap();
        if (shown.isNull()) {
            return std::nullopt;
        }
        return shown.toImage().pixelColor(0, 0);
    }

    QTemporaryDir work;
    QString previous;
    QString installed;
    zyg::ScriptedDialogs dialogs;
};

TEST_F(DataFiles, ThePictureOfTheWorkingDirectoryGoesFirst) {
    writePicture(installed, Qt::blue);
    EXPECT_EQ(shownPicture(), QColor(Qt::blue)) << "the installed picture";
    writePicture(work.path(), Qt::red);
    EXPECT_EQ(shownPicture(), QColor(Qt::red)) << "the working directory's picture";
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(DataFiles, APictureFoundNowhereIsReportedInTheWorkingDirectory) {
    EXPECT_EQ(shownPicture(), std::nullopt);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const QString wanted = QDir::toNativeSeparators(work.filePath(QStringLiteral("image.bmp")));
    EXPECT_TRUE(dialogs.boxes().front().text.contains(wanted))
        << qPrintable(dialogs.boxes().front().text);
}

} // namespace
