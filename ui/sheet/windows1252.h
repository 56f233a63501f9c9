// SPDX-License-Identifier: GPL-3.0-or-later
// The single-byte code page of the sheet files, Windows-1252, both ways. Qt's
// own converters offer it only when built with ICU, so the 32 characters of
// 0x80 to 0x9F that differ from Latin-1 are tabled here. The five bytes that
// the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number, so that every byte reads back as it
// was written.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zyg {

// Writes the bytes of text from out on and gives the end of what it wrote,
// at most text.size() bytes. A character the code page lacks becomes "?".
char* encodeWindows1252(QStringView text, char* out);
// As encodeWindows1252, for a text document's raw text: its paragraph and
// line separators (U+2029, U+2028) end lines and are written as CR LF, so at
// most 2 * text.size() bytes are written.
char* encodeWindows1252Lines(QStringView text, char* out);
void appendWindows1252(QStringView text, QByteArray& out);
QByteArray toWindows1252(QStringView text);

QString fromWindows1252(QByteArrayView bytes);

} // namespace zyg
