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
#include "engine/pasted_number.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zyg {

inline constexpr std::uint32_t noIndex = UINT32_MAX;

enum class CommandKind : std::uint8_t {
    Key,              // code: the Key
    Character,        // code: the typed character
    EditKey,          // code: the EditKey
    Paste,            // number: the pasted number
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
    std::uint32_t number = noIndex;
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
    // A pasted number, kept for the command that pastes it as the entry
    // takes it: however the text came, padded or grouped, it is kept as
    // its few characters.
    std::uint32_t keepNumber(const PastedNumber& number);
    const PastedNumber& numberOf(const Command& command) const { return numbers_[command.number]; }

    std::size_t lineCount() const { return lines_.size(); }
    NumberSource lineSource(std::size_t line) const { return lines_[line]; }
    // The entry's number as the calculator held it when the line took it.
    std::string entryNumber(NumberSource entry) const;

    // A correction of the entry to the number: what it changes in the
    // span's commands, which stay as they are. The entry's commands are
    // taken out and a paste of the number put in their place; a correction
    // back to the entry's first number puts its commands back instead. The
    // number, and the correction when it is new, are kept in this journal.
    class Revision;
    Revision revise(NumberSource entry, const PastedNumber& number);
    // The span's commands, for a correction to run them again.
    const std::vector<Command>& commands() const { return commands_; }
    // The numbers and corrections that the commands name, lent to the journal
    // that a correction writes anew (moved, not copied), and taken back,
    // without the revision's own, when that correction does not go through.
    void lendKept(Journal& to);
    void takeBackKept(Journal& from, const Revision& revision);

private:
    // The tests read which commands made an entry through a probe of theirs.
    friend class CalculatorProbe;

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
    std::vector<PastedNumber> numbers_;
    std::vector<Correction> corrections_;
};

class Journal::Revision {
public:
    enum class Kind : std::uint8_t {
        NewCorrection, // the entry's commands taken out, a paste in their place
        NewNumber,     // the paste of an earlier correction given a new number
        BackToFirst,   // that paste taken out, the entry's commands put back
    };

    // The first command that changes: the entry's first.
    std::size_t firstChanged() const { return first_; }
    // The paste that comes before the span's command at, if any.
    std::optional<Command> pasteBefore(std::size_t at) const;
    // The span's command at as it now runs, or none when it goes.
    std::optional<Command> applied(const Command& command, std::size_t at) const;

private:
    friend class Journal;

    Kind kind_ = Kind::NewCorrection;
    std::size_t first_ = 0;
    std::uint32_t entry_ = noIndex;
    std::uint32_t correction_ = noIndex;
    std::uint32_t number_ = noIndex;
    // How many numbers and corrections the journal kept before it.
    std::size_t numbersBefore_ = 0;
    std::size_t correctionsBefore_ = 0;
};

} // namespace zyg
