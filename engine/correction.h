// SPDX-License-Identifier: GPL-3.0-or-later
// Entries of the span corrected: the span's commands run again, on a
// calculator of their own, from the state at the span's start, with the new
// number pasted in place of the entry that made the line's; what the new
// computation would have told the window is gathered and told at once.
#pragma once

#include "engine/journal.h"
#include "engine/parts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyg {

class Calculator;

// What became of a correction.
enum class CorrectionOutcome {
    Done,
    OutsideSpan,    // the line was written before the span began
    NoNumber,       // the line carries no number
    ComputedNumber, // a result or a function's
    NotOneEntry,    // entered before the span, loaded, or not by one entry
    NotOneNumber,   // the new text is refused as a paste is
};

class Correction {
public:
    // The whole state at the span's start, which every correction of the
    // span computes from.
    void startSpan(const Parts& parts) { start_ = parts; }

    // Why the number of the line (counted from the span's start) cannot be
    // corrected, if it cannot.
    static std::optional<CorrectionOutcome> refusalOf(const Journal& journal,
                                                      std::size_t lineInSpan);
    // The information box of a refusal.
    static std::string_view refusalText(CorrectionOutcome refusal);
    // The box of a line written before the span: it carries no number (the
    // heading, a separator), or it was written before the span.
    static std::string_view beforeSpanText(std::string_view line);

    // The calculator's span computed again with the text in place of the
    // entry that made the line's number, or the refusal's box.
    CorrectionOutcome correct(Calculator& calculator, std::size_t lineInSpan,
                              std::string_view text) const;

private:
    // The span's commands run again on the replayed calculator, whose journal
    // holds the numbers and corrections they name.
    void replay(Calculator& replayed, const std::vector<Command>& commands,
                const Journal::Revision& revision, std::vector<std::string>& boxes) const;

    Parts start_;
};

} // namespace zyg
