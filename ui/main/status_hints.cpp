// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/status_hints.h"

#include <QStatusBar>

namespace zyg {

QString StatusHints::text() const {
    return bar_.currentMessage();
}

void StatusHints::setText(const QString& text) {
    // A message shown without a timeout stays in the bar until another message replaces it.
    bar_.showMessage(text);
}

void StatusHints::showWindowHint() {
    setText(QStringLiteral("ZYG CALCULETTE..."));
}

void StatusHints::showSheetHint() {
    setText(QStringLiteral("Double clicker pour effacer la page"));
}

void StatusHints::showDecimalsHint() {
    setText(QStringLiteral("Choix du nombres de chiffres après la virgule..."));
}

// Memory and None leave the text unchanged; the memory keys' text comes through showCoreText
// instead.
void StatusHints::showKeyHint(KeyHint hint) {
    switch (hint) {
    case KeyHint::Franc:
        setText(QStringLiteral("Convertir en FRANC... 1F=1/6,55957 E"));
        return;
    case KeyHint::Euro:
        setText(QStringLiteral("Convertir en EURO... 1E=6,55957 F"));
        return;
    case KeyHint::Reset:
        setText(QStringLiteral("Remise à ZERO..."));
        return;
    case KeyHint::ClearEntry:
        setText(QStringLiteral("Annule la saisie d'un chiffre..."));
        return;
    case KeyHint::Memory:
    case KeyHint::None:
        return;
    }
}

void StatusHints::showCoreText(const std::string& text) {
    setText(QString::fromStdString(text));
}

// The status bar holds one line: a box's line breaks become blanks.
void StatusHints::showForAWhile(const std::string& text) {
    // After this many milliseconds the status bar clears the message.
    constexpr int shownMilliseconds = 4000;
    QString line = QString::fromStdString(text);
    // Each \r becomes a space, then simplified collapses runs of blanks and trims the ends, so
    // "A\r\rB " shows as "A B".
    line.replace(u'\r', u' ');
    bar_.showMessage(line.simplified(), shownMilliseconds);
}

void StatusHints::showMenuHelp(const QString& help) {
    // An empty help leaves the current text in place.
    if (!help.isEmpty()) {
        setText(help);
    }
}

} // namespace zyg
