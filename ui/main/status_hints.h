// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's single text, and every hint the window's controls show in
// it while the pointer moves over them. The memory keys' texts come from the
// calculator core, which knows what a memory holds; the menu items' help texts
// stand in the menu's table beside the items.
#pragma once

#include "ui/main/keypad.h"

#include <QString>
#include <string>

class QStatusBar;

namespace zyg {

class StatusHints {
public:
    explicit StatusHints(QStatusBar& bar) : bar_(bar) {}

    QString text() const;
    void setText(const QString& text);

    void showWindowHint();
    void showSheetHint();
    // Shown when the Virgule menu opens, and before the item of a decimals
    // shortcut.
    void showDecimalsHint();
    // The hint of a key with a text of the window's own (not Memory).
    void showKeyHint(KeyHint hint);
    // A status text told by the calculator core: the memory keys'.
    void showCoreText(const std::string& text);
    // A text of the calculator core shown for a few seconds only.
    void showForAWhile(const std::string& text);
    // The help of the menu item under the pointer. Items without one leave
    // the status text as it is, as every other control without a status text
    // does.
    void showMenuHelp(const QString& help);

private:
    QStatusBar& bar_;
};

} // namespace zyg
