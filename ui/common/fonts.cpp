#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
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

QString lookUpFaceInUse(const QString& face) {
    if (QFontDatabase::hasFamily(face)) {
        return face;
    }
    if (const StandIn* standIn = standInFor(face)) {
        for (const QString& substitute : standIn->substitutes) {
            if (QFontDatabase::hasFamily(substitute)) {
                return substitute;
            }
        }
    }
    return face;
}

} // namespace

// Asking the font database about a face it lacks runs the system's font
// substitution rules every time; with a dozen controls in the named faces that
// was a third of the start-up, so each answer is kept for the run.
QString faceInUse(const QString& face) {
    static QHash<QString, QString> known;
    auto found = known.constFind(face);
    if (found == known.cend()) {
        found = known.insert(face, lookUpFaceInUse(face));
    }
    return *found;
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
