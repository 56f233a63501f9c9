// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/dialogs.h"

namespace zyg {

QString withFullStop(const QString& text) {
    // The last character's code is compared, so "Fichier absent" becomes "Fichier absent." while
    // "Voir (2)" and "Fini!" stay as they are.
    if (text.isEmpty() || text.back() <= QChar(u'.')) {
        return text;
    }
    return text + u'.';
}

QString boxTitle(BoxKind kind) {
    switch (kind) {
    case BoxKind::Information:
        return QStringLiteral("Information");
    case BoxKind::Warning:
        return QStringLiteral("Avertissement");
    case BoxKind::Error:
        return QStringLiteral("Erreur");
    case BoxKind::Message:
    // These two, like any value outside the enum, take the application title.
    case BoxKind::General:
        break;
    }
    return QString::fromLatin1(applicationTitle);
}

} // namespace zyg
