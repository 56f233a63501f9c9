// Keyboard input: the key-down and key-press handlers of the window, of the
// keys that pass keys on, and of the sheet, and the routing that brings each
// key to them.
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

// The typed character of a key event as one Windows-1252 character, or 0.
char typedCharacter(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.size() != 1 || text.at(0).unicode() > 0xFF) {
        return '\0';
    }
    return static_cast<char>(text.at(0).unicode());
}

} // namespace

void TForm1::FormKeyDown(QObject*, int&, Qt::KeyboardModifiers) {}

void TForm1::FormKeyPress(QObject*, char&) {}

void TForm1::Memo1KeyPress(QObject*, char&) {}

bool TForm1::passesKeysOn(const QObject* control) const {
    const QObject* keys[] = {Button1,  Button2,  Button3,  Button4,  Button5,  Button6,
                             Button7,  Button8,  Button9,  Button10, Button11, Button12,
                             Button13, Button16, Button17, Button18, Button19, Button20,
                             Button21, Button22, Button23, Button24, Button25};
    return std::find(std::begin(keys), std::end(keys), control) != std::end(keys);
}

// The window and these keys pass keys on to FormKeyDown and FormKeyPress;
// "C", "zero", STO, F, D and M have no key handler.
bool TForm1::routeKeyEvent(QObject* watched, QKeyEvent* event) {
    const bool toWindow = watched == this && (focusWidget() == nullptr || focusWidget() == this);
    const bool toKey = passesKeysOn(watched);
    if (watched == Memo1) {
        char key = typedCharacter(event);
        if (key != '\0') {
            guarded([&] { Memo1KeyPress(watched, key); });
            return key == '\0';
        }
        return false;
    }
    if (!toWindow && !toKey) {
        return false;
    }
    int code = event->key();
    guarded([&] { FormKeyDown(watched, code, event->modifiers()); });
    char key = typedCharacter(event);
    if (key != '\0') {
        guarded([&] { FormKeyPress(watched, key); });
    }
    return false;
}

// The sheet would take some menu shortcuts for itself (Ctrl+A, Ctrl+V);
// the menu items have them wherever the focus is.
bool TForm1::routeShortcutOverride(QObject* watched, QKeyEvent* event) {
    if (watched != Memo1) {
        return false;
    }
    const QKeySequence pressed(event->keyCombination());
    for (QAction* item : findChildren<QAction*>()) {
        if (!item->shortcut().isEmpty() && item->shortcut() == pressed) {
            event->ignore();
            return true;
        }
    }
    return false;
}
