// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own texts in French: the buttons of the file dialogs and the
// sheet's context menu, with the translations the program loads at start-up.
#include "app/application.h"
#include "ui/sheet/sheet_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The translations for one test; the other tests of the program keep the
// toolkit's own texts.
class FrenchToolkitTexts : public ::testing::Test {
protected:
    void SetUp() override {
        translator_ = zyg::useFrenchToolkitTexts();
        ASSERT_NE(translator_, nullptr) << "the toolkit's French translations are not installed";
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
    }

private:
    QTranslator* translator_ = nullptr;
};

QStringList buttonTexts(const QFileDialog& dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) {
        texts.append(button->text().remove(u'&'));
    }
    texts.sort();
    return texts;
}

TEST_F(FrenchToolkitTexts, FileDialogButtons) {
    for (const auto& [mode, confirm] :
         {std::pair{QFileDialog::AcceptSave, QStringLiteral("Enregistrer")},
          std::pair{QFileDialog::AcceptOpen, QStringLiteral("Ouvrir")}}) {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        EXPECT_EQ(buttonTexts(dialog), (QStringList{QStringLiteral("Annuler"), confirm}));
    }
}

TEST_F(FrenchToolkitTexts, SheetContextMenu) {
    zyg::SheetView sheet;
    const std::unique_ptr<QMenu> menu(sheet.createStandardContextMenu());
    QStringList texts;
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator()) {
            texts.append(item->text().remove(u'&').section(u'\t', 0, 0));
        }
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Copier"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Tout sélectionner")))
        << texts.join(u'|').toStdString();
}

} // namespace
