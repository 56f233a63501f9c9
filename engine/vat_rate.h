// SPDX-License-Identifier: GPL-3.0-or-later
// A VAT rate from 0 to 100 %, kept in hundredths of a percent so that the
// rates of the menu (5,5 %, 2,1 %) are exact and a journaled command holds one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyg {

class VatRate {
public:
    // 100 %.
    static constexpr std::uint16_t largestHundredths = 10000;

    // 20 %, the rate of a first start.
    constexpr VatRate() = default;
    // hundredths is at most largestHundredths.
    explicit constexpr VatRate(std::uint16_t hundredths) : hundredths_(hundredths) {}

    // Blanks, digits, a comma or a point and at most two decimals, blanks:
    // "5,5", "19.6", " 20 ". Nothing for another text or a rate above 100.
    static std::optional<VatRate> read(std::string_view text);

    constexpr std::uint16_t hundredths() const { return hundredths_; }
    // The rate as a fraction: 0.2 for 20 %.
    double fraction() const { return hundredths_ / (100.0 * 100.0); }
    // French, without needless decimals: "20", "5,5", "19,25".
    std::string text() const;

    constexpr bool operator==(const VatRate&) const = default;

private:
    std::uint16_t hundredths_ = 2000;
};

} // namespace zyg
