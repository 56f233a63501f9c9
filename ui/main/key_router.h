// SPDX-License-Identifier: GPL-3.0-or-later
// Brings every key typed in the main window to the handler it is meant for.
// Each key goes through these steps, in this order:
//   1. menu shortcuts, wherever the focus is (the toolkit's shortcut map; the
//      sheet is kept from claiming them in routeShortcutOverride);
//   2. Tab and Shift+Tab, and the arrow keys on a button, move the focus;
//   3. an accelerator letter clicks its button: typed on a button or on the
//      window itself, or with Alt wherever the focus is;
//   4. the handlers of the control that holds the focus: keyDown and
//      keyPress for the window and the keys that pass keys on, the sheet's
//      hand-back for the sheet, nothing for "C", "zero", STO, F, D and M.
// With the option "Habitudes d'aujourd'hui", step 4 changes: Return and
// keypad Enter type "=", Backspace is Delete and Escape clicks "C"; those keys
// and the calculator's characters reach the calculator from "C", "zero", STO,
// F, D and M and from a protected sheet too, and the calculator key with which
// an unprotected sheet hands the keyboard back is entered as well.
// The toolkit's own mnemonics are cleared from the buttons, so that steps 3
// and 4 decide alone; no button is a default button, so Enter clicks nothing,
// and the space bar clicks the focused button when it is released.
#pragma once

#include "ui/main/guard.h"

#include <QObject>
#include <functional>

class QAction;
class QKeyEvent;
class QMainWindow;
class QWidget;

namespace zyg {

class Keypad;
class SheetPanel;

class KeyRouter : public QObject {
    Q_OBJECT

public:
    struct Handlers {
        // key: the key's code (Qt::Key); the modifiers are not looked at.
        std::function<void(int key)> keyDown;
        // key: the typed character, in the calculator's code page.
        std::function<void(char key)> keyPress;
    };

    // copyItem: the copy key stays the sheet's while lines are selected on it.
    KeyRouter(QMainWindow& window, const Keypad& keypad, SheetPanel& sheet, const QAction& copyItem,
              Guard guard, Handlers handlers);

    void setTodaysHabits(bool on) { todaysHabits_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool routeKeyEvent(QObject* watched, QKeyEvent* event);
    bool routeShortcutOverride(QObject* watched, QKeyEvent* event);
    bool clickAccelerator(const QKeyEvent* event);
    bool routeSheetKey(const QKeyEvent* event);
    // The key goes to the calculator's handlers.
    void enterCalculatorKey(const QKeyEvent* event);
    // Return, Enter, Backspace or Escape with the option on: true when the
    // key was one of them and has been entered.
    bool enterHabitKey(const QKeyEvent* event);
    // A key that the option brings to the calculator wherever the focus is.
    bool isCalculatorKey(const QKeyEvent* event) const;
    // The window is activated: with the focus on the window itself, the first
    // control in tab order that can take it receives it.
    void windowActivated();

    QMainWindow& window_;
    const Keypad& keypad_;
    SheetPanel& sheet_;
    const QAction& copyItem_;
    Guard guard_;
    Handlers handlers_;
    bool todaysHabits_ = false;
};

// Shows or hides a control of the window; hiding the control that holds the
// focus gives the focus to the window itself.
void setControlVisible(QWidget& window, QWidget* control, bool visible);

} // namespace zyg
