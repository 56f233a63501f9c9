// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/keypad.h"

#include "ui/common/colours.h"
#include "ui/common/focus_frame.h"
#include "ui/common/fonts.h"

#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace zyg {

namespace {

// Builds a key's place; most keys are 40×40, so only the narrow operator keys (width 30), Euro and
// Franc (width 70), E (height 41) and STO (height 140) pass a size. For example, at(298, 54, 30)
// gives a 30×40 rectangle whose top-left corner is at (298, 54).
QRect at(int left, int top, int width = 40, int height = 40) {
    return {left, top, width, height};
}

} // namespace

// Names as a French speaker reads the keys; the descriptions say what the key
// does and which key of the keyboard does the same.
const std::array<KeypadKey, keyCount> keypadKeys = {{
    {"Button1", "1", Key::Digit1, at(132, 154), KeyFont::Window, 0, "un",
     "Ajoute le chiffre 1 au nombre", true, KeyHint::None},
    {"Button2", "2", Key::Digit2, at(182, 154), KeyFont::Window, 0, "deux",
     "Ajoute le chiffre 2 au nombre", true, KeyHint::None},
    {"Button3", "3", Key::Digit3, at(232, 154), KeyFont::Window, 0, "trois",
     "Ajoute le chiffre 3 au nombre", true, KeyHint::None},
    {"Button4", "4", Key::Digit4, at(132, 104), KeyFont::Window, 0, "quatre",
     "Ajoute le chiffre 4 au nombre", true, KeyHint::None},
    {"Button5", "5", Key::Digit5, at(182, 104), KeyFont::Window, 0, "cinq",
     "Ajoute le chiffre 5 au nombre", true, KeyHint::None},
    {"Button6", "6", Key::Digit6, at(232, 104), KeyFont::Window, 0, "six",
     "Ajoute le chiffre 6 au nombre", true, KeyHint::None},
    {"Button7", "7", Key::Digit7, at(132, 54), KeyFont::Window, 0, "sept",
     "Ajoute le chiffre 7 au nombre", true, KeyHint::None},
    {"Button8", "8", Key::Digit8, at(182, 54), KeyFont::Window, 0, "huit",
     "Ajoute le chiffre 8 au nombre", true, KeyHint::None},
    {"Button9", "9", Key::Digit9, at(232, 54), KeyFont::Window, 0, "neuf",
     "Ajoute le chiffre 9 au nombre", true, KeyHint::None},
    {"Button10", "0", Key::Digit0, at(182, 204), KeyFont::Window, 0, "zéro",
     "Ajoute le chiffre 0 au nombre", true, KeyHint::None},
    {"Button11", "-/+", Key::Sign, at(232, 204), KeyFont::Sans19, 0, "signe",
     "Change le signe du nombre (touche Inser)", true, KeyHint::None},
    {"Button12", ",", Key::Comma, at(132, 204), KeyFont::Sans19, 0, "virgule",
     "Ajoute la virgule décimale (touche virgule ou point)", true, KeyHint::None},
    {"Button13", "&pi", Key::Pi, at(132, 254), KeyFont::Window, 5, "pi",
     "Affiche le nombre pi (touche P)", true, KeyHint::None},
    {"Button14", "&C", Key::ClearEntry, at(60, 54), KeyFont::Italic13, 0, "correction",
     "Efface le dernier chiffre tapé (touche C ou Suppr)", false, KeyHint::ClearEntry},
    {"Button15", "&zero", Key::Reset, at(10, 54), KeyFont::Italic13, 0, "remise à zéro",
     "Remet la calculatrice à zéro (touche Z)", false, KeyHint::Reset},
    {"Button16", "=", Key::Equals, at(182, 254), KeyFont::SansBold19, 0, "égal",
     "Calcule le résultat et l'écrit sur la feuille de calcul", true, KeyHint::None},
    {"Button17", "+", Key::Plus, at(298, 54, 30), KeyFont::ItalicBold19, 0, "plus", "Addition",
     true, KeyHint::None},
    {"Button18", "-", Key::Minus, at(298, 104, 30), KeyFont::ItalicBold19, 0, "moins",
     "Soustraction", true, KeyHint::None},
    {"Button19", "*", Key::Times, at(338, 54, 30), KeyFont::ItalicBold19, 0, "multiplié par",
     "Multiplication", true, KeyHint::None},
    {"Button20", "/", Key::Divide, at(338, 104, 30), KeyFont::ItalicBold19, 0, "divisé par",
     "Division", true, KeyHint::None},
    {"Button21", "E&uro", Key::Euro, at(298, 204, 70), KeyFont::ItalicBold19, 1, "euro",
     "Convertit des francs en euros, 1 euro = 6,55957 francs (touche U)", true, KeyHint::Euro},
    {"Button22", "Fr&anc", Key::Franc, at(298, 254, 70), KeyFont::ItalicBold16, 2, "franc",
     "Convertit des euros en francs (touche A)", true, KeyHint::Franc},
    {"Button23", "&rc", Key::SquareRoot, at(298, 154, 30), KeyFont::ItalicBold15, 3,
     "racine carrée", "Racine carrée du nombre affiché (touche R)", true, KeyHint::None},
    {"Button24", "E", Key::Exponent, at(232, 254, 40, 41), KeyFont::Window, 0, "exposant",
     "Commence l'exposant décimal du nombre (touche Fin)", true, KeyHint::None},
    {"Button25", "&x²", Key::Square, at(338, 154, 30), KeyFont::ItalicBold19, 4, "carré",
     "Carré du nombre affiché (touche X)", true, KeyHint::None},
    {"Button26", "S&TO", Key::Store, at(10, 104, 40, 140), KeyFont::ItalicBold13, 9,
     "mise en mémoire",
     "Prépare la mise en mémoire du nombre affiché : choisir ensuite F, D ou M (touche T)", false,
     KeyHint::Memory},
    {"Button27", "&F", Key::MemoryF, at(60, 104), KeyFont::ItalicBold19, 6, "mémoire F",
     "Rappelle la mémoire F, ou y met le nombre après la mise en mémoire (touche F)", false,
     KeyHint::Memory},
    {"Button28", "&D", Key::MemoryD, at(60, 154), KeyFont::ItalicBold19, 7, "mémoire D",
     "Rappelle la mémoire D, ou y met le nombre après la mise en mémoire (touche D)", false,
     KeyHint::Memory},
    {"Button29", "&M", Key::MemoryM, at(60, 204), KeyFont::ItalicBold19, 8, "mémoire M",
     "Rappelle la mémoire M, ou y met le nombre après la mise en mémoire (touche M)", false,
     KeyHint::Memory},
}};

// Maps each KeyFont to a face, a size and boldness through namedFont; Window and Italic13 both
// give the non-bold italic face at 13.
QFont fontOf(KeyFont font) {
    const Face italic = Face::NormandeItalic;
    const Face sans = Face::MsSansSerif;
    switch (font) {
    case KeyFont::Window:
    case KeyFont::Italic13:
        return namedFont(italic, 13);
    case KeyFont::Sans19:
        return namedFont(sans, 19);
    case KeyFont::SansBold19:
        return namedFont(sans, 19, true);
    case KeyFont::ItalicBold13:
        return namedFont(italic, 13, true);
    case KeyFont::ItalicBold15:
        return namedFont(italic, 15, true);
    case KeyFont::ItalicBold16:
        return namedFont(italic, 16, true);
    case KeyFont::ItalicBold19:
        return namedFont(italic, 19, true);
    }
    // Reached only by a value outside the named enumerators, and gives the same font as Window.
    return namedFont(italic, 13);
}

// Walks the raw caption one character at a time, dropping each "&" that has a character after it
// and keeping that character whatever it is. So "E&uro" gives "Euro", "&x²" gives "x²" and "&&"
// gives one "&".
QString shownCaption(const KeypadKey& key) {
    const QString caption = QString::fromUtf8(key.caption);
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The bound check keeps a lone "&" at the very end of the caption, because nothing follows
        // it to skip to.
        if (caption.at(i) == u'&' && i + 1 < caption.size()) {
            ++i; // the mark goes; after it comes the accelerator letter or the "&" of "&&"
        }
        // After a skip this appends the character behind the mark, so the "&" that follows a first
        // "&" is shown rather than read as a new mark.
        shown += caption.at(i);
    }
    return shown;
}

// Linear search over the table that compares shown captions with QString equality, so case counts.
// "zero" finds Button15 but "Zero" finds nothing, and the first matching row wins.
const KeypadKey* keyCaptioned(const QString& caption) {
    const auto found =
        std::find_if(keypadKeys.begin(), keypadKeys.end(),
                     [&](const KeypadKey& key) { return shownCaption(key) == caption; });
    // The pointer goes into the static table, so it stays valid for the whole run of the program.
    return found == keypadKeys.end() ? nullptr : &*found;
}

// Makes one button per table row, in table order, with the client area as parent. buttons_[i]
// therefore belongs to keypadKeys[i], and button() and keyOf() rely on that pairing.
Keypad::Keypad(QWidget* client) : QObject(client) {
    for (std::size_t i = 0; i < keyCount; ++i) {
        const KeypadKey& key = keypadKeys[i];
        // The raw caption keeps its "&" marks, which QPushButton reads as a mnemonic and draws as
        // an underlined letter.
        auto* button = new QPushButton(QString::fromUtf8(key.caption), client);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setProperty("Tag", key.tag);
        button->setFont(fontOf(key.font));
        button->setGeometry(key.geometry);
        // StrongFocus lets both Tab and a click give the button the focus, and the key routing
        // depends on which control holds the focus.
        button->setFocusPolicy(Qt::StrongFocus);
        // Keeps a focused button from becoming a default button, so Enter never clicks it.
        button->setAutoDefault(false);
        useFixedColours(*button, FixedLook::Key);
        showFocusFrame(*button);
        // Captures the row by reference into the static table, which outlives every button, so the
        // signal always carries a live row.
        connect(button, &QPushButton::clicked, this, [this, &key] { emit keyClicked(key); });
        buttons_[i] = button;
    }
}

// Returns the button of the first row whose role is this key, using the shared index into
// buttons_, or null when no row has it.
QPushButton* Keypad::button(Key key) const {
    for (std::size_t i = 0; i < keyCount; ++i) {
        if (keypadKeys[i].key == key) {
            return buttons_[i];
        }
    }
    return nullptr;
}

// Finds the control by pointer among the buttons. The distance from the start of the array is the
// table index, so any other control, such as the window or the sheet, gives null.
const KeypadKey* Keypad::keyOf(const QObject* control) const {
    const auto found = std::find(buttons_.begin(), buttons_.end(), control);
    return found == buttons_.end() ? nullptr : &keypadKeys[found - buttons_.begin()];
}

// Gives false for anything that is not a keypad button, so callers need no null check first.
bool Keypad::passesKeysOn(const QObject* control) const {
    const KeypadKey* key = keyOf(control);
    return key != nullptr && key->passesKeysOn;
}

} // namespace zyg
