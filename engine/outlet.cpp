// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/outlet.h"

#include "engine/texts.h"

namespace zyg {

void Outlet::notice(NoticeKind kind, std::string_view text) {
    events_->noticeShown(kind, std::string(text));
}

void Outlet::optionalNotice(NoticeKind kind, std::string_view text) {
    if (parts_->options.messagesOn) {
        notice(kind, text);
    }
}

// While journaling, each line's number source and number text are kept until the journal takes
// them and forgetWritten clears them.
void Outlet::line(const std::string& text, NumberSource source, const OperandText& number) {
    if (journaling_) {
        written_.push_back({source, number});
    }
    events_->sheetLineAppended(text);
}

// Each line goes out without a number: source None and an empty text.
void Outlet::lines(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        line(text);
    }
}

void Outlet::replaceSpanLines(const std::vector<std::string>& texts) {
    events_->spanLinesReplaced(texts);
}

// No text in the error state; the display then keeps its caption.
std::optional<std::string> Outlet::displayText() {
    // No text means the number is beyond the double range: the box is shown if messages are on,
    // then both operands and the chain reset after an error.
    std::optional<std::string> text = parts_->entry.displayText();
    if (!text) {
        optionalNotice(NoticeKind::Message, texts::tooLarge);
        parts_->reset(Chain::ResetKind::AfterError);
    }
    // An error state, new or earlier, gives no text, so refreshDisplay leaves the display as it
    // was.
    if (parts_->chain.inError()) {
        return std::nullopt;
    }
    return text;
}

void Outlet::refreshDisplay() {
    if (const std::optional<std::string> text = displayText()) {
        events_->displayChanged(*text);
    }
}

void Outlet::showOnDisplay(const std::string& text) {
    events_->displayChanged(text);
}

void Outlet::enableClearKey(bool enabled) {
    // The event goes out only on a real change.
    if (parts_->clearKeyEnabled != enabled) {
        parts_->clearKeyEnabled = enabled;
        events_->clearKeyEnabledChanged(enabled);
    }
}

} // namespace zyg
