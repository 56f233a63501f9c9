// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the current span: every command given to the calculator
// since the span began (at start, at a load, and whenever the window says the
// sheet was erased, put back or edited by hand), the entries those commands
// made, and where the number of each sheet line written since then comes
// from. It records commands, never states: the calculator keeps the one state
// of the span's start and computes the rest again when an entry is corrected.
#pragma once

#include "engine/number_source.h"
#include "engine/operands.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyg {

inline constexpr std::uint32_t noIndex = UINT32_MAX;

enum class CommandKind : std::uint8_t {
    Key,              // code: the Key
    Character,        // code: the typed character
    EditKey,          // code: the EditKey
    Paste,            // text: the pasted text
    Decimals,         // code: the option 0 to 4
    InformationBoxes, // the option toggled
    TodaysHabits,     // code: 1 when the option is set, 0 when it is cleared
    Saved,            // both files of a save written
    Vat,              // code: the VatWay
    VatRate,          // code: the rate in hundredths of a percent
};

struct Command {
    CommandKind kind = CommandKind::Key;
    std::uint16_t code = 0;
    std::uint32_t text = noIndex;
    // A paste that a correction put in place of an entry: that correction.
    std::uint32_t correction = noIndex;
    // A command a correction took out of the sequence: that correction. It
    // stays in the journal so that correcting back can put it in again.
    std::uint32_t skippedBy = noIndex;
    // The entry the command belongs to, found as it runs.
    std::uint32_t entry = noIndex;
};

// A line written on the sheet: where its number comes from and, for an
// entry's, the number as the sheet took it.
struct WrittenLine {
    NumberSource source;
    OperandText number;
};

class Journal {
public:
    explicit Journal(bool on) : on_(on) {}
    bool on() const { return on_; }

    // Forgets the commands, entries and lines.
    void startSpan();

    // A command carried out: the entries it typed into (in the order the
    // entry numbered them) and the lines it wrote. A command skipped by a
    // correction did neither.
    void record(Command command, const std::vector<std::uint32_t>& entered = {},
                const std::vector<WrittenLine>& lines = {});
    // A pasted text, kept for the command that pastes it.
    std::uint32_t keepText(std::string_view text);
    const std::string& textOf(const Command& command) const { return texts_[command.text]; }

    std::size_t lineCount() const { return lines_.size(); }
    NumberSource lineSource(std::size_t line) const { return lines_[line]; }
    // The entry's number as the calculator held it when the line took it.
    std::string entryNumber(NumberSource entry) const;

    // The span's commands with the entry's commands taken out and a paste
    // of the text in their place; a correction back to the entry's first
    // number puts its commands back instead. They come with the journal to
    // run them into: this one's texts and corrections with the correction's
    // own, no commands yet, with room for as many as this one holds. Those
    // before the first one changed run as they ran.
    struct Corrected;
    Corrected corrected(NumberSource entry, std::string_view text) const;

private:
    // The tests read which commands made an entry through a probe of theirs.
    friend class CalculatorProbe;

    // Back to the span's start, keeping the texts and the corrections.
    void join(Command& command, const std::vector<std::uint32_t>& entered);
    void lineWritten(const WrittenLine& line);

    struct EntryRecord {
        OperandText number;
        bool whole = true; // no command of it belongs to another entry
    };
    struct Correction {
        std::string firstNumber; // the number of the entry first corrected
    };

    bool on_;
    std::vector<Command> commands_;
    std::vector<EntryRecord> entries_;
    std::vector<NumberSource> lines_;
    std::vector<std::string> texts_;
    std::vector<Correction> corrections_;
};

struct Journal::Corrected {
    Journal journal;
    std::vector<Command> commands;
    std::size_t firstChanged = 0;
};

} // namespace zyg
