// SPDX-License-Identifier: GPL-3.0-or-later
// Every window under a light and a dark theme, read back from its pixels:
// each text reads on its background at WCAG AA (4.5:1 at least), and the
// control that holds the keyboard shows its focus frame, after a click as
// after Tab. ZYG_THEME names the themes: "fusion" (the Fusion style with a
// light and a dark palette set here) or "gtk3-dark" (the platform theme the
// test was started with, which must give a dark palette).
#include "app/application.h"
#include "tests/themes/rendered_text.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/common/colours.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <vector>

namespace {

struct Theme {
    const char* name;
    std::function<void()> apply; // before the windows are made
};

QPalette darkPalette() {
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    QPalette dark;
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(QPalette::Shadow, QColor(20, 20, 20));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

void useFusion(const QPalette& palette) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette);
}

std::vector<Theme> themesToDraw() {
    if (qgetenv("ZYG_THEME") == "gtk3-dark") {
        return {{"gtk3-dark", [] {}}};
    }
    return {{"fusion-light",
             [] {
                 // A style asked only for its palette is the test's to delete.
                 const std::unique_ptr<QStyle> fusion(
                     QStyleFactory::create(QStringLiteral("Fusion")));
                 useFusion(fusion->standardPalette());
             }},
            {"fusion-dark", [] { useFusion(darkPalette()); }}};
}

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

// The program's three windows made in a folder that holds the picture and
// the viscosity table, shown and filled as a session leaves them.
class Windows {
public:
    Windows() {
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
        for (const char* name : {"image.bmp", "viscosite.tab"}) {
            QFile::copy(QStringLiteral(ZYG_RUN_DIR "/") + QLatin1String(name),
                        folder_.filePath(QLatin1String(name)));
        }
        application_ = std::make_unique<zyg::Application>(dialogs_);
    }
    ~Windows() {
        application_.reset();
        QDir::setCurrent(previous_);
    }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    QWidget* shown(const char* name) {
        QWidget* window = application_->windowNamed(QLatin1String(name));
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << name;
        return window;
    }

    static QPushButton* key(QWidget* window, const QString& caption) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text().remove(u'&') == caption) {
                return button;
            }
        }
        ADD_FAILURE() << "no key " << qPrintable(caption);
        return nullptr;
    }

    // The main window after 12 + 3 = * 2 = and a save, which greys the "C"
    // key out, with a status text.
    QWidget* mainWindow() {
        QWidget* window = shown("Form1");
        QTest::keyClicks(QApplication::focusWidget(), "12+3=*2=");
        zyg::MainWindow& main = application_->mainWindow();
        dialogs_.queueFile(folder_.filePath(QStringLiteral("theme.zyg")));
        main.activateMenuItem(main.menuItem(zyg::MenuCommand::Save));
        const QPushButton* clearEntry = key(window, QStringLiteral("C"));
        EXPECT_TRUE(clearEntry != nullptr && !clearEntry->isEnabled()) << "the C key greyed out";
        window->findChild<QStatusBar*>()->showMessage(QStringLiteral("Remise à ZERO..."));
        return window;
    }

    // The main window with the find bar open on a number that two lines show,
    // and a message in the bar.
    QWidget* mainWindowFinding() {
        QWidget* window = mainWindow();
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("EditRecherche"));
        QTest::keyClicks(field, "3");
        QTest::keyClick(field, Qt::Key_Return);
        window->findChild<QLabel*>(QStringLiteral("MessageRecherche"))
            ->setText(QStringLiteral("aucune ligne trouvée"));
        return window;
    }

    // The viscosity window with the results for 8,86 and 73,3 mm2/s.
    QWidget* viscosityWindow() {
        QWidget* window = shown("Form3");
        for (const auto& [name, value] : {std::pair{"Edit1", "8,86"}, std::pair{"Edit2", "73,3"}}) {
            window->findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(value));
        }
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BitBtn1")),
                          Qt::LeftButton);
        return window;
    }

private:
    QTemporaryDir folder_;
    QString previous_;
    zyg::ScriptedDialogs dialogs_;
    std::unique_ptr<zyg::Application> application_;
};

void saveScreenshot(QWidget* window, const QString& name) {
    const QString folder = QStringLiteral(ZYG_SCREENSHOTS_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(
        window->grab().save(folder + QStringLiteral("/theme-") + name + QStringLiteral(".png")));
}

// Every visible control of the window that shows a text, greyed-out ones
// included (a key that took the theme's own grey would not read); gives the
// lowest contrast found, with the control's name.
std::pair<double, QString> checkContrasts(QWidget* window, const QString& where) {
    std::pair<double, QString> lowest{21, QString()};
    int measured = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible()) {
            continue;
        }
        const std::optional<TextContrast> found = measureTextContrast(*control);
        if (!found) {
            continue;
        }
        ++measured;
        const QString name = control->objectName().isEmpty()
                                 ? QString::fromLatin1(control->metaObject()->className())
                                 : control->objectName();
        EXPECT_GE(found->ratio, 4.5)
            << qPrintable(where) << ": " << qPrintable(name) << " text "
            << qPrintable(found->text.name()) << " on " << qPrintable(found->background.name());
        if (found->ratio < lowest.first) {
            lowest = {found->ratio, QStringLiteral("%1 (%2 on %3)")
                                        .arg(name, found->text.name(), found->background.name())};
        }
    }
    EXPECT_GT(measured, 0) << qPrintable(where);
    return lowest;
}

class Themes : public ::testing::Test {
protected:
    void SetUp() override {
        initialStyle = QApplication::style()->name();
        initialPalette = QApplication::palette();
    }
    void TearDown() override {
        QApplication::setStyle(QStyleFactory::create(initialStyle));
        QApplication::setPalette(initialPalette);
    }

    // Applies each theme in turn and calls check with its name.
    static void forEachTheme(const std::function<void(const QString&)>& check) {
        for (const Theme& theme : themesToDraw()) {
            theme.apply();
            if (QString::fromLatin1(theme.name).endsWith(QLatin1String("dark")) &&
                !isDark(QApplication::palette())) {
                GTEST_SKIP() << theme.name << " did not load: the palette is light";
            }
            check(QString::fromLatin1(theme.name));
        }
    }

    QString initialStyle;
    QPalette initialPalette;
};

// The find bar's controls follow the palette; the lines it marks on the sheet
// take their fixed pair, which must read whatever the theme.
TEST_F(Themes, TheFindBarAndTheLinesFoundRead) {
    forEachTheme([](const QString& theme) {
        Windows windows;
        QWidget* window = windows.mainWindowFinding();
        const QString where = theme + QStringLiteral("-find");
        saveScreenshot(window, where);
        const auto [ratio, control] = checkContrasts(window, where);
        std::cout << "lowest contrast, " << qPrintable(where) << ": " << ratio << ":1, "
                  << qPrintable(control) << std::endl;
        EXPECT_GE(contrastRatio(zyg::textOf(zyg::FixedLook::Found),
                                zyg::backgroundOf(zyg::FixedLook::Found)),
                  4.5);
        window->hide();
    });
}

TEST_F(Themes, EveryTextReadsOnItsBackground) {
    forEachTheme([](const QString& theme) {
        Windows windows;
        const std::pair<const char*, std::function<QWidget*()>> made[] = {
            {"main", [&] { return windows.mainWindow(); }},
            {"viscosity", [&] { return windows.viscosityWindow(); }}};
        for (const auto& [name, make] : made) {
            QWidget* window = make();
            const QString where = theme + QLatin1Char('-') + QLatin1String(name);
            saveScreenshot(window, where);
            const auto [ratio, control] = checkContrasts(window, where);
            std::cout << "lowest contrast, " << qPrintable(where) << ": " << ratio << ":1, "
                      << qPrintable(control) << std::endl;
            window->hide();
        }
        // The About window's frame: maroon on white, whatever the theme.
        QWidget* about = windows.shown("Form4");
        const QString where = theme + QStringLiteral("-about");
        saveScreenshot(about, where);
        const auto [ratio, control] = checkContrasts(about, where);
        std::cout << "lowest contrast, " << qPrintable(where) << ": " << ratio << ":1, "
                  << qPrintable(control) << std::endl;
        about->hide();
    });
}

// The control drawn with the focus differs from its drawing without it by a
// frame: changed pixels along each of its four edges, of one colour that
// stands out 3:1 (WCAG's figure for marks that are not text) from what it
// covers.
void expectFocusFrame(const QImage& focused, const QImage& unfocused, const QString& what) {
    ASSERT_EQ(focused.size(), unfocused.size());
    const int width = focused.width();
    const int height = focused.height();
    constexpr int nearEdge = 6;
    std::vector<bool> top(width), bottom(width), left(height), right(height);
    QImage changed(focused.size(), QImage::Format_RGB32);
    QImage covered(focused.size(), QImage::Format_RGB32);
    changed.fill(Qt::transparent);
    int count = 0;
    QHash<QRgb, int> frameColours;
    QHash<QRgb, int> coveredColours;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y)) {
                continue;
            }
            ++count;
            ++frameColours[focused.pixel(x, y)];
            ++coveredColours[unfocused.pixel(x, y)];
            top[x] = top[x] || y < nearEdge;
            bottom[x] = bottom[x] || y >= height - nearEdge;
            left[y] = left[y] || x < nearEdge;
            right[y] = right[y] || x >= width - nearEdge;
        }
    }
    ASSERT_GT(count, 0) << qPrintable(what) << ": the focus changes nothing";
    const auto share = [](const std::vector<bool>& marked) {
        return static_cast<double>(std::count(marked.begin(), marked.end(), true)) /
               static_cast<double>(marked.size());
    };
    for (const auto& [side, marked] : {std::pair{"top", &top}, std::pair{"bottom", &bottom},
                                       std::pair{"left", &left}, std::pair{"right", &right}}) {
        EXPECT_GE(share(*marked), 0.6) << qPrintable(what) << ": no frame along the " << side;
    }
    const auto commonest = [](const QHash<QRgb, int>& counts) {
        return QColor(std::max_element(counts.cbegin(), counts.cend()).key());
    };
    const QColor frame = commonest(frameColours);
    const QColor under = commonest(coveredColours);
    EXPECT_GE(contrastRatio(frame, under), 3.0)
        << qPrintable(what) << ": frame " << qPrintable(frame.name()) << " on "
        << qPrintable(under.name());
}

QImage drawn(QWidget* control) {
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Focuses the control as focus says, and checks its frame against its
// drawing once the focus has gone to elsewhere.
void checkFrameOn(QWidget* control, const std::function<void()>& focus, QWidget* elsewhere,
                  const QString& what) {
    focus();
    ASSERT_EQ(QApplication::focusWidget(), control) << qPrintable(what);
    const QImage focused = drawn(control);
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    ASSERT_NE(QApplication::focusWidget(), control) << qPrintable(what);
    expectFocusFrame(focused, drawn(control), what);
}

void tab() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

} // namespace

// The key clicked, one that takes no digits after a click among them, the key
// reached by Tab, and the viscosity window's fields and button, each framed.
TEST_F(Themes, TheControlThatHoldsTheKeyboardIsFramed) {
    forEachTheme([](const QString& theme) {
        Windows windows;
        QWidget* main = windows.shown("Form1");
        QPushButton* seven = Windows::key(main, QStringLiteral("7"));
        QPushButton* eight = Windows::key(main, QStringLiteral("8"));
        for (QPushButton* clicked : {seven, Windows::key(main, QStringLiteral("C"))}) {
            checkFrameOn(
                clicked, [clicked] { QTest::mouseClick(clicked, Qt::LeftButton); }, eight,
                theme + QStringLiteral(" key clicked: ") + clicked->objectName());
        }
        QTest::mouseClick(eight, Qt::LeftButton);
        QWidget* next = eight->nextInFocusChain();
        checkFrameOn(next, tab, seven, theme + QStringLiteral(" key after Tab"));
        main->hide();

        QWidget* viscosity = windows.shown("Form3");
        auto* edit1 = viscosity->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* edit2 = viscosity->findChild<QLineEdit*>(QStringLiteral("Edit2"));
        auto* button = viscosity->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        const auto clickOn = [](QWidget* control) {
            return [control] { QTest::mouseClick(control, Qt::LeftButton); };
        };
        checkFrameOn(edit1, clickOn(edit1), edit2, theme + QStringLiteral(" Edit1 clicked"));
        checkFrameOn(
            edit2,
            [edit1] {
                QTest::mouseClick(edit1, Qt::LeftButton);
                tab();
            },
            edit1, theme + QStringLiteral(" Edit2 after Tab"));
        checkFrameOn(
            button,
            [edit2] {
                QTest::mouseClick(edit2, Qt::LeftButton);
                tab();
            },
            edit1, theme + QStringLiteral(" VI CALCULER after Tab"));
        checkFrameOn(button, clickOn(button), edit1,
                     theme + QStringLiteral(" VI CALCULER clicked"));
    });
}
