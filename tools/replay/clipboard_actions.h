// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard in scripts:
//   clipboard "TEXT"   puts TEXT on the clipboard; inside the quotes \" \\ \n
//                      \r \t and \uXXXX (four hexadecimal digits) stand for
//                      the character they name
//   clipboard none     empties the clipboard
//   show clipboard     prints what the clipboard holds, quoted the same way,
//                      or "none"
#pragma once

#include <QString>

namespace zyg {

class Replay;

void addClipboardActions(Replay& replay);
// What "show clipboard" prints after "clipboard: ".
QString describeClipboard();

} // namespace zyg
