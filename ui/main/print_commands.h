// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the sheet and exporting it as a PDF.
#pragma once

#include "ui/common/dialogs.h"
#include "ui/sheet/sheet_print.h"

#include <QString>

class QPageLayout;

namespace zyg {

class SheetView;

class PrintCommands {
public:
    PrintCommands(Dialogs& dialogs, SheetView& sheet);

    void openPrintDialog();
    void openExportDialog();
    // The sheet's lines in a file for a spreadsheet (ui/sheet/sheet_csv.h).
    void openSpreadsheetExportDialog();
    // Writes the sheet as a PDF; a failure is told in an error box.
    void exportSheet(const QString& path, const QPageLayout& pageLayout,
                     const QString& progressText);

private:
    SheetPrintLook printLook() const;
    QString chosenName(FileDialogSettings& dialog, const QString& extension);

    Dialogs& dialogs_;
    SheetView& sheet_;
    // Remembers the name last confirmed.
    FileDialogSettings exportDialog_;
    FileDialogSettings spreadsheetDialog_;
};

} // namespace zyg
