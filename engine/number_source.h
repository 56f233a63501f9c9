// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace zyg {

// Where a number comes from: an entry of the span (with its index), or a
// cleared operand, a computation, somewhere else, or no number at all.
//
// One 32-bit code, the kinds above the entries' indices: the journal keeps
// one for every line of a span, and a correction builds that list again.
class NumberSource {
public:
    enum class Kind : std::uint8_t {
        Entry,
        Cleared,   // a cleared operand, nothing entered yet
        Computed,  // a result or a function's
        Elsewhere, // entered before the span or loaded, or made of more than one entry
        None,      // a line without a number
    };

    constexpr NumberSource(Kind kind = Kind::None)
        : code_(kind == Kind::Entry ? 0 : kindBase + static_cast<std::uint32_t>(kind)) {}
    static constexpr NumberSource entry(std::uint32_t index) {
        NumberSource source(Kind::Entry);
        source.code_ = index;
        return source;
    }

    constexpr Kind kind() const {
        return code_ > kindBase ? static_cast<Kind>(code_ - kindBase) : Kind::Entry;
    }
    constexpr bool isEntry() const { return code_ <= kindBase; }
    // Only for an entry.
    constexpr std::uint32_t entryIndex() const { return code_; }

    constexpr bool operator==(const NumberSource&) const = default;

private:
    // The codes above it name the kinds other than an entry.
    static constexpr std::uint32_t kindBase = UINT32_MAX - 4;

    std::uint32_t code_;
};

} // namespace zyg
