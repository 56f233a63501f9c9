// SPDX-License-Identifier: GPL-3.0-or-later
// The full-stop rule of the general error box and the real dialogs.
#include "ui/common/dialogs.h"
#include "ui/common/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks zyg::withFullStop, the rule that the general error box applies to its text, then drives
// the real QtDialogs widgets as a user would. The full-stop cases form a table run through a
// parameterised suite. Each QtDialogs test first schedules a zero-delay QTimer callback and then
// calls the blocking dialog method. The callback runs inside the dialog's modal loop: it finds the
// dialog through activeModalWidget() or by object name, records what it sees into locals captured
// by reference, and closes the dialog. The test then checks the returned value against those
// records. Widgets are found by object name, so those names are part of what is tested.
struct FullStopCase {
    const char* text;
    const char* expected;
};

class FullStop : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(FullStop, IsAddedUnlessTheTextEndsAtOrBeforeTheFullStop) {
    const FullStopCase& c = GetParam();
    EXPECT_EQ(zyg::withFullStop(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
}

// In these cases a full stop is added after a letter, an accented letter, a digit or "/". It is
// left out when the text already ends in ".", "!", ")", a blank, a comma, a dash or "\r", and
// empty text stays empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, FullStop,
    ::testing::Values(FullStopCase{"Image bitmap incorrecte", "Image bitmap incorrecte."},
                      FullStopCase{"Disque plein.", "Disque plein."},
                      FullStopCase{"Attention!", "Attention!"},
                      FullStopCase{"(voir plus haut)", "(voir plus haut)"},
                      FullStopCase{"ends with a blank ", "ends with a blank "},
                      FullStopCase{"ends with a comma,", "ends with a comma,"},
                      FullStopCase{"ends with a dash-", "ends with a dash-"},
                      FullStopCase{"line end\r", "line end\r"}, FullStopCase{"slash/", "slash/."},
                      FullStopCase{"digit 5", "digit 5."}, FullStopCase{"accent é", "accent é."},
                      FullStopCase{"", ""}));

// The real progress dialog stays away from short work, shows once the work
// has lasted, in French, and its button stops the work.
TEST(QtDialogs, TheProgressDialogShowsOnceTheWorkLastsAndItsButtonCancels) {
    zyg::QtDialogs dialogs;
    // Starting a report of 100 steps is expected to create the dialog at once but keep it hidden,
    // so it is looked up among the top-level widgets by its object name.
    std::unique_ptr<zyg::ProgressReport> report =
        dialogs.startProgress(QStringLiteral("Exportation de la feuille en PDF..."), 100);
    QProgressDialog* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("ProgressDialog1")) {
            dialog = qobject_cast<QProgressDialog*>(window);
        }
    }
    ASSERT_NE(dialog, nullptr);
    // Reaching step 1 right away must not show the dialog, so short work never sees it.
    EXPECT_TRUE(report->reached(1));
    EXPECT_FALSE(dialog->isVisible());

    // The 700 ms wait lets the delay before showing pass. The step reported after it is expected
    // to find the dialog visible, titled and labelled in French.
    QTest::qWait(700);
    EXPECT_TRUE(report->reached(50));
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ZYG CALCULETTE"));
    EXPECT_EQ(dialog->labelText(), QStringLiteral("Exportation de la feuille en PDF..."));
    auto* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Annuler"));

    // Clicking "Annuler" makes the next step report false, which is how the work learns to stop.
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(report->reached(51));
}

// The real number dialog, in French, opens on the number selected, so that
// what is typed replaces it; OK gives the text, "Annuler" and Escape nothing.
TEST(QtDialogs, TheNumberDialogOpensOnTheNumberSelected) {
    zyg::QtDialogs dialogs;
    struct Seen {
        QString title, label, button;
        bool selected = false;
        bool refusalShown = true;
    } seen;
    // answer schedules act to run inside the next modal loop, after recording the title, label,
    // cancel caption, whether the whole field text is selected, and whether the refusal label
    // shows. It must be called before each askNumber, because each single-shot timer fires only
    // once.
    const auto answer = [&](const std::function<void(QDialog&)>& act) {
        QTimer::singleShot(0, [&seen, act] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), QStringLiteral("CorrectionDialog1"));
            seen.title = dialog->windowTitle();
            seen.label = dialog->findChild<QLabel*>(QStringLiteral("CorrectionLabel1"))->text();
            seen.button =
                dialog->findChild<QPushButton*>(QStringLiteral("CorrectionCancel1"))->text();
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("CorrectionEdit1"));
            // Selection is judged as the selected text equalling the whole text, so whatever is
            // typed replaces the starting number.
            seen.selected = field->selectedText() == field->text();
            seen.refusalShown =
                dialog->findChild<QLabel*>(QStringLiteral("CorrectionRefusal1"))->isVisible();
            act(*dialog);
        });
    };
    // keyClicks types over the selected "12,3", so OK returns just "45,6".
    answer([](QDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("CorrectionEdit1")),
                         QStringLiteral("45,6"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CorrectionOk1")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("12,3"), QString()),
              std::optional<QString>(QStringLiteral("45,6")));
    EXPECT_EQ(seen.title, QStringLiteral("Corriger le nombre"));
    EXPECT_EQ(seen.label, QStringLiteral("Nouveau nombre :"));
    EXPECT_EQ(seen.button, QStringLiteral("Annuler"));
    EXPECT_TRUE(seen.selected);
    // With an empty reason, the refusal label stays hidden.
    EXPECT_FALSE(seen.refusalShown);

    answer([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CorrectionCancel1")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("1"), QString()), std::nullopt);
    // Escape is expected to cancel, just as the "Annuler" button does.
    answer([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("1"), QString()), std::nullopt);
}

// Opened again on a refused text, the dialog holds that text selected and
// shows why under the field, line breaks and all, in the dialog's own
// colours; the field tells a screen reader the same.
TEST(QtDialogs, TheNumberDialogOpensAgainOnARefusedTextWithTheReason) {
    zyg::QtDialogs dialogs;
    struct Seen {
        QString text, selected, reason, description;
        bool visible = false, below = false, ownColours = false;
    } seen;
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("CorrectionEdit1"));
        auto* reason = dialog->findChild<QLabel*>(QStringLiteral("CorrectionRefusal1"));
        ASSERT_NE(reason, nullptr);
        seen.text = field->text();
        seen.selected = field->selectedText();
        seen.reason = reason->text();
        seen.description = field->accessibleDescription();
        seen.visible = reason->isVisible();
        // The label counts as under the field when its top is not above the field's bottom.
        seen.below = reason->geometry().top() >= field->geometry().bottom();
        // "Own colours" means the label's text colour is the dialog's and it fills no background
        // of its own.
        seen.ownColours = reason->palette().color(QPalette::WindowText) ==
                              dialog->palette().color(QPalette::WindowText) &&
                          !reason->autoFillBackground();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // The reason is passed with a \r line break and expected back with \n, both in the label and
    // as the field's accessible description.
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("12x"),
                                QStringLiteral("Le texte n'est pas un nombre :\rrien.")),
              std::nullopt);
    EXPECT_EQ(seen.text, QStringLiteral("12x"));
    EXPECT_EQ(seen.selected, QStringLiteral("12x"));
    EXPECT_EQ(seen.reason, QStringLiteral("Le texte n'est pas un nombre :\nrien."));
    EXPECT_EQ(seen.description, seen.reason);
    EXPECT_TRUE(seen.visible);
    EXPECT_TRUE(seen.below);
    EXPECT_TRUE(seen.ownColours);
}

// The window manager cuts a title short when the window is narrower: the
// dialog is as wide as its title in the title bar's font and in its own,
// with room left for the bar's icon and buttons.
TEST(QtDialogs, TheNumberDialogIsWideEnoughForItsWholeTitle) {
    zyg::QtDialogs dialogs;
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QString title = dialog->windowTitle();
        // The title is measured in both the system title-bar font and the dialog's font, and the
        // wider of the two is taken.
        const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        const QFontMetrics ownFont(dialog->font());
        // Three buttons and an icon of at least 24 pixels each.
        const int barControls = 4 * 24;
        needed = std::max(titleFont.horizontalAdvance(title), ownFont.horizontalAdvance(title)) +
                 barControls;
        width = dialog->width();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("1"), QString()), std::nullopt);
    // A needed width above 96 shows that the title itself was measured with some width and was not
    // empty.
    EXPECT_GT(needed, 4 * 24);
    EXPECT_GE(width, needed);
}

// The real file dialog offers the filters in the order given, the first
// chosen.
TEST(QtDialogs, TheFileDialogOffersTheFiltersInOrderTheFirstChosen) {
    zyg::QtDialogs dialogs;
    zyg::FileDialogSettings settings{
        QStringLiteral("OpenDialog1"),
        QStringLiteral("CHARGER FEUILLES DE CALCUL..."),
        QStringLiteral("provisoire"),
        {QStringLiteral("feuille de calcul (*.zyg)"), QStringLiteral("tous les fichiers (*)")},
        false};
    QStringList offered;
    QString chosen;
    // The callback reads the offered filters and the preselected one, then rejects, so the confirm
    // callback must never run.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        offered = dialog->nameFilters();
        chosen = dialog->selectedNameFilter();
        dialog->reject();
    });
    bool confirmed = false;
    dialogs.runFileDialog(settings, [&](const QString&) { confirmed = true; });
    // The filters come back in the order given, with the first one selected.
    EXPECT_EQ(offered, settings.filters);
    EXPECT_EQ(chosen, settings.filters.first());
    EXPECT_FALSE(confirmed);
}

} // namespace
