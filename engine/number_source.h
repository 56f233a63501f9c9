// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace zyg {

// Where a number comes from: an entry of the span (with its index), or a
// cleared operand, a computation, somewhere else, or no number at all.
class NumberSource {
public:
    enum class Kind : std::uint8_t {
        Entry,
        Cleared,   // a cleared operand, nothing entered yet
        Computed,  // a result or a function's
        Elsewhere, // entered before the span or loaded, or made of more than one entry
        None,      // a line without a number
    };

    constexpr NumberSource(Kind kind = Kind::None) : kind_(kind) {}
    static constexpr NumberSource entry(std::uint32_t index) {
        NumberSource source(Kind::Entry);
        source.entry_ = index;
        return source;
    }

    constexpr Kind kind() const { return kind_; }
    constexpr bool isEntry() const { return kind_ == Kind::Entry; }
    // Only for an entry.
    constexpr std::uint32_t entryIndex() const { return entry_; }

    constexpr bool operator==(const NumberSource&) const = default;

private:
    Kind kind_;
    std::uint32_t entry_ = 0;
};

} // namespace zyg
