#include "fonts.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>

namespace zyg {

namespace {

struct StandIn {
    const char* face;
    QStringList substitutes; // first installed one wins
    bool italic;             // the named face is an italic design
};

const StandIn* standInFor(const QString& face) {
    static const StandIn table[] = {
        {"Normande It BT", {QStringLiteral("C059"), QStringLiteral("DejaVu Serif")}, true},
        {"Normande BT", {QStringLiteral("C059"), QStringLiteral("DejaVu Serif")}, false},
        {"MS Sans Serif", {QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")}, false},
        {"MurrayHill Bd BT", {QStringLiteral("Z003"), QStringLiteral("DejaVu Serif")}, false},
        {"News701 BT", {QStringLiteral("C059"), QStringLiteral("DejaVu Serif")}, false},
    };
    for (const StandIn& entry : table) {
        if (face == QLatin1String(entry.face)) {
            return &entry;
        }
    }
    return nullptr;
}

// The families of the font database, without the foundry that the toolkit
// adds in brackets when one face comes from two ("C059 [urw]"), case-folded.
// Asking the database about each name instead (QFontDatabase::hasFamily)
// runs the system's font substitution rules for every question, which cost
// more than a quarter of the main window's creation.
const QSet<QString>& installedFamilies() {
    static const QSet<QString> families = [] {
        QSet<QString> names;
        for (const QString& family : QFontDatabase::families()) {
            const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
            names.insert((foundry < 0 ? family : family.left(foundry)).toCaseFolded());
        }
        return names;
    }();
    return families;
}

bool isInstalled(const QString& face) {
    return installedFamilies().contains(face.toCaseFolded());
}

} // namespace

// A face counts as installed when the font database holds it under that name;
// a name that the system's substitution rules would only map onto another
// face gets the stand-in chosen here.
QString faceInUse(const QString& face) {
    if (isInstalled(face)) {
        return face;
    }
    if (const StandIn* standIn = standInFor(face)) {
        for (const QString& substitute : standIn->substitutes) {
            if (isInstalled(substitute)) {
                return substitute;
            }
        }
    }
    return face;
}

QFont namedFont(const QString& face, int pixelSize, bool bold) {
    const QString used = faceInUse(face);
    QFont font(used);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (used != face) {
        if (const StandIn* standIn = standInFor(face)) {
            font.setItalic(standIn->italic);
        }
    }
    return font;
}

} // namespace zyg
