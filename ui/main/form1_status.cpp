// The status texts, the drawing view and the About window.
#include "form1.h"
#include "form4.h"
#include "startup.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

void TForm1::wouaaa(QObject*) {
    setStatusText(QStringLiteral("ZYG CALCULETTE..."));
}

void TForm1::noter(QObject*) {
    setStatusText(QStringLiteral("Double clicker pour effacer la page"));
}

void TForm1::noter2(QObject*) {
    setStatusText(QStringLiteral("Convertir en FRANC... 1F=1/6,55957 E"));
}

void TForm1::noter3(QObject*) {
    setStatusText(QStringLiteral("Convertir en EURO... 1E=6,55957 F"));
}

void TForm1::note4(QObject*) {
    setStatusText(QStringLiteral("Remise à ZERO..."));
}

void TForm1::note5(QObject*) {
    setStatusText(QStringLiteral("Annule la saisie d'un chiffre..."));
}

// Runs when the Virgule menu opens, and before the item of a decimals
// shortcut.
void TForm1::virgule1Click(QObject*) {
    setStatusText(QStringLiteral("Choix du nombres de chiffres après la virgule..."));
}

// The drawing view hides the keys, the display and the frame so that the
// picture shows; the sheet, the status bar, the menus and the keyboard keep
// working. The item names the view it switches to.
void TForm1::voirdessin1Click(QObject*) {
    QWidget* const controls[] = {
        Button1,  Button2,  Button3,  Button4,  Button5,  Button6,  Button7,  Button8,
        Button9,  Button10, Button11, Button12, Button13, Button14, Button15, Button16,
        Button17, Button18, Button19, Button20, Button21, Button22, Button23, Button24,
        Button25, Button26, Button27, Button28, Button29, edit1,    Bevel1};
    for (QWidget* control : controls) {
        setControlVisible(control, control->isHidden());
    }
    voirdessin1->setText(Button1->isHidden() ? QStringLiteral("Voir calculette")
                                             : QStringLiteral("Voir dessin!"));
}

void TForm1::calculatrice1Click(QObject*) {
    if (Form4 != nullptr) {
        dialogs().showModal(Form4);
    }
}
