// SPDX-License-Identifier: GPL-3.0-or-later
// What zyg-replay adds to look at the main window where a script stands. The
// action "show WHAT" prints one line (or a few) at that point of the output:
//   show focus           the control that holds the keyboard focus
//                        ("Form1" for the window itself, WINDOW.NAME elsewhere)
//   show menu ITEM       caption, check mark, enabled state and help text of a
//                        menu item
//   show readonly NAME   whether a text area is read-only or editable
//   show display         the display's text
//   show status          the status text
//   show cursor          the sheet's line that holds the caret (the heading
//                        is line 1)
//   show clipboard       what the clipboard holds (clipboard_actions.h)
//   show state NAME      whether a control is visible and enabled
//   show width           the main window's client size
//   show font NAME       the font of a control
//   show fontdialog      the font the next font dialog opens on
//   show hidden          the main window's controls that are hidden
//   show window NAME     whether a window is shown, modal, its title and size
//   show layout NAME     every control of a window with its geometry and look
//   show files           the files and folders under the working folder, by name
//   show find            the find bar's text and message, and the sheet's lines
//                        marked as found ("closed" while the bar is)
//   show file NAME       a file's lines as text, the ends of its lines and
//                        whether it starts with a UTF-8 byte-order mark
#pragma once

namespace zyg {

class Replay;

void addInspectActions(Replay& replay);

} // namespace zyg
