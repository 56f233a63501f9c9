// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator core tells the window. Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace zyg {

// The plain box captioned with the application title (calculation errors),
// the "Information" box (refusals and notices), the general error box of a
// fault in the floating-point arithmetic, or a refusal of the entry keys (a
// character past the number's end, "E" without room): an information box,
// which the window may tell in its status bar instead.
enum class NoticeKind { Message, Information, GeneralError, EntryRefusal };

class CalculatorEvents {
public:
    virtual ~CalculatorEvents() = default;
    // The display shows a new text (a refresh may give the same text again).
    virtual void displayChanged(const std::string& text) = 0;
    virtual void sheetLineAppended(const std::string& line) = 0;
    virtual void noticeShown(NoticeKind kind, const std::string& text) = 0;
    // The "C" key: a save disables it, the next operator button enables it.
    virtual void clearKeyEnabledChanged(bool enabled) = 0;
    // A correction computed the span again: the lines written since the span
    // began are replaced by these, all at once. Only a window that offers
    // corrections receives it.
    virtual void spanLinesReplaced(const std::vector<std::string>& lines) { (void)lines; }
};

} // namespace zyg
