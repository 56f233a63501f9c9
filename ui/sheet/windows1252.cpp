// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/windows1252.h"

#include <array>

namespace zyg {

namespace {

// Characters of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Written for every character with no byte of its own, and once for each surrogate pair.
constexpr char unmapped = '?';

// Below 0x80 and from 0xA0 to 0xFF a character is its own byte; any other is looked up in the
// 32-entry table, where index i stands for byte 0x80 + i.
char byteFor(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        return static_cast<char>(ch);
    }
    for (std::size_t i = 0; i < highControls.size(); ++i) {
        if (highControls[i] == ch) {
            return static_cast<char>(0x80 + i);
        }
    }
    return unmapped;
}

} // namespace

// Writes at most one byte per UTF-16 unit, fewer when surrogate pairs occur; out must have room
// for text.size() bytes. Returns the end of what was written.
char* encodeWindows1252(QStringView text, char* out) {
    const QChar* ch = text.data();
    const QChar* const end = ch + text.size();
    for (; ch != end; ++ch) {
        // A character outside the 16-bit range is one character, one "?".
        if (ch->isHighSurrogate() && ch + 1 != end && ch[1].isLowSurrogate()) {
            ++ch;
            *out++ = unmapped;
            continue;
        }
        *out++ = byteFor(ch->unicode());
    }
    return out;
}

// The line and paragraph separators become CR LF, two bytes each, so out needs room for up to
// twice text.size() bytes. ASCII is written first, without the table.
char* encodeWindows1252Lines(QStringView text, char* out) {
    const QChar* ch = text.data();
    const QChar* const end = ch + text.size();
    for (; ch != end; ++ch) {
        const char16_t code = ch->unicode();
        if (code < 0x80) {
            *out++ = static_cast<char>(code);
        } else if (code == QChar::ParagraphSeparator || code == QChar::LineSeparator) {
            *out++ = '\r';
            *out++ = '\n';
        } else if (ch->isHighSurrogate() && ch + 1 != end && ch[1].isLowSurrogate()) {
            ++ch;
            *out++ = unmapped;
        } else {
            *out++ = byteFor(code);
        }
    }
    return out;
}

// Grows the array by one byte per UTF-16 unit, the most encodeWindows1252 writes, then truncates
// to what was written.
void appendWindows1252(QStringView text, QByteArray& out) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    const char* end = encodeWindows1252(text, out.data() + start);
    out.truncate(end - out.constData());
}

QByteArray toWindows1252(QStringView text) {
    QByteArray out;
    appendWindows1252(text, out);
    return out;
}

// One character per byte, so the uninitialized string is filled exactly; bytes 0x80 to 0x9F go
// through the same table that byteFor searches.
QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = QChar(value >= 0x80 && value < 0xA0 ? highControls[value - 0x80]
                                                     : static_cast<char16_t>(value));
    }
    return text;
}

} // namespace zyg
