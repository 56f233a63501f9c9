// SPDX-License-Identifier: GPL-3.0-or-later
// What the correction tests read in the calculator's journal: which of the
// span's commands made the entry that a line's number comes from (the
// reference streams of the differential checks replace exactly these), and
// the numbers its pastes keep.
#pragma once

#include "engine/calculator.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zyg {

class CalculatorProbe {
public:
    // Positions among the span's commands still in the sequence (a command a
    // correction took out is not counted); none when the line's number
    // cannot be corrected.
    static std::vector<std::size_t> entryCommandsOfLine(const Calculator& calculator,
                                                        std::size_t lineInSpan) {
        const Journal& journal = calculator.journal_;
        if (Correction::refusalOf(journal, lineInSpan)) {
            return {};
        }
        const NumberSource entry = journal.lineSource(lineInSpan);
        std::vector<std::size_t> positions;
        std::size_t live = 0;
        for (const Command& command : journal.commands_) {
            if (command.skippedBy != noIndex) {
                continue;
            }
            if (command.entry == entry.entryIndex()) {
                positions.push_back(live);
            }
            ++live;
        }
        return positions;
    }

    // The numbers of the span's pastes still in the sequence, as the journal
    // keeps them.
    static std::vector<std::string> pastedNumbers(const Calculator& calculator) {
        const Journal& journal = calculator.journal_;
        std::vector<std::string> numbers;
        for (const Command& command : journal.commands_) {
            if (command.kind == CommandKind::Paste && command.skippedBy == noIndex) {
                numbers.push_back(enteredText(journal.numberOf(command)));
            }
        }
        return numbers;
    }
};

} // namespace zyg
