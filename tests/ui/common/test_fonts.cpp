// SPDX-License-Identifier: GPL-3.0-or-later
// Which face a named face becomes: itself where the font database holds it,
// else the first stand-in it holds.
#include "ui/common/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The toolkit names a face that comes from two foundries "face [foundry]".
QString withoutFoundry(const QString& family) {
    const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
    return foundry < 0 ? family : family.left(foundry);
}

TEST(NamedFaces, EveryFaceOfTheFontDatabaseIsUsedAsItIs) {
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    for (const QString& family : families) {
        const QString face = withoutFoundry(family);
        EXPECT_EQ(zyg::faceInUse(face), face);
        EXPECT_EQ(zyg::faceInUse(face.toUpper()), face.toUpper()) << "names ignore case";
    }
}

TEST(NamedFaces, AMissingFaceGetsItsFirstInstalledStandIn) {
    struct Case {
        const char* face;
        QStringList standIns;
    };
    const Case cases[] = {
        {"Normande It BT", {"C059", "DejaVu Serif"}},
        {"Normande BT", {"C059", "DejaVu Serif"}},
        {"MS Sans Serif", {"Nimbus Sans", "DejaVu Sans"}},
        {"MurrayHill Bd BT", {"Z003", "DejaVu Serif"}},
        {"News701 BT", {"C059", "DejaVu Serif"}},
    };
    QStringList installed;
    for (const QString& family : QFontDatabase::families()) {
        installed.append(withoutFoundry(family));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const QString face = QString::fromLatin1(c.face);
        QString expected = face;
        if (!installed.contains(face, Qt::CaseInsensitive)) {
            for (const QString& standIn : c.standIns) {
                if (installed.contains(standIn, Qt::CaseInsensitive)) {
                    expected = standIn;
                    break;
                }
            }
            // Without one the face would be asked for as it is, and the
            // stand-ins would go untested.
            ASSERT_NE(expected, face)
                << "no stand-in installed (scripts/packages.sh installs them)";
        }
        EXPECT_EQ(zyg::faceInUse(face), expected);
        const QString shown = QFontInfo(zyg::namedFont(face, 13)).family();
        EXPECT_EQ(withoutFoundry(shown), expected);
    }
    EXPECT_EQ(zyg::faceInUse(QStringLiteral("No Such Face")), QStringLiteral("No Such Face"));
}

} // namespace
