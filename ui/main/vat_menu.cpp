// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/vat_menu.h"

#include "engine/calculator.h"
#include "ui/common/dialogs.h"
#include "ui/main/main_menu.h"

#include <QAction>
#include <array>
#include <utility>

namespace zyg {

namespace {

constexpr std::array<MenuCommand, 4> rateItems = {MenuCommand::VatRate20, MenuCommand::VatRate10,
                                                  MenuCommand::VatRate5_5, MenuCommand::VatRate2_1};

// The rate an item names: its caption, "5,5 %", without " %".
VatRate rateOf(MenuCommand item) {
    return VatRate::read(MainMenu::caption(item).chopped(2).toStdString()).value();
}

} // namespace

VatMenu::VatMenu(MainMenu& menu, Calculator& calculator, Dialogs& dialogs,
                 std::function<void()> rateChosen)
    : menu_(menu), calculator_(calculator), dialogs_(dialogs), rateChosen_(std::move(rateChosen)) {}

void VatMenu::bind() {
    menu_.setHandler(MenuCommand::VatAdd, [this] { calculator_.applyVat(VatWay::Add); });
    menu_.setHandler(MenuCommand::VatRemove, [this] { calculator_.applyVat(VatWay::Remove); });
    for (const MenuCommand item : rateItems) {
        const VatRate rate = rateOf(item);
        menu_.setHandler(item, [this, rate] { chooseRate(rate); });
    }
    menu_.setHandler(MenuCommand::VatRateOther, [this] { askOtherRate(); });
}

void VatMenu::setRate(VatRate rate) {
    calculator_.setVatRate(rate);
    showRate();
}

void VatMenu::chooseRate(VatRate rate) {
    setRate(rate);
    rateChosen_();
}

// The text goes to the calculator in UTF-8, as toStdString gives it. A text
// that is no rate is refused by the calculator's box; the check mark
// goes back to the rate in force, as after a cancel.
void VatMenu::askOtherRate() {
    const QString shown = QString::fromStdString(calculator_.vatRate().text());
    if (const std::optional<QString> text = dialogs_.askVatRate(shown)) {
        if (calculator_.chooseVatRate(text->toStdString())) {
            rateChosen_();
        }
    }
    showRate();
}

void VatMenu::showRate() {
    MenuCommand checked = MenuCommand::VatRateOther;
    for (const MenuCommand item : rateItems) {
        if (rateOf(item) == calculator_.vatRate()) {
            checked = item;
        }
    }
    menu_.item(checked)->setChecked(true);
}

} // namespace zyg
