// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/sheet_commands.h"

#include "engine/calculator.h"
#include "ui/common/busy_pointer.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_view.h"

#include <optional>
#include <utility>

namespace zyg {

namespace {

const QString missingFileText =
    QStringLiteral("IMPOSSIBLE D'OUVRIR CE FICHIER, UN FICHIER EST MANQUANT");
const QString damagedFileText = QStringLiteral("FICHIER ASSOCIE ENDOMMAGE, CHARGEMENT ANNULE");

void report(Dialogs& dialogs, const SheetFileError& error) {
    switch (error.kind()) {
    case SheetFileError::Kind::Missing:
        dialogs.showBox(BoxKind::Error, missingFileText);
        return;
    case SheetFileError::Kind::Damaged:
        dialogs.showBox(BoxKind::Error, damagedFileText);
        return;
    case SheetFileError::Kind::General:
        break;
    }
    dialogs.showBox(BoxKind::General, error.text());
}

// The busy pointer shows while the files are read or written; a failure is
// told once it is gone, since the box waits for the user.
template <class Work> bool runBusy(Dialogs& dialogs, Work&& work) {
    std::optional<SheetFileError> failure;
    {
        const BusyPointer busy;
        try {
            work();
        } catch (const SheetFileError& error) {
            failure = error;
        }
    }
    if (failure) {
        report(dialogs, *failure);
    }
    return !failure;
}

} // namespace

SheetCommands::SheetCommands(Dialogs& dialogs, SheetView& sheet, Calculator& calculator,
                             Guard guard)
    : dialogs_(dialogs), sheet_(sheet), calculator_(calculator),
      guard_(std::move(guard)), openDialog_{QStringLiteral("OpenDialog1"),
                                            QStringLiteral("CHARGER FEUILLES DE CALCUL..."),
                                            QStringLiteral("provisoire"),
                                            {QStringLiteral("feuille de calcul (*.zyg)"),
                                             QStringLiteral("fichier associé (*.zy)"),
                                             QStringLiteral("fichiers zyg et zy (*.zyg *.zy)"),
                                             QStringLiteral("tous les fichiers (*)")},
                                            false},
      saveDialog_{QStringLiteral("SaveDialog1"),
                  QStringLiteral("SAUVEGARDER FEUILLE DE CALCUL..."),
                  QStringLiteral("provisoire.zyg"),
                  {QStringLiteral("feuille de calcul (*.zyg)")},
                  true} {}

// The work is done in the dialog's confirm event, while it is still open; the
// confirm handler reports its own errors, since it runs inside the dialog.
void SheetCommands::openLoadDialog() {
    dialogs_.runFileDialog(
        openDialog_, [this](const QString& fileName) { guard_([&] { loadConfirmed(fileName); }); });
}

void SheetCommands::openSaveDialog() {
    dialogs_.runFileDialog(
        saveDialog_, [this](const QString& fileName) { guard_([&] { saveConfirmed(fileName); }); });
}

// Both files are read and checked before anything changes, so a failed load
// leaves the sheet, the memories, the operands and the display as they were.
bool SheetCommands::loadConfirmed(const QString& fileName) {
    return runBusy(dialogs_, [&] {
        LoadedSheet loaded = readSheetPair(pairToLoad(fileName));
        if (beforeReplacing_) {
            beforeReplacing_();
        }
        sheet_.setWholeText(std::move(loaded.text));
        calculator_.load(loaded.state);
    });
}

void SheetCommands::setBeforeReplacing(std::function<void()> beforeReplacing) {
    beforeReplacing_ = std::move(beforeReplacing);
}

// Only a result on the display is saved: the core refuses otherwise.
void SheetCommands::saveConfirmed(const QString& fileName) {
    const std::optional<StateRecord> record = calculator_.recordToSave();
    if (!record) {
        return;
    }
    if (runBusy(dialogs_,
                [&] { writeSheetPair(pairToSave(fileName), *sheet_.document(), *record); })) {
        calculator_.saved();
    }
}

} // namespace zyg
