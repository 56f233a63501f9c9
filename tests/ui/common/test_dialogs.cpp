// SPDX-License-Identifier: GPL-3.0-or-later
// The full-stop rule of the general error box and the scripted dialogs that
// tests and zyg-replay answer boxes with.
#include "ui/common/dialogs.h"
#include "ui/common/qt_dialogs.h"
#include "ui/common/scripted_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct FullStopCase {
    const char* text;
    const char* expected;
};

class FullStop : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(FullStop, IsAddedUnlessTheTextEndsAtOrBeforeTheFullStop) {
    const FullStopCase& c = GetParam();
    EXPECT_EQ(zyg::withFullStop(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
}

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

TEST(ScriptedDialogs, RecordsBoxesWithTheirTitlesAndTheGeneralBoxFullStop) {
    zyg::ScriptedDialogs dialogs;
    dialogs.showBox(zyg::BoxKind::Message, QStringLiteral("NOMBRE TROP GRAND"));
    dialogs.showBox(zyg::BoxKind::Information, QStringLiteral("FIN DE PRISE EN COMPTE\rDU NOMBRE"));
    dialogs.showBox(zyg::BoxKind::General, QStringLiteral("Disque plein"));
    dialogs.showBox(zyg::BoxKind::Error, QStringLiteral("x"));
    dialogs.showBox(zyg::BoxKind::Warning, QStringLiteral("y"));

    ASSERT_EQ(dialogs.boxes().size(), 5u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("ZYG CALCULETTE"));
    EXPECT_EQ(dialogs.boxes()[1].title, QStringLiteral("Information"));
    EXPECT_EQ(dialogs.boxes()[1].text, QStringLiteral("FIN DE PRISE EN COMPTE\rDU NOMBRE"));
    EXPECT_EQ(dialogs.boxes()[2].title, QStringLiteral("ZYG CALCULETTE"));
    EXPECT_EQ(dialogs.boxes()[2].text, QStringLiteral("Disque plein."));
    EXPECT_EQ(dialogs.boxes()[3].title, QStringLiteral("Erreur"));
    EXPECT_EQ(dialogs.boxes()[4].title, QStringLiteral("Avertissement"));
}

TEST(ScriptedDialogs, OnlyTheBoxThatAsksTakesAQueuedAnswer) {
    zyg::ScriptedDialogs dialogs;
    dialogs.queueAnswer(zyg::BoxAnswer::Cancel);
    EXPECT_EQ(dialogs.showBox(zyg::BoxKind::Information, QStringLiteral("a")), zyg::BoxAnswer::Ok);
    EXPECT_EQ(dialogs.showBox(zyg::BoxKind::Warning, QStringLiteral("b")), zyg::BoxAnswer::Cancel);
    EXPECT_EQ(dialogs.showBox(zyg::BoxKind::Warning, QStringLiteral("c")), zyg::BoxAnswer::Ok);
}

TEST(ScriptedDialogs, FileDialogConfirmsQueuedPathsAndCancelsOtherwise) {
    zyg::ScriptedDialogs dialogs;
    zyg::FileDialogSettings settings{QStringLiteral("SaveDialog1"),
                                     QStringLiteral("T"),
                                     QStringLiteral("provisoire.zyg"),
                                     {},
                                     true};
    QStringList confirmed;
    const auto onConfirm = [&](const QString& path) { confirmed.append(path); };

    dialogs.queueFile(QStringLiteral("a.zyg"));
    dialogs.queueFile(QStringLiteral("-"));
    dialogs.runFileDialog(settings, onConfirm);
    dialogs.runFileDialog(settings, onConfirm);
    dialogs.runFileDialog(settings, onConfirm);

    const QString full = QDir::current().absoluteFilePath(QStringLiteral("a.zyg"));
    EXPECT_EQ(confirmed, QStringList{full});
    EXPECT_EQ(settings.fileName, full);
    EXPECT_EQ(dialogs.fileDialogsShown().size(), 3);
}

TEST(ScriptedDialogs, FontDialogAnswersFromItsQueue) {
    zyg::ScriptedDialogs dialogs;
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(20);
    dialogs.queueFont(chosen);
    const auto first = dialogs.chooseFont(QFont());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_FALSE(dialogs.chooseFont(QFont()).has_value());
}

// The real progress dialog stays away from short work, shows once the work
// has lasted, in French, and its button stops the work.
TEST(QtDialogs, TheProgressDialogShowsOnceTheWorkLastsAndItsButtonCancels) {
    zyg::QtDialogs dialogs;
    std::unique_ptr<zyg::ProgressReport> report =
        dialogs.startProgress(QStringLiteral("Exportation de la feuille en PDF..."), 100);
    QProgressDialog* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("ProgressDialog1")) {
            dialog = qobject_cast<QProgressDialog*>(window);
        }
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(report->reached(1));
    EXPECT_FALSE(dialog->isVisible());

    QTest::qWait(700);
    EXPECT_TRUE(report->reached(50));
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ZYG CALCULETTE"));
    EXPECT_EQ(dialog->labelText(), QStringLiteral("Exportation de la feuille en PDF..."));
    auto* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Annuler"));

    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(report->reached(51));
}

TEST(ScriptedDialogs, ProgressIsCancelledWhereQueued) {
    zyg::ScriptedDialogs dialogs;
    dialogs.queueProgressCancel(2);
    auto first = dialogs.startProgress(QStringLiteral("a"), 5);
    EXPECT_TRUE(first->reached(0));
    EXPECT_TRUE(first->reached(1));
    EXPECT_FALSE(first->reached(2));
    auto second = dialogs.startProgress(QStringLiteral("b"), 3);
    EXPECT_TRUE(second->reached(3));
    ASSERT_EQ(dialogs.progresses().size(), 2u);
    EXPECT_TRUE(dialogs.progresses()[0].cancelled);
    EXPECT_EQ(dialogs.progresses()[0].reached, 2);
    EXPECT_FALSE(dialogs.progresses()[1].cancelled);
    EXPECT_EQ(dialogs.progresses()[1].total, 3);
}

TEST(ScriptedDialogs, NumberDialogConfirmsQueuedTextsAndCancelsOtherwise) {
    zyg::ScriptedDialogs dialogs;
    dialogs.queueNumber(QStringLiteral("12,5"));
    dialogs.queueNumber(QStringLiteral("-"));
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("1")),
              std::optional<QString>(QStringLiteral("12,5")));
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("2")), std::nullopt);
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("3")), std::nullopt);
    EXPECT_EQ(dialogs.numberDialogsShown(),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

// The real number dialog, in French, opens on the number selected, so that
// what is typed replaces it; OK gives the text, "Annuler" and Escape nothing.
TEST(QtDialogs, TheNumberDialogOpensOnTheNumberSelected) {
    zyg::QtDialogs dialogs;
    struct Seen {
        QString title, label, button;
        bool selected = false;
    } seen;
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
            seen.selected = field->selectedText() == field->text();
            act(*dialog);
        });
    };
    answer([](QDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("CorrectionEdit1")),
                         QStringLiteral("45,6"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CorrectionOk1")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("12,3")),
              std::optional<QString>(QStringLiteral("45,6")));
    EXPECT_EQ(seen.title, QStringLiteral("Corriger le nombre"));
    EXPECT_EQ(seen.label, QStringLiteral("Nouveau nombre :"));
    EXPECT_EQ(seen.button, QStringLiteral("Annuler"));
    EXPECT_TRUE(seen.selected);

    answer([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CorrectionCancel1")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("1")), std::nullopt);
    answer([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("1")), std::nullopt);
}

} // namespace
