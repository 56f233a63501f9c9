// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet on paper or in a PDF: black on white, every line centred on the
// page as on the sheet, a title line with the date at the head of each page
// and "page N / M" at its foot. A line too wide for the page goes on over as
// many rows as it needs; no line is ever cut short.
#pragma once

#include "ui/sheet/export_outcome.h"

#include <QFont>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QTextDocument;

namespace zyg {

inline constexpr const char* sheetPrintTitle = "ZYG CALCULETTE - feuille de calcul";

struct SheetPrintLook {
    QFont font;   // the face and size (in points) of the lines, the title and the footer
    QString date; // as shown on the title line
};

// Told before each page with the pages done and the number of pages, and once
// more when the last page is done; answering false stops the work there.
using PageProgress = std::function<bool(int pagesDone, int pageCount)>;

enum class PrintOutcome { Printed, Cancelled, Failed };

// Draws the sheet's pages on a printer or a PDF writer that nothing has been
// painted on yet. Failed: the device cannot be painted on.
PrintOutcome printSheet(const QTextDocument& sheet, QPagedPaintDevice& device,
                        const SheetPrintLook& look, const PageProgress& progress);

// Writes the sheet as a PDF under path, as a sheet file is saved: the PDF is
// written beside that name, every write checked, and takes the name only once
// complete, so an export that is cancelled or fails leaves no file behind and
// an earlier file of that name as it was.
ExportOutcome exportSheetToPdf(const QTextDocument& sheet, const QString& path,
                               const QPageLayout& pageLayout, const SheetPrintLook& look,
                               const PageProgress& progress);

// The page an export uses unless told otherwise: A4 upright, 15 mm margins.
QPageLayout defaultSheetPageLayout();

} // namespace zyg
