// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/print_commands.h"

#include "engine/errors.h"
#include "ui/common/busy_pointer.h"
#include "ui/sheet/save_targets.h"
#include "ui/sheet/sheet_csv.h"
#include "ui/sheet/sheet_print.h"
#include "ui/sheet/sheet_view.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>

namespace zyg {

namespace {

// Each progress text reaches the page callback through exportSheet or printSheet, so a print
// redirected to a PDF file still shows the printing text.
const QString exportProgressText = QStringLiteral("Exportation de la feuille en PDF...");
const QString printProgressText = QStringLiteral("Impression de la feuille...");

// Builds the error box text for a failed export; Exported and Cancelled give an empty string, as
// neither is a failure. The \r splits the headline from the reason, and the path is shown with the
// platform's separators.
QString exportFailureText(zyg::ExportOutcome outcome, const QString& path) {
    QString reason;
    switch (outcome) {
    case zyg::ExportOutcome::MissingFolder:
        reason = QStringLiteral("le dossier n'existe pas.");
        break;
    case zyg::ExportOutcome::NameTakenByFolder:
        reason = QStringLiteral("un dossier porte déjà ce nom.");
        break;
    case zyg::ExportOutcome::NotAFile:
        // Reasons shared with other messages get a final full stop here, so that they end like the
        // reasons written in place.
        reason = zyg::faultReason(zyg::SaveTarget::Fault::NotAFile) + u'.';
        break;
    case zyg::ExportOutcome::CannotCreate:
        reason = QStringLiteral("le dossier n'accepte pas de nouveau fichier "
                                "(lecture seule ou accès refusé).");
        break;
    case zyg::ExportOutcome::DiskFull:
        reason = QString::fromStdString(zyg::FileError::textFor(zyg::FileFault::DiskFull)) + u'.';
        break;
    case zyg::ExportOutcome::WriteFailed:
        reason = QStringLiteral("l'écriture du fichier a échoué (disque plein ?).");
        break;
    case zyg::ExportOutcome::Exported:
    case zyg::ExportOutcome::Cancelled:
        return {};
    }
    return QStringLiteral("Impossible d'exporter la feuille dans \"%1\" :\r%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Only a path with no suffix at all gets the extension: "notes" becomes "notes.pdf", while
// "notes.txt" and "notes.pdf" stay as they are.
QString withExtension(const QString& path, const QString& extension) {
    return QFileInfo(path).suffix().isEmpty() ? path + extension : path;
}

// The progress dialog opens once the work knows how many pages it has.
zyg::PageProgress reportingTo(zyg::Dialogs& dialogs, const QString& text,
                              std::unique_ptr<zyg::ProgressReport>& report) {
    // The lambda holds the caller's report by reference, so that pointer must outlive every call.
    // The first call opens the progress dialog with the page count; every call then passes on what
    // reached gives back to the paging work.
    return [&dialogs, text, &report](int done, int pageCount) {
        if (!report) {
            report = dialogs.startProgress(text, pageCount);
        }
        return report->reached(done);
    };
}

} // namespace

PrintCommands::PrintCommands(Dialogs& dialogs, SheetView& sheet)
    : dialogs_(dialogs),
      sheet_(sheet), exportDialog_{QStringLiteral("SaveDialog2"),
                                   QStringLiteral("EXPORTER LA FEUILLE EN PDF..."),
                                   QStringLiteral("provisoire.pdf"),
                                   {QStringLiteral("document PDF (*.pdf)")},
                                   true},
      spreadsheetDialog_{QStringLiteral("SaveDialog3"),
                         QStringLiteral("EXPORTER POUR UN TABLEUR..."),
                         QStringLiteral("provisoire.csv"),
                         {QStringLiteral("fichier pour un tableur (*.csv)")},
                         true} {}

// The sheet's face and weight at a size for paper; the date is in French
// whatever the system's language.
SheetPrintLook PrintCommands::printLook() const {
    // A copy of the view's font, so the sheet on screen keeps its own size while the printout uses
    // 10 points.
    QFont font = sheet_.font();
    font.setPointSize(10);
    const QLocale french(QLocale::French, QLocale::France);
    // The date is the day without a leading zero, the month's name in full and the four-digit
    // year.
    return {font, french.toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"))};
}

// The export starts once the file dialog has closed, so that the progress
// dialog shows over the window.
void PrintCommands::openExportDialog() {
    const QString path = chosenName(exportDialog_, QStringLiteral(".pdf"));
    if (!path.isEmpty()) {
        exportSheet(path, zyg::defaultSheetPageLayout(), exportProgressText);
    }
}

// The name chosen in the dialog, with the extension when it has none, which
// the dialog then offers next time; empty when cancelled.
QString PrintCommands::chosenName(FileDialogSettings& dialog, const QString& extension) {
    QString chosen;
    // The settings and the returned path are set only from the confirm callback. If that callback
    // never runs, chosen stays empty, and the settings are left as they were.
    dialogs_.runFileDialog(dialog, [&](const QString& fileName) { chosen = fileName; });
    if (chosen.isEmpty()) {
        return {};
    }
    // The completed name is stored in the dialog's settings, so the next opening of this dialog
    // starts from it.
    dialog.fileName = withExtension(chosen, extension);
    return dialog.fileName;
}

void PrintCommands::openSpreadsheetExportDialog() {
    const QString path = chosenName(spreadsheetDialog_, QStringLiteral(".csv"));
    if (path.isEmpty()) {
        return;
    }
    zyg::ExportOutcome outcome = zyg::ExportOutcome::Cancelled;
    {
        // The busy pointer lives only inside this block, so it is gone before the error box waits
        // for the user.
        const zyg::BusyPointer busy;
        outcome = zyg::exportSheetToCsv(*sheet_.document(), path);
    }
    if (outcome != zyg::ExportOutcome::Exported) {
        dialogs_.showBox(zyg::BoxKind::Error, exportFailureText(outcome, path));
    }
}

void PrintCommands::exportSheet(const QString& path, const QPageLayout& pageLayout,
                                const QString& progressText) {
    zyg::ExportOutcome outcome = zyg::ExportOutcome::Cancelled;
    {
        const zyg::BusyPointer busy;
        // The report is declared inside the block and destroyed at its end, so any progress dialog
        // it holds goes with the busy pointer, before an error box can show.
        std::unique_ptr<zyg::ProgressReport> report;
        outcome = zyg::exportSheetToPdf(*sheet_.document(), path, pageLayout, printLook(),
                                        reportingTo(dialogs_, progressText, report));
    }
    // A cancelled export is the user's own choice, so only real failures are told.
    if (outcome != zyg::ExportOutcome::Exported && outcome != zyg::ExportOutcome::Cancelled) {
        dialogs_.showBox(zyg::BoxKind::Error, exportFailureText(outcome, path));
    }
}

// Printing to a file is an export onto the printer's page, with the same
// care for an earlier file of that name.
void PrintCommands::openPrintDialog() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(zyg::sheetPrintTitle));
    // The default margins are given in millimetres, so that the printer dialog offers them as its
    // starting point.
    printer.setPageMargins(zyg::defaultSheetPageLayout().margins(), QPageLayout::Millimeter);
    if (!dialogs_.choosePrinter(printer)) {
        return;
    }
    // A PDF printed to a named file goes through exportSheet instead. It uses the page layout
    // chosen in the dialog and tells its failures with the export texts.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        exportSheet(printer.outputFileName(), printer.pageLayout(), printProgressText);
        return;
    }
    zyg::PrintOutcome outcome = zyg::PrintOutcome::Cancelled;
    {
        const zyg::BusyPointer busy;
        std::unique_ptr<zyg::ProgressReport> report;
        outcome = zyg::printSheet(*sheet_.document(), printer, printLook(),
                                  reportingTo(dialogs_, printProgressText, report));
    }
    // Only Failed is told; a cancelled print ends without a box.
    if (outcome == zyg::PrintOutcome::Failed) {
        dialogs_.showBox(zyg::BoxKind::Error,
                         QStringLiteral("Impossible d'imprimer la feuille :\r"
                                        "l'imprimante n'accepte pas le travail."));
    }
}

} // namespace zyg
