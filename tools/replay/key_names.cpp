// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/key_names.h"

#include <QStringList>
#include <utility>

namespace zyg {

namespace {

// text is what the key event types, and it is empty for keys that type nothing.
struct KeyEntry {
    const char* name;
    Qt::Key key;
    const char* text;
};

// Names are matched exactly and with case, before the F-key and single-character rules.
const KeyEntry namedKeys[] = {
    {"Delete", Qt::Key_Delete, ""},
    {"Insert", Qt::Key_Insert, ""},
    {"End", Qt::Key_End, ""},
    {"Home", Qt::Key_Home, ""},
    {"Tab", Qt::Key_Tab, "\t"},
    {"Backtab", Qt::Key_Backtab, ""},
    {"Space", Qt::Key_Space, " "},
    {"Return", Qt::Key_Return, "\r"},
    {"Enter", Qt::Key_Enter, "\r"},
    {"Escape", Qt::Key_Escape, "\x1b"},
    {"Backspace", Qt::Key_Backspace, "\b"},
    {"Left", Qt::Key_Left, ""},
    {"Right", Qt::Key_Right, ""},
    {"Up", Qt::Key_Up, ""},
    {"Down", Qt::Key_Down, ""},
    {"PageUp", Qt::Key_PageUp, ""},
    {"PageDown", Qt::Key_PageDown, ""},
};

std::optional<std::pair<Qt::Key, QString>> baseKey(const QString& name) {
    for (const KeyEntry& entry : namedKeys) {
        if (name == QLatin1String(entry.name)) {
            return std::make_pair(entry.key, QString::fromLatin1(entry.text));
        }
    }
    // Only F1 to F12 are accepted; "F13", "F0" and "Fx" fall through, "F01" reads as F1, and a
    // single "F" is left to the single-character rule.
    if (name.size() >= 2 && name.front() == u'F') {
        bool ok = false;
        const int number = name.mid(1).toInt(&ok);
        if (ok && number >= 1 && number <= 12) {
            // This relies on Qt's F-key codes following one another from Key_F1.
            return std::make_pair(static_cast<Qt::Key>(Qt::Key_F1 + number - 1), QString());
        }
    }
    // Printable ASCII without the space is accepted; the key is the upper-case code, which Qt's
    // letter keys use, while text keeps the typed case, so "a" gives Key_A with text "a".
    if (name.size() == 1 && name.front().unicode() >= 0x21 && name.front().unicode() < 0x7F) {
        const QChar ch = name.front();
        return std::make_pair(static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch));
    }
    return std::nullopt;
}

} // namespace

std::optional<NamedKey> parseKeyName(const QString& name) {
    QStringList parts = name.split(u'+');
    // "Ctrl++" names the plus key.
    if (name.endsWith(QStringLiteral("++"))) {
        parts.removeLast();
        parts.last() = QStringLiteral("+");
    }
    // split always returns at least one part, so takeLast has something to take.
    const QString last = parts.takeLast();
    Qt::KeyboardModifiers modifiers;
    // Modifiers may come in any order, and a repeated one does no harm because the flags are ORed
    // together.
    for (const QString& modifier : parts) {
        if (modifier == QLatin1String("Ctrl")) {
            modifiers |= Qt::ControlModifier;
        } else if (modifier == QLatin1String("Shift")) {
            modifiers |= Qt::ShiftModifier;
        } else if (modifier == QLatin1String("Alt")) {
            modifiers |= Qt::AltModifier;
        } else {
            // Any other word, including an empty one left by "++", makes the whole name invalid.
            return std::nullopt;
        }
    }
    const auto base = baseKey(last);
    if (!base) {
        return std::nullopt;
    }
    NamedKey result{base->first, modifiers, base->second};
    // Shift is added even when the name does not contain it.
    if (result.key == Qt::Key_Backtab) {
        result.modifiers |= Qt::ShiftModifier; // what Shift+Tab gives
    }
    if (modifiers & Qt::ControlModifier) {
        // Control with a letter types the control character of the letter.
        const bool letter = result.key >= Qt::Key_A && result.key <= Qt::Key_Z;
        // Key_A is 0x41, so Ctrl+A types character 1 and Ctrl+C character 3; Ctrl with a key other
        // than a letter types nothing.
        result.text = letter ? QString(QChar(result.key - Qt::Key_A + 1)) : QString();
    } else if (modifiers & Qt::AltModifier) {
        result.text.clear();
    } else if ((modifiers & Qt::ShiftModifier) && result.text.size() == 1) {
        // Shift+a types "A"; Shift+1 stays "1" because toUpper leaves it as it is.
        result.text = result.text.toUpper();
    }
    return result;
}

} // namespace zyg
