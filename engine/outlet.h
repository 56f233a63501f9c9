// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a command tells the window goes out through here: the display
// refreshed from the parts, the sheet lines, the boxes and the "C" key's
// state. The lines the command wrote are kept, with where their numbers come
// from, until the journal takes them.
#pragma once

#include "engine/calculator_events.h"
#include "engine/journal.h"
#include "engine/parts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyg {

class Outlet {
public:
    Outlet(CalculatorEvents& events, Parts& parts, bool journaling)
        : events_(&events), parts_(&parts), journaling_(journaling) {}
    Outlet(const Outlet&) = delete;
    Outlet& operator=(const Outlet&) = delete;

    void notice(NoticeKind kind, std::string_view text);
    // Shown only while the information boxes option is on.
    void optionalNotice(NoticeKind kind, std::string_view text);

    void line(const std::string& text, NumberSource source = NumberSource::Kind::None,
              const OperandText& number = {});
    void lines(const std::vector<std::string>& texts);
    // The span's lines written again, all at once, by a correction.
    void replaceSpanLines(const std::vector<std::string>& texts);

    // The text of the number shown, or none in the error state; a number
    // beyond the double range shows its box and puts the calculator in its
    // error state.
    std::optional<std::string> displayText();
    void refreshDisplay();
    void showOnDisplay(const std::string& text);

    void enableClearKey(bool enabled);

    // The lines the command being carried out wrote, for the journal.
    const std::vector<WrittenLine>& written() const { return written_; }
    void forgetWritten() { written_.clear(); }

private:
    CalculatorEvents* events_;
    Parts* parts_;
    bool journaling_;
    std::vector<WrittenLine> written_;
};

} // namespace zyg
