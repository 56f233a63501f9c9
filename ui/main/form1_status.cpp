// The status texts, the drawing view and the About window.
#include "form1.h"
#include "form4.h"
#include "startup.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

void TForm1::showWindowHint() {
    setStatusText(QStringLiteral("ZYG CALCULETTE..."));
}

void TForm1::showSheetHint() {
    setStatusText(QStringLiteral("Double clicker pour effacer la page"));
}

void TForm1::showKeyHint(const zyg::KeypadKey& key) {
    switch (key.hint) {
    case zyg::KeyHint::Franc:
        setStatusText(QStringLiteral("Convertir en FRANC... 1F=1/6,55957 E"));
        return;
    case zyg::KeyHint::Euro:
        setStatusText(QStringLiteral("Convertir en EURO... 1E=6,55957 F"));
        return;
    case zyg::KeyHint::Reset:
        setStatusText(QStringLiteral("Remise à ZERO..."));
        return;
    case zyg::KeyHint::Correction:
        setStatusText(QStringLiteral("Annule la saisie d'un chiffre..."));
        return;
    case zyg::KeyHint::Memory: {
        const std::string text = calc->statusTextOf(key.key);
        setStatusText(QString::fromStdString(text));
        return;
    }
    case zyg::KeyHint::None:
        return;
    }
}

// Runs when the Virgule menu opens, and before the item of a decimals
// shortcut.
void TForm1::decimalsMenuOpened() {
    setStatusText(QStringLiteral("Choix du nombres de chiffres après la virgule..."));
}

// The drawing view hides the keys, the display and the frame so that the
// picture shows; the sheet, the status bar, the menus and the keyboard keep
// working. The item names the view it switches to.
void TForm1::toggleDrawingView() {
    for (const zyg::KeypadKey& key : zyg::keypad) {
        QWidget* button = this->*key.button;
        setControlVisible(button, button->isHidden());
    }
    setControlVisible(display, display->isHidden());
    setControlVisible(keypadFrame, keypadFrame->isHidden());
    drawingItem->setText(key1->isHidden() ? QStringLiteral("Voir calculette")
                                          : QStringLiteral("Voir dessin!"));
}

void TForm1::showAbout() {
    if (Form4 != nullptr) {
        dialogs().showModal(Form4);
    }
}
