// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/correction.h"

#include "engine/calculator.h"
#include "engine/errors.h"
#include "engine/sheet_lines.h"
#include "engine/texts.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace zyg {

namespace {

// What a new computation would have told the window, kept to be told at
// once. The boxes of the commands before the corrected entry were shown
// when they ran and are not kept.
class Gathered : public CalculatorEvents {
public:
    std::vector<std::string> lines;
    std::optional<std::string> display;
    std::vector<std::string> boxes;

    void displayChanged(const std::string& text) override { display = text; }
    void sheetLineAppended(const std::string& line) override { lines.push_back(line); }
    void noticeShown(NoticeKind, const std::string& text) override { boxes.push_back(text); }
    void clearKeyEnabledChanged(bool) override {}
};

// Each box once, in the order first shown, with how many times it came; a
// box's own line breaks become blanks so that each keeps one line.
std::string summaryOf(const std::vector<std::string>& boxes) {
    std::vector<std::pair<std::string, int>> counted;
    for (const std::string& box : boxes) {
        const auto same = std::find_if(counted.begin(), counted.end(),
                                       [&](const auto& seen) { return seen.first == box; });
        if (same != counted.end()) {
            ++same->second;
        } else {
            counted.emplace_back(box, 1);
        }
    }
    std::string text(texts::correctionBoxes);
    for (auto [box, count] : counted) {
        std::replace(box.begin(), box.end(), '\r', ' ');
        text += "\r- " + box;
        if (count > 1) {
            text += " (" + std::to_string(count) + " fois)";
        }
    }
    return text;
}

} // namespace

std::optional<CorrectionOutcome> Correction::refusalOf(const Journal& journal,
                                                       std::size_t lineInSpan) {
    if (lineInSpan >= journal.lineCount()) {
        return CorrectionOutcome::OutsideSpan;
    }
    switch (journal.lineSource(lineInSpan).kind()) {
    case NumberSource::Kind::None:
        return CorrectionOutcome::NoNumber;
    case NumberSource::Kind::Computed:
        return CorrectionOutcome::ComputedNumber;
    case NumberSource::Kind::Elsewhere:
    case NumberSource::Kind::Cleared:
        return CorrectionOutcome::NotOneEntry;
    case NumberSource::Kind::Entry:
        break;
    }
    return std::nullopt;
}

std::string_view Correction::refusalText(CorrectionOutcome refusal) {
    switch (refusal) {
    case CorrectionOutcome::OutsideSpan:
        return texts::lineBeforeSpan;
    case CorrectionOutcome::NoNumber:
        return texts::noNumberToCorrect;
    case CorrectionOutcome::ComputedNumber:
        return texts::computedNumber;
    default:
        return texts::notOneEntry;
    }
}

std::string_view Correction::beforeSpanText(std::string_view line) {
    const bool numberless = std::holds_alternative<sheet::Numberless>(sheet::numberOnLine(line));
    return refusalText(numberless ? CorrectionOutcome::NoNumber : CorrectionOutcome::OutsideSpan);
}

CorrectionOutcome Correction::correct(Calculator& calculator, std::size_t lineInSpan,
                                      std::string_view text) const {
    Outlet& outlet = calculator.outlet_;
    if (const std::optional<CorrectionOutcome> refusal =
            refusalOf(calculator.journal_, lineInSpan)) {
        outlet.notice(NoticeKind::Information, refusalText(*refusal));
        return *refusal;
    }
    const PasteReading reading = readPastedNumber(text);
    if (const auto* refusal = std::get_if<PasteRefusal>(&reading)) {
        outlet.notice(NoticeKind::Information,
                      zyg::refusalText(*refusal, texts::correctionRefused));
        return CorrectionOutcome::NotOneNumber;
    }
    // Computed aside, so that nothing changes unless it all goes through.
    Gathered gathered;
    Calculator replayed(gathered);
    Journal& journal = calculator.journal_;
    const Journal::Revision revision =
        journal.revise(journal.lineSource(lineInSpan), std::get<PastedNumber>(reading));
    journal.lendKept(replayed.journal_);
    try {
        replay(replayed, journal.commands(), revision, gathered.boxes);
    } catch (...) {
        journal.takeBackKept(replayed.journal_, revision);
        throw;
    }

    Parts& parts = calculator.parts_;
    parts.entry = replayed.parts_.entry;
    parts.chain = replayed.parts_.chain;
    parts.memories = replayed.parts_.memories;
    parts.options = replayed.parts_.options;
    calculator.journal_ = std::move(replayed.journal_);
    outlet.replaceSpanLines(gathered.lines);
    if (gathered.display) {
        outlet.showOnDisplay(*gathered.display);
    }
    outlet.enableClearKey(replayed.parts_.clearKeyEnabled);
    if (!gathered.boxes.empty()) {
        outlet.notice(NoticeKind::Information, summaryOf(gathered.boxes));
    }
    return CorrectionOutcome::Done;
}

// The commands a correction took out stay in the journal, not carried out.
// An error a command raises (a number beyond the double range read from an
// operand) would have reached the window's general error box: it is
// gathered with the other boxes, and the next command goes on.
// The boxes gathered before the first command changed are dropped.
void Correction::replay(Calculator& replayed, const std::vector<Command>& commands,
                        const Journal::Revision& revision, std::vector<std::string>& boxes) const {
    replayed.correction_.start_ = start_;
    replayed.parts_ = start_;
    const auto runAgain = [&](const Command& command) {
        if (command.skippedBy != noIndex) {
            replayed.record(command);
            return;
        }
        try {
            replayed.run(command);
        } catch (const CalcError& error) {
            replayed.outlet_.notice(NoticeKind::Message, error.what());
        }
    };
    for (std::size_t at = 0; at < commands.size(); ++at) {
        if (at == revision.firstChanged()) {
            boxes.clear();
        }
        if (const std::optional<Command> paste = revision.pasteBefore(at)) {
            runAgain(*paste);
        }
        if (const std::optional<Command> command = revision.applied(commands[at], at)) {
            runAgain(*command);
        }
    }
}

} // namespace zyg
