// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/journal.h"

#include "engine/number_text.h"
#include "engine/pasted_number.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <variant>

namespace zyg {

namespace {

// The value a pasted number enters, or none when it is no number.
std::optional<double> valueOf(const PastedNumber& number) {
    // None when the entered text does not parse as a number.
    return parseNumber(enteredText(number));
}

std::optional<double> valueOf(std::string_view text) {
    // A text refused as a paste gives none.
    const PasteReading reading = readPastedNumber(text);
    const auto* number = std::get_if<PastedNumber>(&reading);
    return number == nullptr ? std::nullopt : valueOf(*number);
}

} // namespace

// Entry, number and correction indices all restart from 0 with each span.
void Journal::startSpan() {
    numbers_.clear();
    corrections_.clear();
    commands_.clear();
    entries_.clear();
    lines_.clear();
}

void Journal::record(Command command, const std::vector<std::uint32_t>& entered,
                     const std::vector<WrittenLine>& lines) {
    // While the journal is off, nothing is recorded, not even the lines.
    if (!on_) {
        return;
    }
    // The command keeps no entry unless join() finds one among those it typed into.
    command.entry = noIndex;
    join(command, entered);
    commands_.push_back(command);
    for (const WrittenLine& line : lines) {
        lineWritten(line);
    }
}

std::uint32_t Journal::keepNumber(const PastedNumber& number) {
    numbers_.push_back(number);
    // The index of the number just kept: the first number kept in a span is 0.
    return static_cast<std::uint32_t>(numbers_.size() - 1);
}

// An entry's number as the sheet took it is what the correction dialog
// starts from.
void Journal::lineWritten(const WrittenLine& line) {
    NumberSource source = line.source;
    if (source.isEntry()) {
        EntryRecord& entry = entries_[source.entryIndex()];
        entry.number = line.number;
        // A line from an entry that shares a command with another is refused as not one entry,
        // though the entry's number is still kept for it.
        if (!entry.whole) {
            source = NumberSource::Kind::Elsewhere;
        }
    }
    lines_.push_back(source);
}

std::string Journal::entryNumber(NumberSource entry) const {
    // Blanks at both ends are dropped: " 12,5   " gives "12,5", and an all-blank text gives an
    // empty string.
    const std::string_view text = entries_[entry.entryIndex()].number.text();
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

// Nothing of the span's commands is copied: the revision says what changes
// in each as the correction runs them again.
Journal::Revision Journal::revise(NumberSource entry, const PastedNumber& number) {
    Revision revision;
    revision.entry_ = entry.entryIndex();
    revision.numbersBefore_ = numbers_.size();
    revision.correctionsBefore_ = corrections_.size();
    const auto ofEntry = [&](const Command& command) {
        return command.skippedBy == noIndex && command.entry == revision.entry_;
    };
    // first_ is the position of the first command of the entry that no correction skips.
    const auto first = std::find_if(commands_.begin(), commands_.end(), ofEntry);
    revision.first_ = static_cast<std::size_t>(first - commands_.begin());
    // The entry was made only by an earlier correction's paste, with nothing typed into it after:
    // that correction is edited rather than a new one added.
    const bool onlyACorrection =
        first->correction != noIndex &&
        std::find_if(std::next(first), commands_.end(), ofEntry) == commands_.end();
    if (onlyACorrection) {
        revision.correction_ = first->correction;
        const bool backToFirst =
            valueOf(number) == valueOf(corrections_[revision.correction_].firstNumber);
        // Going back to the value the entry had before its first correction drops the paste and
        // brings back the commands it skipped.
        revision.kind_ = backToFirst ? Revision::Kind::BackToFirst : Revision::Kind::NewNumber;
    } else {
        // The new correction's index is the count before the push, and it records the entry's
        // number before any change.
        revision.correction_ = static_cast<std::uint32_t>(corrections_.size());
        corrections_.push_back({entryNumber(entry)});
        revision.kind_ = Revision::Kind::NewCorrection;
    }
    if (revision.kind_ != Revision::Kind::BackToFirst) {
        // BackToFirst keeps no number, as no paste will run.
        revision.number_ = keepNumber(number);
    }
    return revision;
}

// The new journal gets room for as much as this one holds.
void Journal::lendKept(Journal& to) {
    // The extra place in each is for the paste command and its entry.
    to.commands_.reserve(commands_.size() + 1);
    to.entries_.reserve(entries_.size() + 1);
    to.lines_.reserve(lines_.size());
    // Both vectors leave this journal: takeBackKept() must be called if the replay does not
    // replace this journal.
    to.numbers_ = std::move(numbers_);
    to.corrections_ = std::move(corrections_);
}

void Journal::takeBackKept(Journal& from, const Revision& revision) {
    numbers_ = std::move(from.numbers_);
    corrections_ = std::move(from.corrections_);
    numbers_.resize(revision.numbersBefore_);
    // Trimming to the sizes recorded by revise() drops the number and the correction it added.
    corrections_.resize(revision.correctionsBefore_);
}

std::optional<Command> Journal::Revision::pasteBefore(std::size_t at) const {
    // The paste goes in only for a new correction, just before the first command of the entry.
    if (kind_ != Kind::NewCorrection || at != first_) {
        return std::nullopt;
    }
    Command paste{CommandKind::Paste};
    paste.number = number_;
    paste.correction = correction_;
    return paste;
}

std::optional<Command> Journal::Revision::applied(const Command& command, std::size_t at) const {
    Command revised = command;
    switch (kind_) {
    case Kind::NewCorrection:
        if (command.skippedBy == noIndex && command.entry == entry_) {
            // Every command of the entry not yet skipped is marked as skipped by the new
            // correction, so the replay records it without running it.
            revised.skippedBy = correction_;
        }
        break;
    case Kind::NewNumber:
        if (at == first_) {
            revised.number = number_;
        }
        break;
    case Kind::BackToFirst:
        if (at == first_) {
            // The paste itself is neither run nor recorded.
            return std::nullopt;
        }
        if (command.skippedBy == correction_) {
            revised.skippedBy = noIndex;
        }
        break;
    }
    return revised;
}

// One command in two entries: correcting either would undo part of the other.
// Most commands type into one entry, the newest.
void Journal::join(Command& command, const std::vector<std::uint32_t>& entered) {
    if (entered.empty()) {
        // A command that typed into no entry keeps noIndex as its entry.
        return;
    }
    const std::uint32_t last =
        entered.size() == 1 ? entered.front() : *std::max_element(entered.begin(), entered.end());
    if (entries_.size() <= last) {
        entries_.resize(last + 1);
    }
    command.entry = entered.front();
    if (entered.size() > 1) {
        for (const std::uint32_t entry : entered) {
            entries_[entry].whole = false;
        }
    }
}

} // namespace zyg
