// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet beside the keypad, and its protection: a protected
// sheet is read-only; an unprotected one takes typing, until a calculator key
// typed on it hands the keyboard back to the calculator. Double-clicking
// erases it, and the erased lines can be put back.
#pragma once

class QAction;
class QWidget;

namespace zyg {

class Dialogs;
class SheetView;

class SheetPanel {
public:
    // window: takes the focus when the sheet hands the keyboard back.
    SheetPanel(SheetView& view, QWidget& window);

    SheetView& view() const { return view_; }

    // The sheet's read-only state; a read-only sheet keeps the caret keys.
    void setReadOnly(bool readOnly);
    // Every character that reaches the calculator puts the read-only state
    // back to the protection option: that is what makes an unprotected sheet
    // editable again after handBack made it read-only.
    void followProtection();
    // A character typed on the sheet. A calculator key typed into the
    // editable sheet gives the keyboard back to the calculator: the sheet
    // becomes read-only (so the key is not inserted) and the window takes the
    // focus. True when the sheet has just become read-only, so that the key
    // is used up.
    bool handBack(char key);

    // Decided by the sheet's read-only state at this moment, which the
    // keyboard may have changed since the last use of the item.
    void toggleProtection(Dialogs& dialogs, QAction& item);

    void erase();
    void putBack();

private:
    SheetView& view_;
    QWidget& window_;
    bool protected_ = true;
};

} // namespace zyg
