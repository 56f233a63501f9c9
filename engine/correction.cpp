// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers taken back from the sheet, and entries of the span corrected: the
// span's commands run again from the state at its start, with the new number
// in place of the entry that made the line's.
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

std::string_view refusalText(CorrectionOutcome outcome) {
    switch (outcome) {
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

void Calculator::takeNumberFromLine(std::string_view line) {
    const sheet::LineNumber number = sheet::numberOnLine(line);
    if (const auto* text = std::get_if<std::string>(&number)) {
        pasteNumber(*text);
        return;
    }
    notice(NoticeKind::Information,
           std::get<sheet::Numberless>(number) == sheet::Numberless::WithoutNumber
               ? texts::lineWithoutNumber
               : texts::lineNotWritten);
}

void Calculator::startSpan() {
    entry_.startSpan();
    chain_.startSpan();
    journal_.startSpan();
    spanStart_ = {entry_, chain_, memories_, options_, clearKeyEnabled_};
}

std::optional<CorrectionOutcome> Calculator::refusalOf(std::size_t lineInSpan) const {
    if (lineInSpan >= journal_.lineCount()) {
        return CorrectionOutcome::OutsideSpan;
    }
    switch (journal_.lineSource(lineInSpan).kind()) {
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

std::optional<std::string> Calculator::numberToCorrect(std::size_t lineInSpan) {
    if (const std::optional<CorrectionOutcome> refusal = refusalOf(lineInSpan)) {
        notice(NoticeKind::Information, refusalText(*refusal));
        return std::nullopt;
    }
    return journal_.entryNumber(journal_.lineSource(lineInSpan));
}

void Calculator::refuseLineBeforeSpan(std::string_view line) {
    const bool numberless = std::holds_alternative<sheet::Numberless>(sheet::numberOnLine(line));
    notice(NoticeKind::Information,
           refusalText(numberless ? CorrectionOutcome::NoNumber : CorrectionOutcome::OutsideSpan));
}

std::vector<std::size_t> Calculator::entryCommandsOfLine(std::size_t lineInSpan) const {
    if (refusalOf(lineInSpan)) {
        return {};
    }
    return journal_.entryCommands(journal_.lineSource(lineInSpan));
}

std::optional<std::string> Calculator::correctionRefusal(std::string_view text) {
    const PasteReading reading = readPastedNumber(text);
    if (const auto* refusal = std::get_if<PasteRefusal>(&reading)) {
        return numberRefusal(*refusal, texts::correctionRefused);
    }
    return std::nullopt;
}

CorrectionOutcome Calculator::correctEntry(std::size_t lineInSpan, std::string_view text) {
    if (const std::optional<CorrectionOutcome> refusal = refusalOf(lineInSpan)) {
        notice(NoticeKind::Information, refusalText(*refusal));
        return *refusal;
    }
    const PasteReading reading = readPastedNumber(text);
    if (const auto* refusal = std::get_if<PasteRefusal>(&reading)) {
        notice(NoticeKind::Information, numberRefusal(*refusal, texts::correctionRefused));
        return CorrectionOutcome::NotOneNumber;
    }
    Journal journal = journal_;
    const Journal::Corrected corrected =
        journal.correctedCommands(journal_.lineSource(lineInSpan), text);
    journal.reserve(corrected.commands.size(), journal_.lineCount());

    // Computed aside, so that nothing changes unless it all goes through.
    Gathered gathered;
    Calculator replayed(gathered);
    replayed.replay(spanStart_, std::move(journal), corrected, gathered.boxes);

    entry_ = replayed.entry_;
    chain_ = replayed.chain_;
    memories_ = replayed.memories_;
    options_ = replayed.options_;
    journal_ = std::move(replayed.journal_);
    events_->spanLinesReplaced(gathered.lines);
    if (gathered.display) {
        events_->displayChanged(*gathered.display);
    }
    setClearKeyEnabled(replayed.clearKeyEnabled_);
    if (!gathered.boxes.empty()) {
        notice(NoticeKind::Information, summaryOf(gathered.boxes));
    }
    return CorrectionOutcome::Done;
}

// The commands a correction took out stay in the journal, not carried out.
// An error a command raises (a number beyond the double range read from an
// operand) would have reached the window's general error box: it is
// gathered with the other boxes, and the next command goes on.
// The boxes gathered before the first command changed are dropped.
void Calculator::replay(const SpanStart& start, Journal journal,
                        const Journal::Corrected& corrected, std::vector<std::string>& boxes) {
    spanStart_ = start;
    entry_ = start.entry;
    chain_ = start.chain;
    memories_ = start.memories;
    options_ = start.options;
    clearKeyEnabled_ = start.clearKeyEnabled;
    journal_ = std::move(journal);
    for (std::size_t i = 0; i < corrected.commands.size(); ++i) {
        const Command& command = corrected.commands[i];
        if (i == corrected.firstChanged) {
            boxes.clear();
        }
        if (command.skippedBy != noIndex) {
            record(command);
            continue;
        }
        try {
            run(command);
        } catch (const CalcError& error) {
            events_->noticeShown(NoticeKind::Message, error.what());
        }
    }
}

} // namespace zyg
