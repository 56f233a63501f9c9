// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT rate starts as the last run left it, from the user's configuration
// folder, and every change from the TVA menu is written there at once.
#include "app/application.h"
#include "app/remembered_options.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Each test gets its own temporary configuration folder, so the options file the program reads and
// writes starts absent and lands inside it.
class RememberedRate : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        // Whether the variable was set at all is kept apart from its value, so TearDown can unset
        // it again instead of leaving it set to an empty string.
        earlier_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                       ? std::optional(qgetenv("XDG_CONFIG_HOME"))
                       : std::nullopt;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void TearDown() override {
        if (earlier_) {
            qputenv("XDG_CONFIG_HOME", *earlier_);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

    // The program's start: the window with the options the file remembers.
    zyg::MainWindow& start() {
        // A second call replaces the earlier Application and rereads the file, as a restart would;
        // a window reference taken from an earlier call must not be used after it.
        windows = std::make_unique<zyg::Application>(dialogs);
        windows->rememberOptions();
        return windows->mainWindow();
    }

    static void writeRate(const QString& text) {
        // sync() flushes the value to disk before the program opens the same file with its own
        // QSettings.
        QSettings settings(zyg::RememberedOptions::filePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Options/TauxTVA"), text);
        settings.sync();
    }

    static QString rateInFile() {
        // Gives an empty string when the key is absent.
        const QSettings settings(zyg::RememberedOptions::filePath(), QSettings::IniFormat);
        return settings.value(QStringLiteral("Options/TauxTVA")).toString();
    }

    static bool checked(zyg::MainWindow& window, zyg::MenuCommand command) {
        return window.menuItem(command)->isChecked();
    }

    QTemporaryDir config;
    zyg::ScriptedDialogs dialogs;
    std::unique_ptr<zyg::Application> windows;

private:
    std::optional<QByteArray> earlier_;
};

TEST_F(RememberedRate, IsTwentyPercentAtFirstStartAndWritesNothing) {
    zyg::MainWindow& window = start();
    // hundredths() counts the rate in hundredths of a percent: 2000 is 20 %, 550 is 5,5 %.
    EXPECT_EQ(window.vatRate().hundredths(), 2000);
    EXPECT_TRUE(checked(window, zyg::MenuCommand::VatRate20));
    EXPECT_FALSE(QFile::exists(zyg::RememberedOptions::filePath()));
}

TEST_F(RememberedRate, StartsAsTheFileSaysAndKeepsEveryChoice) {
    writeRate(QStringLiteral("5,5"));
    zyg::MainWindow& window = start();
    EXPECT_EQ(window.vatRate().hundredths(), 550);
    EXPECT_TRUE(checked(window, zyg::MenuCommand::VatRate5_5));

    window.activateMenuItem(window.menuItem(zyg::MenuCommand::VatRate10));
    EXPECT_EQ(rateInFile(), QStringLiteral("10"));

    // The rate is typed with a dot but stored with a comma, "7,25", the form the file is read back
    // in.
    dialogs.queueVatRate(QStringLiteral("7.25"));
    window.activateMenuItem(window.menuItem(zyg::MenuCommand::VatRateOther));
    EXPECT_EQ(rateInFile(), QStringLiteral("7,25"));
    EXPECT_TRUE(checked(window, zyg::MenuCommand::VatRateOther));

    // A refused rate leaves the file as it was.
    dialogs.queueVatRate(QStringLiteral("7 %"));
    window.activateMenuItem(window.menuItem(zyg::MenuCommand::VatRateOther));
    EXPECT_EQ(rateInFile(), QStringLiteral("7,25"));

    // From here on only next is used: the first window went with the Application that start()
    // replaced.
    zyg::MainWindow& next = start();
    EXPECT_EQ(next.vatRate().hundredths(), 725);
    EXPECT_TRUE(checked(next, zyg::MenuCommand::VatRateOther));
}

TEST_F(RememberedRate, ReadsARateWrittenByHandWithoutQuotes) {
    QDir().mkpath(QFileInfo(zyg::RememberedOptions::filePath()).path());
    QFile file(zyg::RememberedOptions::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QSettings quotes a value holding a comma when it writes one, and reads an unquoted "5,5" as
    // a two-item list; this checks that the rate is still read as 550.
    file.write("[Options]\nTauxTVA=5,5\n");
    file.close();
    EXPECT_EQ(start().vatRate().hundredths(), 550);
}

TEST_F(RememberedRate, NoRateInTheFileStartsAtTwentyPercent) {
    // A word, a rate above 100, a negative one and an empty value each fall back to 20 %.
    for (const char* text : {"beaucoup", "101", "-5", ""}) {
        SCOPED_TRACE(text);
        writeRate(QString::fromLatin1(text));
        zyg::MainWindow& window = start();
        EXPECT_EQ(window.vatRate().hundredths(), 2000);
        EXPECT_TRUE(checked(window, zyg::MenuCommand::VatRate20));
    }
}

} // namespace
