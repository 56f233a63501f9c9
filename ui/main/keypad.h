// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad in one table: each key of the main window with its layout name,
// caption, role in the calculator, place, font, Tag, words for a screen
// reader, and whether keys typed on it reach the calculator. The table drives
// the creation of the keys, their binding, the tab order, the key routing,
// the drawing view, the accessibility descriptions and the layout test.
#pragma once

#include "engine/calculator.h"

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <cstddef>

class QPushButton;
class QWidget;

namespace zyg {

enum class KeyFont {
    Window,
    Sans19,
    SansBold19,
    Italic13,
    ItalicBold13,
    ItalicBold15,
    ItalicBold16,
    ItalicBold19
};

// The status text a key shows while the pointer moves over it.
enum class KeyHint { None, ClearEntry, Reset, Euro, Franc, Memory };

struct KeypadKey {
    const char* name;    // the layout name, which is the key's object name
    const char* caption; // "&" marks the accelerator letter, the key's letter on the keyboard
    Key key;
    QRect geometry;
    KeyFont font;
    int tag;
    const char* accessibleName;
    const char* accessibleDescription;
    // Typed keys reach the calculator while the key holds the focus; "C",
    // "zero", STO, F, D and M take none.
    bool passesKeysOn;
    KeyHint hint;
};

inline constexpr std::size_t keyCount = 29;

// In tab order; the sheet comes between the last key with keys and STO.
extern const std::array<KeypadKey, keyCount> keypadKeys;

QFont fontOf(KeyFont font);

// The caption as the key shows it: its "&" marks taken out, "&&" showing one "&".
QString shownCaption(const KeypadKey& key);
// The key whose shown caption is this text, in the case shown, or null.
const KeypadKey* keyCaptioned(const QString& caption);

// The buttons of the table, made on the window's client area in the table's
// order. A click on any of them is told by the one signal keyClicked.
class Keypad : public QObject {
    Q_OBJECT

public:
    explicit Keypad(QWidget* client);

    // The button of a key.
    QPushButton* button(Key key) const;
    // The buttons in the table's order.
    const std::array<QPushButton*, keyCount>& buttons() const { return buttons_; }
    // The row of the table that made this control, or null.
    const KeypadKey* keyOf(const QObject* control) const;
    bool passesKeysOn(const QObject* control) const;

signals:
    void keyClicked(const zyg::KeypadKey& key);

private:
    std::array<QPushButton*, keyCount> buttons_{};
};

} // namespace zyg
