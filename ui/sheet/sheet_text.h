// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a sheet file as the sheet's text area takes it: its line ends,
// the shape of its lines, the memory the text area needs to show it, and the
// one sheet that a text document cannot tell apart by its text alone.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstddef>

class QTextDocument;

namespace zyg {

// The program writes no line longer than 52 characters; longer ones come
// from sheet files written elsewhere. Breaking a line at word boundaries
// takes a time that grows with the square of the line's length (minutes for
// a line of a megabyte), so a sheet or a page that holds such a line is
// broken anywhere instead, which takes a time in proportion.
inline constexpr qsizetype longestLineWrappedAtWords = 4096;

// Writes every line end of text (CR LF, a lone CR, a lone LF) as one LF, the
// text area's own, and drops the line end after the last line, which closes
// that line and opens no other. Works in place, in one pass: a sheet file
// may hold millions of lines.
void toTextAreaLines(QString& text);

// The lines of a sheet file's bytes, split as toTextAreaLines splits them.
struct SheetShape {
    qsizetype lines = 0;
    qsizetype longestLine = 0; // in characters: one a byte
};
SheetShape shapeOf(QByteArrayView bytes);

// The memory, in bytes, that the text area takes to hold a text of this
// shape and lay out its longest line on screen, with a margin. The text area
// does not survive running out of memory, so a load makes sure first that
// this much can be had.
std::size_t memoryToShow(const SheetShape& shape, qsizetype characters);

// A sheet of no line and a sheet of one empty line are both one empty block
// of a text document; the second has its block marked.
bool isEmptySheet(const QTextDocument& sheet);
void markSoleEmptyLine(QTextDocument& sheet);

} // namespace zyg
