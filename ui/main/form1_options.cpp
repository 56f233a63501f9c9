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

// The display is not refreshed: the number shown keeps its formatting until
// the next action that refreshes it.
void chooseDecimals(zyg::calculette& calc, QAction* item, int option) {
    calc.setDecimals(option);
    item->setChecked(true);
}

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

void TForm1::N01Click(QObject*) {
    chooseDecimals(*calc, N01, 0);
}

void TForm1::N11Click(QObject*) {
    chooseDecimals(*calc, N11, 1);
}

void TForm1::N21Click(QObject*) {
    chooseDecimals(*calc, N21, 2);
}

void TForm1::N31Click(QObject*) {
    chooseDecimals(*calc, N31, 3);
}

void TForm1::N41Click(QObject*) {
    chooseDecimals(*calc, N41, 4);
}

void TForm1::Boitedinformation1Click(QObject*) {
    calc->messagesOn = !calc->messagesOn;
    Boitedinformation1->setChecked(!Boitedinformation1->isChecked());
}

// Decided by the sheet's read-only state at this moment, which the keyboard
// may have changed since the last use of the item.
void TForm1::Feuilleprotge1Click(QObject*) {
    if (Memo1->isReadOnly()) {
        if (dialogs().showBox(zyg::BoxKind::Warning, protectionWarning) == zyg::BoxAnswer::Ok) {
            Feuilleprotge1->setChecked(!Feuilleprotge1->isChecked());
            setSheetReadOnly(false);
            sheetProtected = false;
        }
        return;
    }
    Feuilleprotge1->setChecked(true);
    setSheetReadOnly(true);
    sheetProtected = true;
}

// Hiding the sheet takes away exactly its column; the status bar keeps the
// whole width of the window.
void TForm1::feuilledecalculesvisible1Click(QObject*) {
    setControlVisible(Memo1, Memo1->isHidden());
    feuilledecalculesvisible1->setChecked(!feuilledecalculesvisible1->isChecked());
    const bool shown = !Memo1->isHidden();
    const int width = shown ? widthWithSheet : widthWithoutSheet;
    centralWidget()->setFixedWidth(width);
    StatusBar1->resize(width, StatusBar1->height());
    layout()->activate();
    Feuilleprotge1->setEnabled(shown);
}

void TForm1::lettreClick(QObject*) {
    const std::optional<QFont> chosen = dialogs().chooseFont(FontDialog1);
    if (!chosen) {
        return;
    }
    FontDialog1 = withinDisplaySizes(*chosen);
    // The whole font is copied: nothing of the window font (its italic face)
    // may show through what the dialog left unset.
    FontDialog1.setResolveMask(QFont::AllPropertiesResolved);
    edit1->setFont(FontDialog1);
}
