// The Virgule menu (number of decimals) and the Options menu.
#include "form1.h"
#include "sheet_view.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <algorithm>

namespace {

const QString protectionWarning =
    QStringLiteral("Attention ce mode n'est pas recommandé pour un affichage correcte");

// Client widths with and without the sheet's column of 290 pixels.
constexpr int widthWithSheet = 665;
constexpr int widthWithoutSheet = 375;

// The sizes, in points, that a display font may take.
constexpr double smallestFontPoints = 20.0;
constexpr double largestFontPoints = 25.0;

double pointsOf(const QFont& font) {
    if (font.pointSizeF() > 0) {
        return font.pointSizeF();
    }
    return font.pixelSize() * 72.0 / 96.0;
}

// The font dialog offers every size; a size outside the display's range is
// taken to the nearest bound.
QFont withinDisplaySizes(QFont font) {
    const double points = pointsOf(font);
    const double bounded = std::clamp(points, smallestFontPoints, largestFontPoints);
    if (bounded != points) {
        font.setPointSizeF(bounded);
    }
    return font;
}

} // namespace

// The display is not refreshed: the number shown keeps its formatting until
// the next action that refreshes it.
void TForm1::chooseDecimals(QAction* item, int option) {
    calc->chooseDecimals(option);
    item->setChecked(true);
}

void TForm1::toggleInformationBoxes() {
    calc->toggleInformationBoxes();
    boxesItem->setChecked(!boxesItem->isChecked());
}

// Decided by the sheet's read-only state at this moment, which the keyboard
// may have changed since the last use of the item.
void TForm1::toggleProtection() {
    if (sheet->isReadOnly()) {
        if (dialogs().showBox(zyg::BoxKind::Warning, protectionWarning) == zyg::BoxAnswer::Ok) {
            protectionItem->setChecked(!protectionItem->isChecked());
            setSheetReadOnly(false);
            sheetProtected = false;
        }
        return;
    }
    protectionItem->setChecked(true);
    setSheetReadOnly(true);
    sheetProtected = true;
}

// Hiding the sheet takes away exactly its column; the status bar keeps the
// whole width of the window.
void TForm1::toggleSheetVisible() {
    setControlVisible(sheet, sheet->isHidden());
    sheetVisibleItem->setChecked(!sheetVisibleItem->isChecked());
    const bool shown = !sheet->isHidden();
    const int width = shown ? widthWithSheet : widthWithoutSheet;
    centralWidget()->setFixedWidth(width);
    statusLine->resize(width, statusLine->height());
    layout()->activate();
    protectionItem->setEnabled(shown);
}

void TForm1::chooseDisplayFont() {
    const std::optional<QFont> chosen = dialogs().chooseFont(displayFontChoice);
    if (!chosen) {
        return;
    }
    displayFontChoice = withinDisplaySizes(*chosen);
    // The whole font is copied: nothing of the window font (its italic face)
    // may show through what the dialog left unset.
    displayFontChoice.setResolveMask(QFont::AllPropertiesResolved);
    display->setFont(displayFontChoice);
}
