// SPDX-License-Identifier: GPL-3.0-or-later
// Copying the display and pasting a number: two items of the "Vers..." menu.
#pragma once

class QLabel;

namespace zyg {

class Calculator;
class SheetPanel;

class ClipboardCommands {
public:
    ClipboardCommands(const QLabel& display, SheetPanel& sheet, Calculator& calculator)
        : display_(display), sheet_(sheet), calculator_(calculator) {}

    void copyDisplay();
    void pasteNumber();

private:
    const QLabel& display_;
    SheetPanel& sheet_;
    Calculator& calculator_;
};

} // namespace zyg
