// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/viscosity/viscosity_accessibility.h"

#include <QString>
#include <QWidget>

namespace zyg {

namespace {

void describe(QWidget& window, const char* control, const char* name, const char* description) {
    if (auto* found = window.findChild<QWidget*>(QString::fromLatin1(control))) {
        found->setAccessibleName(QString::fromUtf8(name));
        found->setAccessibleDescription(QString::fromUtf8(description));
    }
}

} // namespace

void describeViscosityWindow(QWidget& window) {
    // The captions "VISCO 100" and "VISCO 40" stand beside the fields but are
    // not tied to them, so a screen reader would announce two unnamed fields.
    describe(window, "Edit1", "viscosité à 100 °C",
             "Viscosité cinématique de l'huile à 100 °C, en mm²/s");
    describe(window, "Edit2", "viscosité à 40 °C",
             "Viscosité cinématique de l'huile à 40 °C, en mm²/s");
    describe(window, "BitBtn1", "calculer l'indice de viscosité",
             "Calcule l'indice de viscosité à partir des deux viscosités");
    describe(window, "Memo1", "résultats", "Valeurs trouvées dans la table et indices calculés");
}

} // namespace zyg
