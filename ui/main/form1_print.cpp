// Printing the sheet and exporting it as a PDF.
#include "busy_pointer.h"
#include "form1.h"
#include "save_targets.h"
#include "sheet_print.h"
#include "sheet_view.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPrinter>

namespace {

// Handed through exportSheet to reportingTo, where the text titles the progress dialog.
const QString exportProgressText = QStringLiteral("Exportation de la feuille en PDF...");
const QString printProgressText = QStringLiteral("Impression de la feuille...");

// Exported and Cancelled give an empty string, and exportSheet never shows a box for either. Every
// other outcome puts the native path in the first line and the reason after the "\r".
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
        // Uses the save targets' reason text for a path that is not a file, with the full stop the
        // other reasons end with.
        reason = zyg::faultReason(zyg::SaveTarget::Fault::NotAFile) + u'.';
        break;
    case zyg::ExportOutcome::CannotCreate:
        reason = QStringLiteral("le dossier n'accepte pas de nouveau fichier "
                                "(lecture seule ou accès refusé).");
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

// Adds ".pdf" only when the name has no suffix at all: "releve" becomes "releve.pdf", while
// "releve.txt" is kept as typed.
QString withPdfExtension(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf") : path;
}

// The progress dialog opens once the work knows how many pages it has.
zyg::PageProgress reportingTo(zyg::Dialogs& dialogs, const QString& text,
                              std::unique_ptr<zyg::ProgressReport>& report) {
    // Captures dialogs and report by reference, so both must outlive every call; each caller keeps
    // report in the same block as the work. The first call starts the progress with pageCount, and
    // each call returns what reached(done) answers back to the export or print.
    return [&dialogs, text, &report](int done, int pageCount) {
        if (!report) {
            report = dialogs.startProgress(text, pageCount);
        }
        return report->reached(done);
    };
}

} // namespace

// Appended to the "Vers..." menu where it stands, after the save item.
void TForm1::createPrintItems() {
    // Each item goes at the current end of fileMenu, so the call order decides the menu order. The
    // shortcut works anywhere in the window.
    auto addItem = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                          const QString& help, const Handler& handler) {
        QAction* item = fileMenu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(shortcut);
        item->setShortcutContext(Qt::WindowShortcut);
        item->setStatusTip(help);
        bindMenuItem(item, handler);
        return item;
    };
    printItem = addItem("Imprimerfeuille1", QStringLiteral("Imprimer la feuille..."),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                        QStringLiteral("Imprimer la feuille de calcul, ou l'enregistrer en PDF "
                                       "par l'impression dans un fichier"),
                        [this] { openPrintDialog(); });
    exportItem = addItem("ExporterPDF1", QStringLiteral("Exporter la feuille en PDF..."),
                         QKeySequence(Qt::CTRL | Qt::Key_E),
                         QStringLiteral("Enregistrer la feuille de calcul dans un document PDF"),
                         [this] { openExportDialog(); });
    // Kept between exports. Its file name is replaced after each accepted export, so the next
    // dialog opens on the last path used.
    exportDialog = {QStringLiteral("SaveDialog2"),
                    QStringLiteral("EXPORTER LA FEUILLE EN PDF..."),
                    QStringLiteral("provisoire.pdf"),
                    {QStringLiteral("document PDF (*.pdf)")},
                    true};
}

// The sheet's face and weight at a size for paper; the date is in French
// whatever the system's language.
zyg::SheetPrintLook TForm1::printLook() const {
    QFont font = sheet->font();
    // Only the size changes; the face, weight and the rest of the sheet's font are kept.
    font.setPointSize(10);
    const QLocale french(QLocale::French, QLocale::France);
    return {font, french.toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"))};
}

// The export starts once the file dialog has closed, so that the progress
// dialog shows over the window.
void TForm1::openExportDialog() {
    QString chosen;
    // The callback only records the name; a cancelled dialog leaves chosen empty, which ends here.
    dialogs().runFileDialog(exportDialog, [&](const QString& fileName) { chosen = fileName; });
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = withPdfExtension(chosen);
    exportDialog.fileName = path;
    exportSheet(path, zyg::defaultSheetPageLayout(), exportProgressText);
}

void TForm1::exportSheet(const QString& path, const QPageLayout& pageLayout,
                         const QString& progressText) {
    // The inner block ends the busy pointer and the progress report before any error box is shown.
    zyg::ExportOutcome outcome = zyg::ExportOutcome::Cancelled;
    {
        const zyg::BusyPointer busy;
        std::unique_ptr<zyg::ProgressReport> report;
        outcome = zyg::exportSheetToPdf(*sheet->document(), path, pageLayout, printLook(),
                                        reportingTo(dialogs(), progressText, report));
    }
    // A cancelled export ends without a message.
    if (outcome != zyg::ExportOutcome::Exported && outcome != zyg::ExportOutcome::Cancelled) {
        dialogs().showBox(zyg::BoxKind::Error, exportFailureText(outcome, path));
    }
}

// Printing to a file is an export onto the printer's page, with the same
// care for an earlier file of that name.
void TForm1::openPrintDialog() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(zyg::sheetPrintTitle));
    // The default sheet margins are applied in millimetres before the printer dialog, so that the
    // user starts from them.
    printer.setPageMargins(zyg::defaultSheetPageLayout().margins(), QPageLayout::Millimeter);
    if (!dialogs().choosePrinter(printer)) {
        return;
    }
    // Printing to a named PDF file takes the export path with the printer's page layout. Its
    // failures then get the same detailed error box as an export.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        exportSheet(printer.outputFileName(), printer.pageLayout(), printProgressText);
        return;
    }
    zyg::PrintOutcome outcome = zyg::PrintOutcome::Cancelled;
    {
        const zyg::BusyPointer busy;
        std::unique_ptr<zyg::ProgressReport> report;
        outcome = zyg::printSheet(*sheet->document(), printer, printLook(),
                                  reportingTo(dialogs(), printProgressText, report));
    }
    // Only Failed shows a box; a cancelled print ends silently.
    if (outcome == zyg::PrintOutcome::Failed) {
        dialogs().showBox(zyg::BoxKind::Error,
                          QStringLiteral("Impossible d'imprimer la feuille :\r"
                                         "l'imprimante n'accepte pas le travail."));
    }
}
