// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/windows1252.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

QByteArray everyByte() {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

TEST(Windows1252, EveryByteReadsBackAsWritten) {
    const QByteArray bytes = everyByte();
    const QString text = zyg::fromWindows1252(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(zyg::toWindows1252(text), bytes);

    QSet<QChar> distinct(text.begin(), text.end());
    EXPECT_EQ(distinct.size(), 256) << "two bytes read as the same character";
}

struct Mapping {
    unsigned char byte;
    char16_t character;
};

// The code page where it differs from Latin-1, its edges, and the five
// undefined bytes that stand for the control characters of their number.
const Mapping mappings[] = {
    {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x82, u'\u201A'}, {0x83, u'\u0192'}, {0x85, u'\u2026'},
    {0x8A, u'\u0160'}, {0x8C, u'\u0152'}, {0x8D, u'\u008D'}, {0x8E, u'\u017D'}, {0x8F, u'\u008F'},
    {0x90, u'\u0090'}, {0x91, u'\u2018'}, {0x94, u'\u201D'}, {0x96, u'\u2013'}, {0x97, u'\u2014'},
    {0x99, u'\u2122'}, {0x9C, u'\u0153'}, {0x9D, u'\u009D'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'},
    {0xE9, u'\u00E9'}, {0xFF, u'\u00FF'}, {0x7F, u'\u007F'}, {0x00, u'\u0000'},
};

TEST(Windows1252, CharactersOfTheCodePage) {
    for (const Mapping& m : mappings) {
        const QByteArray byte(1, static_cast<char>(m.byte));
        const QString character(QChar(m.character));
        EXPECT_EQ(zyg::fromWindows1252(byte), character) << "byte " << int(m.byte);
        EXPECT_EQ(zyg::toWindows1252(character), byte) << "byte " << int(m.byte);
    }
}

TEST(Windows1252, CharacterTheCodePageLacksIsAQuestionMark) {
    // U+0080 is no character of the code page: its byte is the euro sign.
    EXPECT_EQ(zyg::toWindows1252(u"a\u0080b"), QByteArray("a?b"));
    EXPECT_EQ(zyg::toWindows1252(u"\u0100\u4E2D\u20AC"), QByteArray("??\x80"));
    // A character outside the 16-bit range is one character: one "?".
    EXPECT_EQ(zyg::toWindows1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
    // A surrogate without its partner is no character either.
    const QChar lone[] = {QChar(u'a'), QChar(char16_t(0xD800)), QChar(u'b')};
    EXPECT_EQ(zyg::toWindows1252(QStringView(lone, 3)), QByteArray("a?b"));
}

TEST(Windows1252, AppendKeepsWhatIsThere) {
    QByteArray out("12");
    zyg::appendWindows1252(u"\u20AC3", out);
    EXPECT_EQ(out, QByteArray("12\x80"
                              "3"));
}

} // namespace
