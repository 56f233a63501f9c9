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

struct RateItem {
    MenuCommand command;
    VatRate rate;
};

const std::array<RateItem, 4> rateItems = {{{MenuCommand::VatRate20, VatRate(2000)},
                                            {MenuCommand::VatRate10, VatRate(1000)},
                                            {MenuCommand::VatRate5_5, VatRate(550)},
                                            {MenuCommand::VatRate2_1, VatRate(210)}}};

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

VatMenu::VatMenu(MainMenu& menu, Calculator& calculator, Dialogs& dialogs,
                 std::function<void()> rateChosen)
    : menu_(menu), calculator_(calculator), dialogs_(dialogs), rateChosen_(std::move(rateChosen)) {}

void VatMenu::bind() {
    menu_.setHandler(MenuCommand::VatAdd, [this] { calculator_.applyVat(VatWay::Add); });
    menu_.setHandler(MenuCommand::VatRemove, [this] { calculator_.applyVat(VatWay::Remove); });
    for (const RateItem& item : rateItems) {
        const VatRate rate = item.rate;
        menu_.setHandler(item.command, [this, rate] { chooseRate(rate); });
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

// A text that is no rate is refused by the calculator's box; the check mark
// goes back to the rate in force, as after a cancel.
void VatMenu::askOtherRate() {
    const QString shown = QString::fromStdString(calculator_.vatRate().text());
    if (const std::optional<QString> text = dialogs_.askVatRate(shown)) {
        if (calculator_.chooseVatRate(utf8(*text))) {
            rateChosen_();
        }
    }
    showRate();
}

void VatMenu::showRate() {
    MenuCommand checked = MenuCommand::VatRateOther;
    for (const RateItem& item : rateItems) {
        if (item.rate == calculator_.vatRate()) {
            checked = item.command;
        }
    }
    menu_.item(checked)->setChecked(true);
}

} // namespace zyg
