// The full-stop rule of the general error box and the scripted dialogs that
// tests and zyg-replay answer boxes with.
#include "dialogs.h"
#include "scripted_dialogs.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// One text handed to withFullStop and the text it must come back as; both are read as UTF-8, so
// the accented case reaches the function as one character after a blank.
struct FullStopCase {
    const char* text;
    const char* expected;
};

class FullStop : public ::testing::TestWithParam<FullStopCase> {};

// The cases show the rule: a full stop follows a final letter, digit, accented letter or slash,
// but none is added after a full stop, "!", ")", a blank, a comma, a dash or a carriage return,
// and an empty text stays empty.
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

// Message and General boxes share the title "ZYG CALCULETTE". The General text "Disque plein"
// gains its full stop, while the Information text, which also ends in a letter, is recorded
// unchanged with its carriage return.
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

// The queued Cancel is not spent on the Information box, which answers Ok. The first Warning takes
// it, and with the queue empty the second Warning falls back to Ok.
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

    // Three dialogs run against two queued entries. "a.zyg" confirms with its absolute path under
    // the current directory, "-" cancels, and the third finds the queue empty and cancels too. All
    // three are counted as shown, and settings.fileName keeps the confirmed path through the two
    // cancels.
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

// The queued font is handed out once; the second call finds the queue empty and gets no font.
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

} // namespace
