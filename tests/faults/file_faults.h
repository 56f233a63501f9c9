// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with scripted dialogs, saving and loading in a temporary
// folder, for the fault tests: the pair's bytes as they are on disk, small
// file systems mounted for a test, and the checks that the calculator works
// on after a fault.
//
// Permission bits do not stop root, who runs the tests in CI: a read-only
// folder is a tmpfs mounted read-only, a full disk a small tmpfs, mounted by
// the test itself. Without the right to mount those cases are skipped.
#pragma once

#include "tests/support/window_fixture.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_view.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>

// Texts as text in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace faults {

using zyg::BoxKind;
using FileDialogSettings = zyg::FileDialogSettings;

// Scripted dialogs that let something happen to the files between the
// user's choice of a name and the work of the dialog's confirm event.
class TamperingDialogs : public zyg::ScriptedDialogs {
public:
    std::function<void()> beforeConfirm;

    void runFileDialog(FileDialogSettings& settings,
                       const std::function<void(const QString&)>& onConfirm) override {
        ScriptedDialogs::runFileDialog(settings, [&](const QString& path) {
            if (beforeConfirm) {
                std::exchange(beforeConfirm, {})();
            }
            onConfirm(path);
        });
    }
};

// Only a regular file is read: opening a FIFO would wait for a writer.
inline std::optional<QByteArray> bytesOf(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Both files of a pair as they are on disk (nothing for a missing file).
struct PairBytes {
    std::optional<QByteArray> sheet;
    std::optional<QByteArray> state;
    bool operator==(const PairBytes&) const = default;
};

inline std::string sizeOf(const std::optional<QByteArray>& file) {
    return file ? std::to_string(file->size()) + " bytes" : std::string("missing");
}

inline void PrintTo(const PairBytes& pair, std::ostream* out) {
    *out << "sheet file " << sizeOf(pair.sheet) << ", state file " << sizeOf(pair.state);
}

inline PairBytes pairAt(const QString& sheetPath) {
    return {bytesOf(sheetPath), bytesOf(sheetPath + QStringLiteral("1.zy"))};
}

inline bool isRoot() {
    return ::getuid() == 0;
}

// A tmpfs mounted on a folder for the length of a test: of 64 KiB unless
// other mount options are given.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder,
                             const QString& options = QStringLiteral("size=64k"))
        : folder_(folder) {
        QDir().mkpath(folder_);
        mounted_ =
            isRoot() && run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                             options, QStringLiteral("tmpfs"), folder_});
    }
    ~SmallFileSystem() {
        if (mounted_) {
            QProcess::execute(QStringLiteral("umount"), {folder_});
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    bool makeReadOnly() {
        return run({QStringLiteral("-o"), QStringLiteral("remount,ro"), folder_});
    }

private:
    static bool run(const QStringList& arguments) {
        QProcess mount;
        mount.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        mount.start(QStringLiteral("mount"), arguments);
        return mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit &&
               mount.exitCode() == 0;
    }

    QString folder_;
    bool mounted_ = false;
};

// Creates empty files in `folder` until the file system has no inode left,
// then frees `free` of them.
inline void useInodesLeaving(const QString& folder, int free) {
    QStringList made;
    for (;;) {
        QFile file(folder + QStringLiteral("/inode") + QString::number(made.size()));
        if (!file.open(QIODevice::WriteOnly)) {
            break;
        }
        made.append(file.fileName());
    }
    for (int i = 0; i < free; ++i) {
        ASSERT_TRUE(QFile::remove(made.takeLast()));
    }
}

#define REQUIRE_MOUNTED(fileSystem)                                                                \
    if (!(fileSystem).mounted()) {                                                                 \
        GTEST_SKIP() << "needs root and the right to mount a tmpfs (mount -t tmpfs)";              \
    }

class FileFaults : public zyg::test::WindowFixture<TamperingDialogs> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(writePicture());
        ASSERT_NO_FATAL_FAILURE(showWindow());
        ASSERT_TRUE(dialogs.boxes().empty());
    }

    using WindowFixture::path;
    QString path(const char* name) const { return path(QString::fromUtf8(name)); }

    // Clicks the keypad's buttons for these keys: digits, + - * / and =.
    void click(const char* keys) {
        for (const char* key = keys; *key != '\0'; ++key) {
            QTest::mouseClick(button(*key), Qt::LeftButton);
        }
    }

    QPushButton* button(char key) const {
        switch (key) {
        case '0':
            return window->keyButton(zyg::Key::Digit0);
        case '+':
            return window->keyButton(zyg::Key::Plus);
        case '-':
            return window->keyButton(zyg::Key::Minus);
        case '*':
            return window->keyButton(zyg::Key::Times);
        case '/':
            return window->keyButton(zyg::Key::Divide);
        case '=':
            return window->keyButton(zyg::Key::Equals);
        default:
            break;
        }
        QPushButton* const digits[] = {
            window->keyButton(zyg::Key::Digit1), window->keyButton(zyg::Key::Digit2),
            window->keyButton(zyg::Key::Digit3), window->keyButton(zyg::Key::Digit4),
            window->keyButton(zyg::Key::Digit5), window->keyButton(zyg::Key::Digit6),
            window->keyButton(zyg::Key::Digit7), window->keyButton(zyg::Key::Digit8),
            window->keyButton(zyg::Key::Digit9)};
        return digits[key - '1'];
    }

    void save(const QString& name) {
        dialogs.queueFile(name);
        window->activateMenuItem(window->menuItem(zyg::MenuCommand::Save));
    }

    void load(const QString& name) {
        dialogs.queueFile(name);
        window->activateMenuItem(window->menuItem(zyg::MenuCommand::Load));
    }

    // A pair saved without fault, for the faults that follow to leave alone.
    PairBytes saveEarlierPair(const QString& name) {
        const std::size_t seen = dialogs.boxes().size();
        click("12+3=");
        save(name);
        EXPECT_EQ(boxesAfter(seen), QStringList());
        const PairBytes earlier = pairAt(name);
        EXPECT_TRUE(earlier.sheet && earlier.state) << qPrintable(name);
        return earlier;
    }

    // The boxes shown since the first `seen`, as "kind: text".
    QStringList boxesAfter(std::size_t seen) const {
        QStringList shown;
        for (std::size_t i = seen; i < dialogs.boxes().size(); ++i) {
            const auto& box = dialogs.boxes()[i];
            shown.append(zyg::ScriptedDialogs::kindName(box.kind) + QStringLiteral(": ") +
                         box.text);
        }
        return shown;
    }

    // Every entry of a folder, hidden ones included.
    static QStringList entriesOf(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }

    // What a failed load must leave as it was.
    struct Shown {
        QStringList lines;
        QString display;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const {
        return {window->controls().sheet->lines(), window->controls().display->text()};
    }

    QString cannotCreate(const QString& name) const {
        return QStringLiteral("general: Impossible de créer le fichier \"%1\". ")
            .arg(QDir::toNativeSeparators(name));
    }

    // The calculator takes a new calculation from a reset and writes it on
    // the sheet, with no box.
    void expectWorkingOn() {
        const std::size_t seen = dialogs.boxes().size();
        QTest::mouseClick(window->keyButton(zyg::Key::Reset), Qt::LeftButton);
        click("7*6=");
        EXPECT_EQ(window->controls().display->text(), QStringLiteral("42"));
        const QStringList lines = window->controls().sheet->lines();
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines.mid(lines.size() - 4),
                  QStringList({QStringLiteral(" 7"), QStringLiteral("* 6"),
                               QStringLiteral("------------------------------------ "),
                               QStringLiteral("EGAL   = 42")}));
        EXPECT_EQ(boxesAfter(seen), QStringList());
    }
};

} // namespace faults
