// SPDX-License-Identifier: GPL-3.0-or-later
// What zyg-replay adds for printing and exporting the sheet:
//   print PATH | print -   the PDF file that the next print dialog prints to
//                          (its print-to-file choice); "-" cancels the dialog
//   cancel [STEPS]         the next progress dialog is cancelled once STEPS
//                          pages are done (0, before the first, by default)
// and, after the other output, one line for each progress dialog started:
//   progress "TEXT": K of N pages, done | cancelled
#pragma once

namespace zyg {

class Replay;
class ScriptedDialogs;

void addPrintActions(Replay& replay, ScriptedDialogs& dialogs);

} // namespace zyg
