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

// The value a pasted text enters, or none when it is no number.
std::optional<double> pastedValue(std::string_view text) {
    const PasteReading reading = readPastedNumber(text);
    const auto* number = std::get_if<PastedNumber>(&reading);
    if (number == nullptr) {
        return std::nullopt;
    }
    std::string written = number->negative ? "-" : "";
    written += number->mantissa;
    if (!number->exponentDigits.empty()) {
        written += number->exponentNegative ? "E-" : "E";
        written += number->exponentDigits;
    }
    return parseNumber(written);
}

} // namespace

void Journal::startSpan() {
    texts_.clear();
    corrections_.clear();
    commands_.clear();
    entries_.clear();
    lines_.clear();
}

void Journal::record(Command command, const std::vector<std::uint32_t>& entered,
                     const std::vector<WrittenLine>& lines) {
    if (!on_) {
        return;
    }
    command.entry = noIndex;
    join(command, entered);
    commands_.push_back(command);
    for (const WrittenLine& line : lines) {
        lineWritten(line);
    }
}

std::uint32_t Journal::keepText(std::string_view text) {
    texts_.emplace_back(text);
    return static_cast<std::uint32_t>(texts_.size() - 1);
}

// An entry's number as the sheet took it is what the correction dialog
// starts from.
void Journal::lineWritten(const WrittenLine& line) {
    NumberSource source = line.source;
    if (source.isEntry()) {
        EntryRecord& entry = entries_[source.entryIndex()];
        entry.number = line.number;
        if (!entry.whole) {
            source = NumberSource::Kind::Elsewhere;
        }
    }
    lines_.push_back(source);
}

std::string Journal::entryNumber(NumberSource entry) const {
    const std::string_view text = entries_[entry.entryIndex()].number.text();
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

// The commands are copied once, with room for the paste; the entries and
// lines, which the new computation writes again, are not.
Journal::Corrected Journal::corrected(NumberSource entry, std::string_view text) const {
    Corrected result{Journal(on_), {}, 0};
    Journal& journal = result.journal;
    journal.texts_ = texts_;
    journal.corrections_ = corrections_;
    std::vector<Command>& commands = result.commands;
    commands.reserve(commands_.size() + 1);
    commands = commands_;

    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].skippedBy == noIndex && commands[i].entry == entry.entryIndex()) {
            at.push_back(i);
        }
    }
    Command& first = commands[at.front()];
    const bool onlyACorrection = at.size() == 1 && first.correction != noIndex;
    if (onlyACorrection) {
        const std::uint32_t correction = first.correction;
        if (pastedValue(text) == pastedValue(corrections_[correction].firstNumber)) {
            for (Command& command : commands) {
                if (command.skippedBy == correction) {
                    command.skippedBy = noIndex;
                }
            }
            commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(at.front()));
        } else {
            first.text = journal.keepText(text);
        }
    } else {
        const auto correction = static_cast<std::uint32_t>(journal.corrections_.size());
        journal.corrections_.push_back({entryNumber(entry)});
        for (const std::size_t i : at) {
            commands[i].skippedBy = correction;
        }
        Command paste{CommandKind::Paste};
        paste.text = journal.keepText(text);
        paste.correction = correction;
        commands.insert(commands.begin() + static_cast<std::ptrdiff_t>(at.front()), paste);
    }
    result.firstChanged = at.front();
    journal.commands_.reserve(commands.size());
    journal.entries_.reserve(entries_.size() + 1);
    journal.lines_.reserve(lines_.size());
    return result;
}

// One command in two entries: correcting either would undo part of the other.
// Most commands type into one entry, the newest.
void Journal::join(Command& command, const std::vector<std::uint32_t>& entered) {
    if (entered.empty()) {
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
