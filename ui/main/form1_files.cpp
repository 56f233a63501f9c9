// Loading and saving sheets with the calculator's state as a file pair, and
// opening the viscosity-index window.
#include "form1.h"
#include "sheet_files.h"
#include "sheet_view.h"
#include "startup.h"

#include <QPushButton>
#include <utility>

namespace {

const QString unsavedResultText =
    QStringLiteral("Impossible de sauvegarder resultat non affiché...");
const QString missingFileText =
    QStringLiteral("IMPOSSIBLE D'OUVRIR CE FICHIER, UN FICHIER EST MANQUANT");
const QString damagedFileText = QStringLiteral("FICHIER ASSOCIE ENDOMMAGE, CHARGEMENT ANNULE");

void report(zyg::Dialogs& dialogs, const zyg::SheetFileError& error) {
    switch (error.kind()) {
    case zyg::SheetFileError::Kind::Missing:
        dialogs.showBox(zyg::BoxKind::Error, missingFileText);
        return;
    case zyg::SheetFileError::Kind::Damaged:
        dialogs.showBox(zyg::BoxKind::Error, damagedFileText);
        return;
    case zyg::SheetFileError::Kind::General:
        break;
    }
    dialogs.showBox(zyg::BoxKind::General, error.text());
}

} // namespace

// The work is done in the dialog's confirm event, while it is still open; the
// confirm handler reports its own errors, since it runs inside the dialog.
void TForm1::Chargerfeuilledecalcules1Click(QObject*) {
    dialogs().runFileDialog(OpenDialog1, [this](const QString&) {
        bool canClose = true;
        guarded([&] { OpenDialog1CanClose(nullptr, canClose); });
    });
}

void TForm1::Sauvegarderfeuilledecalcules1Click(QObject*) {
    dialogs().runFileDialog(SaveDialog1, [this](const QString&) {
        bool canClose = true;
        guarded([&] { SaveDialog1CanClose(nullptr, canClose); });
    });
}

// Both files are read and checked before anything changes, so a failed load
// leaves the sheet, the memories, the operands and the display as they were.
void TForm1::OpenDialog1CanClose(QObject*, bool&) {
    zyg::LoadedSheet loaded;
    try {
        loaded = zyg::readSheetPair(zyg::pairToLoad(OpenDialog1.fileName));
    } catch (const zyg::SheetFileError& error) {
        report(dialogs(), error);
        return;
    }
    Memo1->setWholeText(std::move(loaded.text));
    zyg::restoreState(*calc, loaded.state);
    refreshDisplay();
}

// Only a result on the display is saved: "=" must be the pending operator.
void TForm1::SaveDialog1CanClose(QObject*, bool&) {
    if (calc->getOperator() != '=') {
        dialogs().showBox(zyg::BoxKind::Information, unsavedResultText);
        return;
    }
    try {
        zyg::writeSheetPair(zyg::pairToSave(SaveDialog1.fileName), *Memo1->document(),
                            zyg::stateOf(*calc));
    } catch (const zyg::SheetFileError& error) {
        report(dialogs(), error);
        return;
    }
    Button14->setEnabled(false);
}

void TForm1::conversionromaine1Click(QObject*) {
    if (QWidget* window = zyg::viscosityWindow()) {
        dialogs().showModal(window);
    }
}
