// SPDX-License-Identifier: GPL-3.0-or-later
// The Virgule menu (number of decimals) and the Options menu: information
// boxes, sheet protection, the sheet's column and the display's font.
#pragma once

#include <QFont>

class QAction;
class QLabel;
class QMainWindow;
class QStatusBar;

namespace zyg {

class Calculator;
class Dialogs;
class MainMenu;
class SheetPanel;

class OptionsMenus {
public:
    OptionsMenus(QMainWindow& window, MainMenu& menu, SheetPanel& sheet, Calculator& calculator,
                 Dialogs& dialogs, QLabel& display, QStatusBar& statusLine);

    // Gives the items of both menus their handlers.
    void bind();

    // The font the font dialog opens on.
    const QFont& displayFontChoice() const { return displayFontChoice_; }

private:
    void chooseDecimals(QAction* item, int option);
    void toggleInformationBoxes();
    void toggleSheetVisible();
    void chooseDisplayFont();

    QMainWindow& window_;
    MainMenu& menu_;
    SheetPanel& sheet_;
    Calculator& calculator_;
    Dialogs& dialogs_;
    QLabel& display_;
    QStatusBar& statusLine_;
    QFont displayFontChoice_;
};

} // namespace zyg
