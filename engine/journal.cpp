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

bool isEntry(NumberSource source) {
    return source < noNumberSource;
}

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

void Journal::startSpan(bool operand1Cleared, bool operand2Cleared) {
    texts_.clear();
    corrections_.clear();
    startOperands_[0] = operand1Cleared ? clearedSource : elsewhereSource;
    startOperands_[1] = operand2Cleared ? clearedSource : elsewhereSource;
    restart();
}

void Journal::restart() {
    commands_.clear();
    entries_.clear();
    lines_.clear();
    std::copy(std::begin(startOperands_), std::end(startOperands_), std::begin(operands_));
    std::fill(std::begin(tapes_), std::end(tapes_), elsewhereSource);
}

void Journal::record(Command command) {
    if (on_) {
        command.entry = noIndex;
        commands_.push_back(command);
    }
}

std::uint32_t Journal::keepText(std::string_view text) {
    texts_.emplace_back(text);
    return static_cast<std::uint32_t>(texts_.size() - 1);
}

void Journal::entered(int operand) {
    if (!on_) {
        return;
    }
    const NumberSource source = operands_[operand - 1];
    if (source == clearedSource) {
        openEntry(operand);
    } else if (isEntry(source)) {
        join(operand, source);
    }
}

void Journal::recalled(int operand) {
    if (on_) {
        openEntry(operand);
    }
}

void Journal::computed(int operand) {
    operands_[operand - 1] = computedSource;
}

void Journal::cleared(int operand) {
    operands_[operand - 1] = clearedSource;
}

// The "0" typed before an operator is a number of its own: the digits typed
// after it make another entry, unless the minus sign typed on it stays.
void Journal::restarted(int operand, bool signKept) {
    operands_[operand - 1] = signKept ? elsewhereSource : clearedSource;
}

void Journal::tapeTakes(int tape, int operand, const OperandText& text) {
    const NumberSource source = operands_[operand - 1];
    tapes_[tape - 1] = source;
    if (on_ && isEntry(source)) {
        entries_[source].number = text;
    }
}

void Journal::tapeSet(int tape, NumberSource source) {
    tapes_[tape - 1] = source;
}

void Journal::lineWritten(NumberSource source) {
    if (on_) {
        lines_.push_back(isEntry(source) && !entries_[source].whole ? elsewhereSource : source);
    }
}

std::string Journal::entryNumber(NumberSource entry) const {
    const std::string_view text = entries_[entry].number.text();
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

std::vector<std::size_t> Journal::entryCommands(NumberSource entry) const {
    std::vector<std::size_t> positions;
    std::size_t live = 0;
    for (const Command& command : commands_) {
        if (command.skippedBy != noIndex) {
            continue;
        }
        if (command.entry == entry) {
            positions.push_back(live);
        }
        ++live;
    }
    return positions;
}

Journal::Corrected Journal::correctedCommands(NumberSource entry, std::string_view text) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        if (commands_[i].skippedBy == noIndex && commands_[i].entry == entry) {
            at.push_back(i);
        }
    }
    Command& first = commands_[at.front()];
    const bool onlyACorrection = at.size() == 1 && first.correction != noIndex;
    if (onlyACorrection) {
        const std::uint32_t correction = first.correction;
        if (pastedValue(text) == pastedValue(corrections_[correction].firstNumber)) {
            for (Command& command : commands_) {
                if (command.skippedBy == correction) {
                    command.skippedBy = noIndex;
                }
            }
            commands_.erase(commands_.begin() + static_cast<std::ptrdiff_t>(at.front()));
        } else {
            first.text = keepText(text);
        }
    } else {
        const auto correction = static_cast<std::uint32_t>(corrections_.size());
        corrections_.push_back({entryNumber(entry)});
        for (const std::size_t i : at) {
            commands_[i].skippedBy = correction;
        }
        Command paste{CommandKind::Paste};
        paste.text = keepText(text);
        paste.correction = correction;
        commands_.insert(commands_.begin() + static_cast<std::ptrdiff_t>(at.front()), paste);
    }
    Corrected corrected{std::move(commands_), at.front()};
    restart();
    return corrected;
}

void Journal::reserve(std::size_t commands, std::size_t lines) {
    commands_.reserve(commands);
    lines_.reserve(lines);
}

void Journal::join(int operand, std::uint32_t entry) {
    Command* command = current();
    if (command == nullptr) {
        return;
    }
    if (command->entry == noIndex) {
        command->entry = entry;
    } else if (command->entry != entry) {
        // One command in two entries: correcting either would undo part of the other.
        entries_[command->entry].whole = false;
        entries_[entry].whole = false;
    }
    operands_[operand - 1] = entry;
}

void Journal::openEntry(int operand) {
    if (current() == nullptr) {
        operands_[operand - 1] = elsewhereSource;
        return;
    }
    entries_.push_back({});
    join(operand, static_cast<std::uint32_t>(entries_.size() - 1));
}

} // namespace zyg
