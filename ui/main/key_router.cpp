// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard input: the routing that brings each key to its handler.
#include "ui/main/key_router.h"

#include "engine/calculator.h"
#include "ui/main/keypad.h"
#include "ui/main/sheet_panel.h"
#include "ui/sheet/sheet_view.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QPushButton>
#include <utility>

namespace zyg {

namespace {

// The typed character of a key event as one character of the program's
// single-byte character set, or 0 when the key types none. With Alt or Ctrl
// held a key types no printable character (Ctrl with a letter types its
// control character).
char typedCharacter(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.size() != 1 || text.at(0).unicode() > 0xFF) {
        return '\0';
    }
    const char16_t code = text.at(0).unicode();
    const bool withAltOrCtrl = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (code >= 0x20 && withAltOrCtrl) {
        return '\0';
    }
    return static_cast<char>(code);
}

bool isAltHeld(const QKeyEvent* event) {
    return (event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier);
}

bool isTabKey(const QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    return tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool isArrowKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// The letter after "&" in a caption, in lower case, or a null character.
QChar acceleratorOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (caption.at(i + 1) != u'&') {
                return caption.at(i + 1).toLower();
            }
            ++i; // "&&" shows one "&"
        }
    }
    return {};
}

// The letter an accelerator is looked up by: the typed character, or with
// Alt held (when the key types nothing) the letter of the key itself.
QChar acceleratorLetter(const QKeyEvent* event) {
    if (isAltHeld(event)) {
        const int key = event->key();
        if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
            return QChar(key).toLower();
        }
        return {};
    }
    const auto typed = static_cast<unsigned char>(typedCharacter(event));
    if (typed < 0x20) {
        return {};
    }
    return QChar::fromLatin1(static_cast<char>(typed)).toLower();
}

// The keys that the option "Habitudes d'aujourd'hui" gives the meaning they
// have in other programs.
enum class HabitKey { None, Equals, Delete, Clear };

HabitKey habitKeyOf(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return HabitKey::None;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return HabitKey::Equals;
    case Qt::Key_Backspace:
        return HabitKey::Delete;
    case Qt::Key_Escape:
        return HabitKey::Clear;
    default:
        return HabitKey::None;
    }
}

} // namespace

// The toolkit would give every "&" caption an Alt shortcut of its own that
// also moves the focus; accelerators are clicked by the routing instead. The
// underlined letter stays shown.
KeyRouter::KeyRouter(QMainWindow& window, const Keypad& keypad, SheetPanel& sheet,
                     const QAction& copyItem, Guard guard, Handlers handlers)
    : QObject(&window), window_(window), keypad_(keypad), sheet_(sheet), copyItem_(copyItem),
      guard_(std::move(guard)), handlers_(std::move(handlers)) {
    window.installEventFilter(this);
    for (QPushButton* button : window.centralWidget()->findChildren<QPushButton*>()) {
        button->setShortcut(QKeySequence());
        button->installEventFilter(this);
    }
    sheet.view().installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return routeKeyEvent(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride:
        return routeShortcutOverride(watched, static_cast<QKeyEvent*>(event));
    case QEvent::WindowActivate:
        if (watched == &window_) {
            windowActivated();
        }
        return false;
    default:
        return false;
    }
}

bool KeyRouter::clickAccelerator(const QKeyEvent* event) {
    const QChar letter = acceleratorLetter(event);
    if (letter.isNull()) {
        return false;
    }
    for (QPushButton* button : window_.centralWidget()->findChildren<QPushButton*>()) {
        if (acceleratorOf(button->text()) == letter && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool KeyRouter::isCalculatorKey(const QKeyEvent* event) const {
    return isCalculatorCharacter(typedCharacter(event)) || habitKeyOf(event) != HabitKey::None;
}

bool KeyRouter::enterHabitKey(const QKeyEvent* event) {
    switch (habitKeyOf(event)) {
    case HabitKey::Equals:
        guard_([&] { handlers_.keyPress('='); });
        return true;
    case HabitKey::Delete:
        guard_([&] { handlers_.keyDown(Qt::Key_Delete); });
        return true;
    case HabitKey::Clear:
        // As a click: nothing while "C" is disabled.
        guard_([&] { keypad_.button(Key::ClearEntry)->click(); });
        return true;
    case HabitKey::None:
        break;
    }
    return false;
}

void KeyRouter::enterCalculatorKey(const QKeyEvent* event) {
    if (todaysHabits_ && enterHabitKey(event)) {
        return;
    }
    guard_([&] { handlers_.keyDown(event->key()); });
    const char key = typedCharacter(event);
    if (key != '\0') {
        guard_([&] { handlers_.keyPress(key); });
    }
}

// True when the key is used up: a sheet that has just become read-only takes
// no character. With the option on, a read-only sheet passes the calculator
// keys on, and the key that hands the keyboard back is entered too.
bool KeyRouter::routeSheetKey(const QKeyEvent* event) {
    if (todaysHabits_ && sheet_.view().isReadOnly() && isCalculatorKey(event)) {
        enterCalculatorKey(event);
        return true;
    }
    const char key = typedCharacter(event);
    if (key == '\0') {
        return false;
    }
    bool usedUp = false;
    guard_([&] { usedUp = sheet_.handBack(key); });
    if (usedUp && todaysHabits_) {
        enterCalculatorKey(event);
    }
    return usedUp;
}

bool KeyRouter::routeKeyEvent(QObject* watched, QKeyEvent* event) {
    QWidget* focus = window_.focusWidget();
    const bool focusOnWindow = focus == nullptr || focus == &window_;
    // A key is routed once, at the control that holds the focus; what that
    // control leaves goes on to its parents, which must not route it again.
    if (watched == &window_ ? !focusOnWindow : watched != focus) {
        return false;
    }
    const bool onButton = qobject_cast<QPushButton*>(watched) != nullptr;
    if (isTabKey(event) || (onButton && isArrowKey(event))) {
        return false; // the toolkit moves the focus
    }
    if ((onButton || focusOnWindow || isAltHeld(event)) && clickAccelerator(event)) {
        return true;
    }
    if (watched == &sheet_.view()) {
        return routeSheetKey(event);
    }
    if (!focusOnWindow && !keypad_.passesKeysOn(watched)) {
        // "C", "zero", STO, F, D and M have no key handler
        if (!todaysHabits_ || !isCalculatorKey(event)) {
            return false;
        }
    }
    const bool habitKey = todaysHabits_ && habitKeyOf(event) != HabitKey::None;
    enterCalculatorKey(event);
    return habitKey;
}

// The sheet would take some menu shortcuts for itself (Ctrl+A, Ctrl+V);
// the menu items have them wherever the focus is. Only the copy key stays
// the sheet's while lines are selected on it, so that it copies them: a
// read-only text area claims no key before the shortcuts, it is claimed here.
bool KeyRouter::routeShortcutOverride(QObject* watched, QKeyEvent* event) {
    const SheetView& sheet = sheet_.view();
    if (watched != &sheet) {
        return false;
    }
    const QKeySequence pressed(event->keyCombination());
    if (pressed == copyItem_.shortcut() && sheet.textCursor().hasSelection()) {
        event->accept();
        return true;
    }
    for (const QAction* item : window_.findChildren<QAction*>()) {
        if (item->shortcuts().contains(pressed)) {
            event->ignore();
            return true;
        }
    }
    return false;
}

void KeyRouter::windowActivated() {
    QWidget* focus = window_.focusWidget();
    if (focus != nullptr && focus != &window_) {
        return;
    }
    for (QWidget* control = window_.nextInFocusChain(); control != &window_;
         control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() &&
            control->isEnabled()) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void setControlVisible(QWidget& window, QWidget* control, bool visible) {
    if (!visible) {
        QWidget* focus = window.focusWidget();
        if (focus != nullptr && focus != &window &&
            (focus == control || control->isAncestorOf(focus))) {
            window.setFocus();
        }
    }
    control->setVisible(visible);
}

} // namespace zyg
