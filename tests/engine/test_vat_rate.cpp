// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT rate as "Autre taux..." reads it and as the sheet and the menu
// write it.
#include "engine/vat_rate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using zyg::VatRate;

// One text for VatRate::read: hundredths is the rate it gives in hundredths of a percent ("5,5"
// gives 550), or -1 when the text must be refused.
struct RateCase {
    const char* text;
    int hundredths; // -1: refused
    // The text the rate writes back; it is compared only for accepted cases, so refused ones leave
    // it empty.
    const char* written = "";
};

class RateTexts : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateTexts, AreReadAndWrittenBack) {
    const RateCase& c = GetParam();
    const std::optional<VatRate> rate = VatRate::read(c.text);
    if (c.hundredths < 0) {
        EXPECT_FALSE(rate.has_value()) << c.text;
        return;
    }
    ASSERT_TRUE(rate.has_value()) << c.text;
    EXPECT_EQ(rate->hundredths(), c.hundredths);
    EXPECT_EQ(rate->text(), c.written);
    // The written form must read back to an equal rate: "2.1" is written "2,1", and both give 210.
    EXPECT_EQ(VatRate::read(rate->text()), rate) << "the written rate reads back";
}

// Blanks and tabs around a rate are dropped, and comma or point both work. The written text loses
// leading and trailing zeros: "020,50" becomes "20,5". Refused cases include above 100, a minus
// sign and three decimals.
INSTANTIATE_TEST_SUITE_P(
    Rates, RateTexts,
    ::testing::Values(RateCase{"20", 2000, "20"}, RateCase{"5,5", 550, "5,5"},
                      RateCase{"2.1", 210, "2,1"}, RateCase{" 19,6 ", 1960, "19,6"},
                      RateCase{"\t7,25", 725, "7,25"}, RateCase{"0", 0, "0"},
                      RateCase{"0,01", 1, "0,01"}, RateCase{"100", 10000, "100"},
                      RateCase{"100,00", 10000, "100"}, RateCase{"020,50", 2050, "20,5"},
                      RateCase{"8,05", 805, "8,05"}, RateCase{"100,01", -1}, RateCase{"101", -1},
                      RateCase{"1000", -1}, RateCase{"-5", -1}, RateCase{"5,555", -1},
                      RateCase{"5,", -1}, RateCase{",5", -1}, RateCase{"5,5,5", -1},
                      RateCase{"5 %", -1}, RateCase{"", -1}, RateCase{"  ", -1},
                      RateCase{"1E1", -1}, RateCase{"cinq", -1}, RateCase{"5 5", -1}));

TEST(VatRate, StartsAtTwentyPercent) {
    EXPECT_EQ(VatRate().hundredths(), 2000);
    // 2000 hundredths make a fraction of 0.2, as a rate of 2000 / 10000.
    EXPECT_DOUBLE_EQ(VatRate().fraction(), 0.2);
}

} // namespace
