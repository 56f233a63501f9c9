// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/options_menus.h"

#include "engine/calculator.h"
#include "ui/common/dialogs.h"
#include "ui/common/fonts.h"
#include "ui/main/key_router.h"
#include "ui/main/main_menu.h"
#include "ui/main/main_window_sizes.h"
#include "ui/main/sheet_panel.h"
#include "ui/sheet/sheet_view.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>
#include <algorithm>

namespace zyg {

namespace {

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

OptionsMenus::OptionsMenus(QMainWindow& window, MainMenu& menu, SheetPanel& sheet,
                           Calculator& calculator, Dialogs& dialogs, QLabel& display,
                           QStatusBar& statusLine)
    : window_(window), menu_(menu), sheet_(sheet), calculator_(calculator), dialogs_(dialogs),
      display_(display), statusLine_(statusLine),
      displayFontChoice_(namedFont(Face::MsSansSerif, 11)) {}

void OptionsMenus::bind() {
    const MenuCommand decimals[] = {MenuCommand::Decimals0, MenuCommand::Decimals1,
                                    MenuCommand::Decimals2, MenuCommand::Decimals3,
                                    MenuCommand::Decimals4};
    for (int option = 0; option < 5; ++option) {
        QAction* item = menu_.item(decimals[option]);
        menu_.setHandler(decimals[option], [this, item, option] { chooseDecimals(item, option); });
    }
    menu_.setHandler(MenuCommand::Boxes, [this] { toggleInformationBoxes(); });
    menu_.setHandler(MenuCommand::Protection, [this] {
        sheet_.toggleProtection(dialogs_, *menu_.item(MenuCommand::Protection));
    });
    menu_.setHandler(MenuCommand::SheetVisible, [this] { toggleSheetVisible(); });
    menu_.setHandler(MenuCommand::Font, [this] { chooseDisplayFont(); });
}

// The display is not refreshed: the number shown keeps its formatting until
// the next action that refreshes it.
void OptionsMenus::chooseDecimals(QAction* item, int option) {
    calculator_.chooseDecimals(option);
    item->setChecked(true);
}

void OptionsMenus::toggleInformationBoxes() {
    calculator_.toggleInformationBoxes();
    QAction* item = menu_.item(MenuCommand::Boxes);
    item->setChecked(!item->isChecked());
}

// Hiding the sheet takes away exactly its column; the status bar keeps the
// whole width of the window.
void OptionsMenus::toggleSheetVisible() {
    SheetView& sheet = sheet_.view();
    setControlVisible(window_, &sheet, sheet.isHidden());
    QAction* item = menu_.item(MenuCommand::SheetVisible);
    item->setChecked(!item->isChecked());
    const bool shown = !sheet.isHidden();
    const int width = shown ? clientWidthWithSheet : clientWidthWithoutSheet;
    window_.centralWidget()->setFixedWidth(width);
    statusLine_.resize(width, statusLine_.height());
    window_.layout()->activate();
    menu_.item(MenuCommand::Protection)->setEnabled(shown);
}

void OptionsMenus::chooseDisplayFont() {
    const std::optional<QFont> chosen = dialogs_.chooseFont(displayFontChoice_);
    if (!chosen) {
        return;
    }
    displayFontChoice_ = withinDisplaySizes(*chosen);
    // The whole font is copied: nothing of the window font (its italic face)
    // may show through what the dialog left unset.
    displayFontChoice_.setResolveMask(QFont::AllPropertiesResolved);
    display_.setFont(displayFontChoice_);
}

} // namespace zyg
