// SPDX-License-Identifier: GPL-3.0-or-later
// The TVA menu: the tax added to or removed from the number shown, and the
// rate, one of the menu's or another asked for in a dialog.
#pragma once

#include "engine/vat_rate.h"

#include <functional>

namespace zyg {

class Calculator;
class Dialogs;
class MainMenu;

class VatMenu {
public:
    // rateChosen runs once the user has changed the rate from the menu.
    VatMenu(MainMenu& menu, Calculator& calculator, Dialogs& dialogs,
            std::function<void()> rateChosen);

    // Gives the menu's items their handlers.
    void bind();

    // The rate in force, checked in the menu: its own item, or "Autre
    // taux..." for a rate the menu does not list.
    void setRate(VatRate rate);

private:
    void chooseRate(VatRate rate);
    void askOtherRate();
    void showRate();

    MainMenu& menu_;
    Calculator& calculator_;
    Dialogs& dialogs_;
    std::function<void()> rateChosen_;
};

} // namespace zyg
