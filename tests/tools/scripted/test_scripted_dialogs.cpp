// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted dialogs that zyg-replay, the tests and the benchmarks answer
// boxes with.
#include "tools/scripted/scripted_dialogs.h"

#include <QDir>
#include <QFont>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Drives zyg::ScriptedDialogs through each kind of dialog it answers (boxes, file, font, number
// and VAT-rate dialogs, and progress reports) and checks both the answers it gives and the records
// it keeps of what was shown. Every answer comes from a queue filled beforehand by the matching
// queue call, so each test queues first and asks afterwards. When a queue is empty the answer
// cancels, and for files, numbers and VAT rates a queued "-" cancels too. The records boxes(),
// fileDialogsShown(), progresses(), numberDialogsShown() and vatRateDialogsShown() grow in call
// order, which is what the index-based checks rely on.
TEST(ScriptedDialogs, RecordsBoxesWithTheirTitlesAndTheGeneralBoxFullStop) {
    zyg::ScriptedDialogs dialogs;
    dialogs.showBox(zyg::BoxKind::Message, QStringLiteral("NOMBRE TROP GRAND"));
    dialogs.showBox(zyg::BoxKind::Information, QStringLiteral("FIN DE PRISE EN COMPTE\rDU NOMBRE"));
    dialogs.showBox(zyg::BoxKind::General, QStringLiteral("Disque plein"));
    dialogs.showBox(zyg::BoxKind::Error, QStringLiteral("x"));
    dialogs.showBox(zyg::BoxKind::Warning, QStringLiteral("y"));

    ASSERT_EQ(dialogs.boxes().size(), 5u);
    // Message and General boxes are expected to carry the window title "ZYG CALCULETTE", while
    // Information, Error and Warning boxes get their French kind names. Only the General box's
    // text gains a full stop: "Disque plein" becomes "Disque plein.", and the Information text
    // keeps its \r line break untouched.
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
    // The Information box does not ask, so it answers Ok and leaves the queued Cancel for the
    // first Warning. The second Warning then finds the queue empty and falls back to Ok.
    dialogs.queueAnswer(zyg::BoxAnswer::Cancel);
    EXPECT_EQ(dialogs.showBox(zyg::BoxKind::Information, QStringLiteral("a")), zyg::BoxAnswer::Ok);
    EXPECT_EQ(dialogs.showBox(zyg::BoxKind::Warning, QStringLiteral("b")), zyg::BoxAnswer::Cancel);
    EXPECT_EQ(dialogs.showBox(zyg::BoxKind::Warning, QStringLiteral("c")), zyg::BoxAnswer::Ok);
}

TEST(ScriptedDialogs, FileDialogConfirmsQueuedPathsAndCancelsOtherwise) {
    zyg::ScriptedDialogs dialogs;
    // The fields run name, title, file name, filters and a final flag. A confirmed path overwrites
    // the file name, as the later check on settings.fileName shows.
    zyg::FileDialogSettings settings{QStringLiteral("SaveDialog1"),
                                     QStringLiteral("T"),
                                     QStringLiteral("provisoire.zyg"),
                                     {},
                                     true};
    QStringList confirmed;
    const auto onConfirm = [&](const QString& path) { confirmed.append(path); };

    // Three dialogs are run against two queued entries. The first confirms a.zyg, the "-" cancels,
    // and the third cancels because the queue is empty, yet all three are recorded as shown.
    dialogs.queueFile(QStringLiteral("a.zyg"));
    dialogs.queueFile(QStringLiteral("-"));
    dialogs.runFileDialog(settings, onConfirm);
    dialogs.runFileDialog(settings, onConfirm);
    dialogs.runFileDialog(settings, onConfirm);

    // The confirmed path is expected to be absolute, resolved against the current directory, both
    // in the callback and in settings.fileName.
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
    // The queued font is taken by the first call, whatever font is passed in. The second call
    // finds the queue empty and gives no font.
    const auto first = dialogs.chooseFont(QFont());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_FALSE(dialogs.chooseFont(QFont()).has_value());
}

TEST(ScriptedDialogs, ProgressIsCancelledWhereQueued) {
    zyg::ScriptedDialogs dialogs;
    // The cancel at step 2 applies only to the next progress started: reached() answers true for
    // steps 0 and 1 and false once step 2 is reported, and the record keeps 2 as the step reached.
    dialogs.queueProgressCancel(2);
    auto first = dialogs.startProgress(QStringLiteral("a"), 5);
    EXPECT_TRUE(first->reached(0));
    EXPECT_TRUE(first->reached(1));
    EXPECT_FALSE(first->reached(2));
    // The queued cancel was used up by the first report, so this one runs to its total of 3
    // uncancelled.
    auto second = dialogs.startProgress(QStringLiteral("b"), 3);
    EXPECT_TRUE(second->reached(3));
    ASSERT_EQ(dialogs.progresses().size(), 2u);
    EXPECT_TRUE(dialogs.progresses()[0].cancelled);
    EXPECT_EQ(dialogs.progresses()[0].reached, 2);
    EXPECT_FALSE(dialogs.progresses()[1].cancelled);
    EXPECT_EQ(dialogs.progresses()[1].total, 3);
}

// As the end signals cancel it: the work under way stops at its next step;
// with none under way, no record changes.
TEST(ScriptedDialogs, ProgressUnderWayIsCancelledFromOutside) {
    zyg::ScriptedDialogs dialogs;
    // With no progress under way, this cancel is expected to change nothing, not even the report
    // started next.
    dialogs.cancelProgress();
    {
        // Leaving the scope ends this report, so the cancel that follows finds nothing under way
        // and its record stays uncancelled.
        auto done = dialogs.startProgress(QStringLiteral("a"), 2);
        EXPECT_TRUE(done->reached(2));
    }
    dialogs.cancelProgress();
    auto running = dialogs.startProgress(QStringLiteral("b"), 4);
    EXPECT_TRUE(running->reached(1));
    // Cancelled while under way after step 1, the report refuses step 2 and records 2 as reached.
    dialogs.cancelProgress();
    EXPECT_FALSE(running->reached(2));
    ASSERT_EQ(dialogs.progresses().size(), 2u);
    EXPECT_FALSE(dialogs.progresses()[0].cancelled);
    EXPECT_TRUE(dialogs.progresses()[1].cancelled);
    EXPECT_EQ(dialogs.progresses()[1].reached, 2);
}

TEST(ScriptedDialogs, NumberDialogConfirmsQueuedTextsAndCancelsOtherwise) {
    zyg::ScriptedDialogs dialogs;
    // Four asks are made against three queued texts: "12,5" confirms, "-" cancels, "4" confirms,
    // and the fourth ask cancels on the empty queue. The second argument carries a refusal reason,
    // which is recorded along with the starting text.
    dialogs.queueNumber(QStringLiteral("12,5"));
    dialogs.queueNumber(QStringLiteral("-"));
    dialogs.queueNumber(QStringLiteral("4"));
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("1"), QString()),
              std::optional<QString>(QStringLiteral("12,5")));
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("2"), QString()), std::nullopt);
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("3x"), QStringLiteral("pas un nombre")),
              std::optional<QString>(QStringLiteral("4")));
    EXPECT_EQ(dialogs.askNumber(QStringLiteral("5y"), QStringLiteral("toujours pas")),
              std::nullopt);
    using Shown = zyg::ScriptedDialogs::NumberDialog;
    // Every ask is recorded as a pair of starting text and reason, cancelled asks included, in the
    // order asked.
    EXPECT_EQ(dialogs.numberDialogsShown(),
              (std::vector<Shown>{{QStringLiteral("1"), QString()},
                                  {QStringLiteral("2"), QString()},
                                  {QStringLiteral("3x"), QStringLiteral("pas un nombre")},
                                  {QStringLiteral("5y"), QStringLiteral("toujours pas")}}));
}

TEST(ScriptedDialogs, VatRateDialogConfirmsQueuedTextsAndCancelsOtherwise) {
    zyg::ScriptedDialogs dialogs;
    // VAT rates use a queue of their own. The third ask cancels because that queue is empty, and
    // none of these asks shows up among the number dialogs.
    dialogs.queueVatRate(QStringLiteral("19.6"));
    dialogs.queueVatRate(QStringLiteral("-"));
    EXPECT_EQ(dialogs.askVatRate(QStringLiteral("20")),
              std::optional<QString>(QStringLiteral("19.6")));
    EXPECT_EQ(dialogs.askVatRate(QStringLiteral("19,6")), std::nullopt);
    EXPECT_EQ(dialogs.askVatRate(QStringLiteral("19,6")), std::nullopt) << "nothing queued";
    EXPECT_EQ(dialogs.vatRateDialogsShown(),
              (QStringList{QStringLiteral("20"), QStringLiteral("19,6"), QStringLiteral("19,6")}));
    EXPECT_TRUE(dialogs.numberDialogsShown().empty()) << "a queue of its own";
}

} // namespace
