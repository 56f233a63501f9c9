// Loading and saving sheets with the calculator's state as a file pair, and
// opening the viscosity-index window.
#include "busy_pointer.h"
#include "form1.h"
#include "sheet_files.h"
#include "sheet_view.h"
#include "startup.h"

#include <QPushButton>
#include <optional>
#include <utility>

namespace {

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

// The busy pointer shows while the files are read or written; a failure is
// told once it is gone, since the box waits for the user.
template <class Work> bool runBusy(zyg::Dialogs& dialogs, Work&& work) {
    std::optional<zyg::SheetFileError> failure;
    {
        const zyg::BusyPointer busy;
        try {
            work();
        } catch (const zyg::SheetFileError& error) {
            failure = error;
        }
    }
    if (failure) {
        report(dialogs, *failure);
    }
    return !failure;
}

} // namespace

// The work is done in the dialog's confirm event, while it is still open; the
// confirm handler reports its own errors, since it runs inside the dialog.
void TForm1::openLoadDialog() {
    dialogs().runFileDialog(
        openDialog, [this](const QString& fileName) { guarded([&] { loadConfirmed(fileName); }); });
}

void TForm1::openSaveDialog() {
    dialogs().runFileDialog(
        saveDialog, [this](const QString& fileName) { guarded([&] { saveConfirmed(fileName); }); });
}

// Both files are read and checked before anything changes, so a failed load
// leaves the sheet, the memories, the operands and the display as they were.
void TForm1::loadConfirmed(const QString& fileName) {
    runBusy(dialogs(), [&] {
        zyg::LoadedSheet loaded = zyg::readSheetPair(zyg::pairToLoad(fileName));
        sheet->setWholeText(std::move(loaded.text));
        calc->load(loaded.state);
    });
}

// Only a result on the display is saved: the core refuses otherwise.
void TForm1::saveConfirmed(const QString& fileName) {
    const std::optional<zyg::StateRecord> record = calc->recordToSave();
    if (!record) {
        return;
    }
    if (runBusy(dialogs(), [&] {
            zyg::writeSheetPair(zyg::pairToSave(fileName), *sheet->document(), *record);
        })) {
        calc->saved();
    }
}

void TForm1::showViscosityWindow() {
    if (QWidget* window = zyg::viscosityWindow()) {
        dialogs().showModal(window);
    }
}
