// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_text.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace zyg {

namespace {

// What the text area holds, measured on the offscreen platform (growth of
// the process's address space): about 170 bytes for every line, 4 for every
// character, and 44 for every character of a line laid out on screen, which
// a load does for the last line and for the first one in view. Rounded up
// by half as much again for the allocator's slack.
constexpr std::size_t bytesPerLine = 256;
constexpr std::size_t bytesPerCharacter = 6;
constexpr std::size_t bytesPerLaidOutCharacter = 64;
constexpr std::size_t linesLaidOutAtOnce = 2;

// A user state of the first block that no other code sets.
constexpr int soleEmptyLineState = 0x5A59;

} // namespace

void toTextAreaLines(QString& text) {
    const qsizetype size = text.size();
    QChar* const start = text.data();
    QChar* out = start;
    for (const QChar* in = start; in != start + size; ++in) {
        if (*in == u'\r') {
            if (in + 1 != start + size && in[1] == u'\n') {
                ++in;
            }
            *out++ = u'\n';
        } else {
            *out++ = *in;
        }
    }
    if (out != start && out[-1] == u'\n') {
        --out;
    }
    text.truncate(out - start);
}

SheetShape shapeOf(QByteArrayView bytes) {
    SheetShape shape;
    qsizetype lineStart = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char byte = bytes[i];
        if (byte != '\r' && byte != '\n') {
            continue;
        }
        shape.longestLine = std::max(shape.longestLine, i - lineStart);
        ++shape.lines;
        if (byte == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
            ++i;
        }
        lineStart = i + 1;
    }
    if (lineStart < size) {
        shape.longestLine = std::max(shape.longestLine, size - lineStart);
        ++shape.lines;
    }
    return shape;
}

std::size_t memoryToShow(const SheetShape& shape, qsizetype characters) {
    return bytesPerLine * static_cast<std::size_t>(shape.lines) +
           bytesPerCharacter * static_cast<std::size_t>(characters) +
           bytesPerLaidOutCharacter * linesLaidOutAtOnce *
               static_cast<std::size_t>(shape.longestLine);
}

bool isEmptySheet(const QTextDocument& sheet) {
    const QTextBlock first = sheet.firstBlock();
    return sheet.blockCount() == 1 && first.length() <= 1 &&
           first.userState() != soleEmptyLineState;
}

void markSoleEmptyLine(QTextDocument& sheet) {
    sheet.firstBlock().setUserState(soleEmptyLineState);
}

} // namespace zyg
