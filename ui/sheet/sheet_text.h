// The text of a sheet file as the sheet's text area takes it.
#pragma once

#include <QString>

namespace zyg {

// Writes every line end of text (CR LF, a lone CR, a lone LF) as one LF, the
// text area's own, and drops the line end after the last line, which closes
// that line and opens no other. Works in place, in one pass: a sheet file
// may hold millions of lines.
void toTextAreaLines(QString& text);

} // namespace zyg
