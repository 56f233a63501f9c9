// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSet>
#include <QStringList>
#include <array>

namespace zyg {

namespace {

struct StandIn {
    Face face;
    const char* name;
    QStringList substitutes; // first installed one wins
    bool italic;             // the named face is an italic design
};

const QString c059 = QStringLiteral("C059");
const QString dejaVuSerif = QStringLiteral("DejaVu Serif");

// Every face the windows name, with its stand-ins.
const std::array<StandIn, 5>& standIns() {
    static const std::array<StandIn, 5> table = {{
        {Face::NormandeItalic, "Normande It BT", {c059, dejaVuSerif}, true},
        {Face::Normande, "Normande BT", {c059, dejaVuSerif}, false},
        {Face::MsSansSerif,
         "MS Sans Serif",
         {QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")},
         false},
        {Face::MurrayHillBold, "MurrayHill Bd BT", {QStringLiteral("Z003"), dejaVuSerif}, false},
        {Face::News701, "News701 BT", {c059, dejaVuSerif}, false},
    }};
    return table;
}

const StandIn* standInFor(const QString& face) {
    for (const StandIn& entry : standIns()) {
        if (face == QLatin1String(entry.name)) {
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

QFont toolkitFont() {
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QString faceName(Face face) {
    for (const StandIn& entry : standIns()) {
        if (entry.face == face) {
            return QString::fromLatin1(entry.name);
        }
    }
    return {};
}

QFont namedFont(Face face, int pixelSize, bool bold) {
    return namedFont(faceName(face), pixelSize, bold);
}

} // namespace zyg
