// SPDX-License-Identifier: GPL-3.0-or-later
// What zyg-replay adds for the numbers of the sheet and the VAT rate:
//   line N               puts the sheet's caret at the start of line N (the
//                        heading is line 1), as a click or the arrow keys do
//   number TEXT          what the next number dialog confirms
//   number -             the next number dialog is cancelled (as with nothing
//                        queued)
//   rate TEXT, rate -    the same for the next VAT rate dialog ("Autre taux...")
// and, after the boxes, one output line for each rate dialog shown, with the
// rate it opened on ("rate dialog: 20"), and one for each number dialog shown, with
// the text it opened on, then, for a dialog opened again on a refused text,
// why it was refused: "number dialog: 6+1 (refusé: Le texte donné ...)".
#pragma once

namespace zyg {

class Replay;
class ScriptedDialogs;

void addSheetActions(Replay& replay, ScriptedDialogs& dialogs);

} // namespace zyg
