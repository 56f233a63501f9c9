// Keyboard input: the key-down and key-press handlers of the window, of the
// keys that pass keys on, and of the sheet, and the routing that brings each
// key to them.
//
// Each key goes through these steps, in this order:
//   1. menu shortcuts, wherever the focus is (the toolkit's shortcut map; the
//      sheet is kept from claiming them in routeShortcutOverride);
//   2. Tab and Shift+Tab, and the arrow keys on a button, move the focus;
//   3. an accelerator letter clicks its button: typed on a button or on the
//      window itself, or with Alt wherever the focus is;
//   4. the handlers of the control that holds the focus: keyDown and
//      keyPress for the window and the keys that pass keys on,
//      sheetKeyPress for the sheet, nothing for "C", "zero", STO, F, D and M.
// The toolkit's own mnemonics are cleared from the buttons, so that steps 3
// and 4 decide alone; no button is a default button, so Enter clicks nothing,
// and the space bar clicks the focused button when it is released.
#include "form1.h"
#include "sheet_view.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <algorithm>
#include <iterator>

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

} // namespace

// The toolkit would give every "&" caption an Alt shortcut of its own that
// also moves the focus; accelerators are clicked by the routing instead. The
// underlined letter stays shown.
void TForm1::setUpKeyboard() {
    for (QPushButton* button : centralWidget()->findChildren<QPushButton*>()) {
        button->setShortcut(QKeySequence());
    }
    sheet->setTabChangesFocus(true);
    setSheetReadOnly(sheet->isReadOnly());
}

void TForm1::setSheetReadOnly(bool readOnly) {
    sheet->setReadOnly(readOnly);
    if (readOnly) {
        sheet->setTextInteractionFlags(sheet->textInteractionFlags() |
                                       Qt::TextSelectableByKeyboard);
    }
}

void TForm1::keyDown(int key) {
    switch (key) {
    case Qt::Key_Delete:
        calc->pressEditKey(zyg::EditKey::Delete);
        break;
    case Qt::Key_Insert:
        calc->pressEditKey(zyg::EditKey::Insert);
        break;
    case Qt::Key_End:
        calc->pressEditKey(zyg::EditKey::End);
        break;
    default:
        break;
    }
}

// Every character that reaches the calculator puts the sheet's read-only
// state back to the protection option: that is what makes an unprotected
// sheet editable again after sheetKeyPress made it read-only.
void TForm1::keyPress(char key) {
    setSheetReadOnly(sheetProtected);
    calc->typeCharacter(key);
}

// A calculator key typed into the editable sheet gives the keyboard back to
// the calculator: the sheet becomes read-only (so the key is not inserted)
// and the window itself takes the focus. The next key that reaches
// keyPress makes an unprotected sheet editable again.
void TForm1::sheetKeyPress(char key) {
    if (sheet->isReadOnly()) {
        return;
    }
    if (zyg::isCalculatorCharacter(key)) {
        setSheetReadOnly(true);
        setFocus();
    }
}

bool TForm1::passesKeysOn(const QObject* control) const {
    return std::any_of(zyg::keypad.begin(), zyg::keypad.end(), [&](const zyg::KeypadKey& key) {
        return key.passesKeysOn && this->*key.button == control;
    });
}

bool TForm1::clickAccelerator(const QKeyEvent* event) {
    const QChar letter = acceleratorLetter(event);
    if (letter.isNull()) {
        return false;
    }
    for (QPushButton* button : centralWidget()->findChildren<QPushButton*>()) {
        if (acceleratorOf(button->text()) == letter && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

// True when the key is used up: a sheet that has just become read-only takes
// no character.
bool TForm1::routeSheetKey(const QKeyEvent* event) {
    const char key = typedCharacter(event);
    if (key == '\0') {
        return false;
    }
    const bool wasEditable = !sheet->isReadOnly();
    guarded([&] { sheetKeyPress(key); });
    return wasEditable && sheet->isReadOnly();
}

bool TForm1::routeKeyEvent(QObject* watched, QKeyEvent* event) {
    QWidget* focus = focusWidget();
    const bool focusOnWindow = focus == nullptr || focus == this;
    // A key is routed once, at the control that holds the focus; what that
    // control leaves goes on to its parents, which must not route it again.
    if (watched == this ? !focusOnWindow : watched != focus) {
        return false;
    }
    const bool onButton = qobject_cast<QPushButton*>(watched) != nullptr;
    if (isTabKey(event) || (onButton && isArrowKey(event))) {
        return false; // the toolkit moves the focus
    }
    if ((onButton || focusOnWindow || isAltHeld(event)) && clickAccelerator(event)) {
        return true;
    }
    if (watched == sheet) {
        return routeSheetKey(event);
    }
    if (!focusOnWindow && !passesKeysOn(watched)) {
        return false; // "C", "zero", STO, F, D and M have no key handler
    }
    guarded([&] { keyDown(event->key()); });
    const char key = typedCharacter(event);
    if (key != '\0') {
        guarded([&] { keyPress(key); });
    }
    return false;
}

// The sheet would take some menu shortcuts for itself (Ctrl+A, Ctrl+V);
// the menu items have them wherever the focus is. Only the copy key stays
// the sheet's while lines are selected on it, so that it copies them: a
// read-only text area claims no key before the shortcuts, it is claimed here.
bool TForm1::routeShortcutOverride(QObject* watched, QKeyEvent* event) {
    if (watched != sheet) {
        return false;
    }
    const QKeySequence pressed(event->keyCombination());
    if (pressed == copyItem->shortcut() && sheet->textCursor().hasSelection()) {
        event->accept();
        return true;
    }
    for (QAction* item : findChildren<QAction*>()) {
        if (!item->shortcut().isEmpty() && item->shortcut() == pressed) {
            event->ignore();
            return true;
        }
    }
    return false;
}

void TForm1::windowActivated() {
    QWidget* focus = focusWidget();
    if (focus != nullptr && focus != this) {
        return;
    }
    for (QWidget* control = nextInFocusChain(); control != this;
         control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() &&
            control->isEnabled()) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void TForm1::setControlVisible(QWidget* control, bool visible) {
    if (!visible) {
        QWidget* focus = focusWidget();
        if (focus != nullptr && focus != this &&
            (focus == control || control->isAncestorOf(focus))) {
            setFocus();
        }
    }
    control->setVisible(visible);
}
