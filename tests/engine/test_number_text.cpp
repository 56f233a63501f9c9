// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/errors.h"
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <numbers>
#include <random>
#include <string>
#include <utility>

namespace {

using zyg::formatWithMask;
using zyg::parseNumber;
using zyg::shortestText;

// Extremes shared by several tables below: the largest finite double, the smallest subnormal, and
// infinity.
constexpr double maxDouble = std::numeric_limits<double>::max();
constexpr double minSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double infinity = std::numeric_limits<double>::infinity();

// A double and the exact text shortestText must write for it. The same table is reused for the
// read-back test and for the comma-locale test.
struct ShortestTextCase {
    double x;
    const char* text;
};

// The notation is chosen after rounding to fifteen digits. For example, 999999999999999.5 rounds
// to 1000000000000000, which has sixteen integer digits and so is written as 1E15. In the other
// direction, 0.00009999999999999995 rounds up to 0,0001 and stays in fixed notation. Minus zero is
// written as "0", without its sign.
const ShortestTextCase shortestTextCases[] = {
    {1e15, "1E15"},
    {0.00001, "1E-5"},
    {1.5e-7, "1,5E-7"},
    {0.0001, "0,0001"},
    {std::numbers::pi, "3,14159265358979"},
    {0, "0"},
    {-0.0, "0"},
    {12.5, "12,5"},
    {-0.5, "-0,5"},
    {-1.0 / 3, "-0,333333333333333"},
    {2.0 / 3, "0,666666666666667"},
    {1e20, "1E20"},
    {-1e20, "-1E20"},
    {100, "100"},
    {123456789012345.0, "123456789012345"},
    // Ties of the shortest decimal form round away from zero.
    {0.125, "0,125"},
    {1.00000000000005, "1,00000000000005"},
    {1.000000000000005, "1,00000000000001"},
    {-1.000000000000005, "-1,00000000000001"},
    {2.0000000000000015, "2"},
    // Boundaries of the fixed notation, taken after rounding.
    {999999999999999.0, "999999999999999"},
    {999999999999999.5, "1E15"},
    {-999999999999999.5, "-1E15"},
    {1234567890123456.0, "1,23456789012346E15"},
    {0.0000999999999999999, "9,99999999999999E-5"},
    {0.00009999999999999995, "0,0001"},
    {0.000123456789, "0,000123456789"},
    {0.0000123, "1,23E-5"},
    // Extremes.
    {maxDouble, "1,79769313486232E308"},
    {-maxDouble, "-1,79769313486232E308"},
    {std::numeric_limits<double>::min(), "2,2250738585072E-308"},
    {minSubnormal, "5E-324"},
    {1e-320, "1E-320"},
    {1.2345678901234567e-310, "1,23456789012346E-310"},
};

// The value streamed into the message identifies which row failed.
TEST(ShortestText, WritesAtMostFifteenDigitsWithTheComma) {
    for (const auto& c : shortestTextCases) {
        EXPECT_EQ(shortestText(c.x), c.text) << "x = " << c.x;
    }
}

// Infinities and NaN give fixed words instead of an exception.
TEST(ShortestText, WritesNonFiniteValuesWithoutFailing) {
    EXPECT_EQ(shortestText(infinity), "INF");
    EXPECT_EQ(shortestText(-infinity), "-INF");
    EXPECT_EQ(shortestText(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

// A mask, a value, and the text formatWithMask must produce from them.
struct FormatCase {
    const char* mask;
    double x;
    const char* text;
};

// In "#0.##", the 0 is a required integer digit and each # is an optional decimal, dropped while
// it is zero. A 0 after the point is a required decimal. Ties round away from zero as the number
// is typed: 2.675 gives "2,68", although its nearest double lies just below 2.675. Fixed masks
// hand values of 1E18 and above to shortestText. Exponent masks keep two integer digits: 12345
// under "#0.##E+00" keeps four significant digits, giving 12,35 with exponent +03.
const FormatCase formatCases[] = {
    {"#0.##", 0.125, "0,13"},
    {"#0.##", 3, "3"},
    {"#0.##", 12.5, "12,5"},
    {"#0", 12.5, "13"},
    {"#0.#", 12.25, "12,3"},
    {"#0.###", 1.0005, "1,001"},
    {"#0.####", 0.00005, "0,0001"},
    {"#0.####", 0.00004, "0"},
    // Ties of the number as typed, away from zero.
    {"#0.##", 1.005, "1,01"},
    {"#0.##", 2.675, "2,68"},
    {"#0.##", -0.125, "-0,13"},
    {"#0.##", 0.005, "0,01"},
    {"#0", 0.5, "1"},
    {"#0", -2.5, "-3"},
    // Carries through every digit.
    {"#0.##", 9.995, "10"},
    {"#0.##", -99.999, "-100"},
    {"#0", 999999.5, "1000000"},
    // Values that round to zero: no sign, required digits only.
    {"#0.##", 0, "0"},
    {"#0.##", -0.0, "0"},
    {"#0.##", -0.004, "0"},
    {"#0.##", 0.0049999, "0"},
    {"#0.0##", -0.0001, "0,0"},
    {"#0.##", minSubnormal, "0"},
    // Required decimals.
    {"#0.0##", 5, "5,0"},
    {"#0.0##", 1.23456, "1,235"},
    {"#0.0##", -1.2, "-1,2"},
    {"#0.0##", 107.3749, "107,375"},
    {"#0.0########", 12, "12,0"},
    {"#0.0########", 0, "0,0"},
    {"#0.0########", 1.0 / 3, "0,333333333"},
    {"#0.0########", 0.0000000005, "0,000000001"},
    // Large values: digits as far as the value goes, shortestText from 1E18.
    {"#0.##", 123456789012345678.0, "123456789012345680"},
    {"#0.##", 999999999999999999.0, "1E18"},
    {"#0.##", 1e18, "1E18"},
    {"#0.##", -1e18, "-1E18"},
    {"#0.##", 1e300, "1E300"},
    {"#0.##", maxDouble, "1,79769313486232E308"},
    {"#0.0##", 1e17, "100000000000000000,0"},
    // Exponent masks: as many significant digits as placeholders.
    {"#0.##E+00", 5, "50E-01"},
    {"#0.##E+00", 1500, "15E+02"},
    {"#0.##E+00", 12345, "12,35E+03"},
    {"#0.##E+00", -12345, "-12,35E+03"},
    {"#0.##E+00", 12.5, "12,5E+00"},
    {"#0.##E+00", 0.001234, "12,34E-04"},
    {"#0.##E+00", 99.995, "10E+01"},
    {"#0.##E+00", 99.994, "99,99E+00"},
    {"#0E+00", 5000, "50E+02"},
    {"#0E+00", 995, "10E+02"},
    {"#0.#E+00", 1e20, "10E+19"},
    {"#0.####E+00", std::numbers::pi, "31,4159E-01"},
    {"#0.##E+00", maxDouble, "17,98E+307"},
    {"#0.##E+00", minSubnormal, "50E-325"},
    {"#0.##E+00", 1e-300, "10E-301"},
    // Zero under an exponent mask: its required digits and a zero exponent.
    {"#0.##E+00", 0, "0E+00"},
    {"#0.##E+00", -0.0, "0E+00"},
};

// The message names both the mask and the value of the failing row.
TEST(FormatWithMask, FollowsTheMask) {
    for (const auto& c : formatCases) {
        EXPECT_EQ(formatWithMask(c.mask, c.x), c.text) << "mask " << c.mask << ", x = " << c.x;
    }
}

// Non-finite values give the same words as shortestText under any mask, exponent masks included.
TEST(FormatWithMask, WritesNonFiniteValuesWithoutFailing) {
    EXPECT_EQ(formatWithMask("#0.##", infinity), "INF");
    EXPECT_EQ(formatWithMask("#0.##E+00", -infinity), "-INF");
    EXPECT_EQ(formatWithMask("#0", std::numeric_limits<double>::quiet_NaN()), "NAN");
}

// A grouping mask, an empty mask and an exponent mask with no exponent digits all throw instead of
// falling back to some default layout.
TEST(FormatWithMask, RejectsMasksItDoesNotKnow) {
    EXPECT_THROW(formatWithMask("#,##0.00", 1), std::invalid_argument);
    EXPECT_THROW(formatWithMask("", 1), std::invalid_argument);
    EXPECT_THROW(formatWithMask("#0.##E", 1), std::invalid_argument);
}

// A text and the double parseNumber must return for it. The test compares with EXPECT_EQ, so the
// result must match exactly.
struct ParseNumberCase {
    const char* text;
    double x;
};

// Blank padding, a bare comma, a leading plus sign, a dangling E, a lower-case e and leading zeros
// are all accepted. A comma alone reads as 0. The last rows need correct rounding: 2,5E-324 lies
// just above half the smallest subnormal, so it rounds up to that subnormal.
const ParseNumberCase parseNumberCases[] = {
    // Operand texts as the engine holds them.
    {" 12,5", 12.5},
    {"-0,333333333333333", -0.333333333333333},
    {" 1E20", 1e20},
    {" 5E+3", 5000},
    {" 5E-0", 5},
    {" 5E-3", 0.005},
    {" 0                       ", 0},
    {" 12,5E+02                ", 1250},
    {"-1,79769313486231E308", -1.79769313486231e308},
    // Loose forms.
    {",", 0},
    {" 12,", 12},
    {",5", 0.5},
    {"-,5", -0.5},
    {"+7", 7},
    {" 5E+", 5},
    {"5E", 5},
    {"5e2", 500},
    {",E5", 0},
    {"0012,50", 12.5},
    {"1E0005", 1e5},
    {"  3  ", 3},
    // Correct rounding of long texts and of the range's ends.
    {"0,1000000000000000055511151231257827", 0.1},
    {"1,7976931348623157E308", maxDouble},
    {"4,9406564584124654E-324", minSubnormal},
    {"2,5E-324", minSubnormal},
    {"1E-320", 1e-320},
};

TEST(ParseNumber, ReadsCommaTexts) {
    for (const auto& c : parseNumberCases) {
        EXPECT_EQ(parseNumber(c.text), c.x) << '"' << c.text << '"';
    }
}

// Exponents out of range give a signed infinity or a signed zero rather than an error, even with
// exponent 9999; 1E10000 is rejected in the next test. signbit is used because -0 compares equal
// to 0.
TEST(ParseNumber, GivesInfinityBeyondTheDoubleRangeAndZeroBelowIt) {
    EXPECT_EQ(parseNumber("1E400"), infinity);
    EXPECT_EQ(parseNumber("-1E400"), -infinity);
    EXPECT_EQ(parseNumber("1,8E308"), infinity);
    EXPECT_EQ(parseNumber("1E9999"), infinity);
    EXPECT_EQ(parseNumber("123456789E9999"), infinity);
    EXPECT_EQ(parseNumber("0,000001E-9999"), 0);
    EXPECT_EQ(parseNumber("1E-400"), 0);
    EXPECT_TRUE(std::signbit(parseNumber("-1E-400")));
    EXPECT_EQ(parseNumber("0E9999"), 0);
}

// Every text must throw NotANumber, and its message must quote the text between single quotes. The
// list covers a full stop, tabs, doubled signs, stray letters, hexadecimal, and the words inf and
// nan.
TEST(ParseNumber, RejectsOtherTextsNamingThem) {
    const char* rejected[] = {
        "",         "   ",  "1.5",       "1,5,3", "+",   "-",   " - 5",  "1 2",
        "E5",       "1E5E", "1E+-5",     "--1",   "abc", "12a", "1,5 x", "1E10000",
        "1E-10000", "\t1",  "1\xc2\xa0", "0x10",  "inf", "nan", "1_000",
    };
    // If parseNumber returns, the text was accepted and the row fails. An exception of any other
    // type escapes the loop and fails the test too.
    for (const char* text : rejected) {
        try {
            parseNumber(text);
            ADD_FAILURE() << '"' << text << "\" was accepted";
        } catch (const zyg::NotANumber& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) +
                          "' n'est pas une valeur en virgule flottante correcte");
        }
    }
}

// 254 zeros followed by a 1 make 255 characters and read as 1. Adding one trailing blank, which is
// otherwise accepted as padding, makes the text too long, so it throws.
TEST(ParseNumber, RejectsTextsLongerThan255Characters) {
    const std::string longest = std::string(254, '0') + "1";
    EXPECT_EQ(parseNumber(longest), 1);
    const std::string tooLong = longest + " ";
    EXPECT_THROW(parseNumber(tooLong), zyg::NotANumber);
}

// The text of the value read back must equal the original text. The largest doubles are skipped
// because their fifteen-digit text overflows, as the next test shows.
TEST(ParseNumber, ReadsBackWhatShortestTextWrites) {
    for (const auto& c : shortestTextCases) {
        if (std::fabs(c.x) == maxDouble) {
            continue;
        }
        const double back = parseNumber(shortestText(c.x));
        EXPECT_EQ(shortestText(back), c.text) << "x = " << c.x;
    }
}

// Rounded to 15 digits, the largest double lies beyond the range: its text
// reads back as an overflow, which the engine reports.
TEST(ParseNumber, ReadsTheLargestDoubleAsWrittenAsInfinity) {
    // maxDouble is written as 1,79769313486232E308, which lies above maxDouble, so it reads back
    // as infinity.
    EXPECT_EQ(parseNumber(shortestText(maxDouble)), infinity);
    EXPECT_EQ(parseNumber(shortestText(-maxDouble)), -infinity);
}

// These cases expect true only while the fifteen-digit text reads back finite.
// 1,797693134862315E308 rounds up to the same text as maxDouble, so it does not fit, and neither
// infinity nor NaN ever fits.
TEST(FitsWhenWritten, OnlyTheLargestDoublesWriteBeyondTheRange) {
    const std::pair<double, bool> cases[] = {
        {0.0, true},
        {1e308, true},
        {1.79769313486231e308, true},
        {-1.79769313486231e308, true},
        {1.797693134862315e308, false},
        {maxDouble, false},
        {-maxDouble, false},
        {infinity, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& [x, fits] : cases) {
        EXPECT_EQ(zyg::fitsWhenWritten(x), fits) << x;
    }
}

// A French locale for the C library, built from the system's locale sources
// into a folder of the test's own when the machine has none installed (as a
// fresh machine has not): the conversions must be tested under a decimal
// comma, not carry on in "C". Empty when it cannot be had.
std::filesystem::path builtLocales;

// Registered with atexit. The error_code overload keeps a failed removal from throwing during
// exit.
void removeBuiltLocales() {
    std::error_code ignored;
    std::filesystem::remove_all(builtLocales, ignored);
}

// The static lambda runs only once per process. Installed names are tried first; a successful
// setlocale also switches the C locale, and SetUp sets it again in any case.
std::string frenchCLocale() {
    static const std::string name = [] {
        for (const char* installed : {"fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, installed) != nullptr) {
                return std::string(installed);
            }
        }
        namespace fs = std::filesystem;
        // The random suffix keeps concurrent test runs from sharing or deleting each other's
        // folder.
        const fs::path folder =
            fs::temp_directory_path() / ("zyg-locales-" + std::to_string(std::random_device()()));
        fs::create_directories(folder);
        builtLocales = folder;
        std::atexit(removeBuiltLocales);
        // The path is single-quoted for the shell, and localedef's output is discarded.
        const std::string build = "localedef -i fr_FR -f UTF-8 '" +
                                  (folder / "fr_FR.UTF-8").string() + "' >/dev/null 2>&1";
        // localedef warns about the sources' fine points, and may exit with 1
        // when it has written the locale all the same.
        [[maybe_unused]] const int status = std::system(build.c_str());
        ::setenv("LOCPATH", folder.c_str(), 1);
        // The name is returned even if the build failed; SetUp's assertion on setlocale is what
        // reports that.
        return std::string("fr_FR.UTF-8");
    }();
    return name;
}

// A decimal-comma locale for the C library, and a global C++ locale whose
// decimal point is the full stop's opposite.
class CommaLocale : public ::testing::Test {
protected:
    // A numpunct facet with a comma decimal point, a full-stop thousands separator and groups of
    // three, the reverse of "C". Any conversion that goes through the global C++ locale would show
    // these characters.
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    // The previous C locale name is copied at once, because later setlocale calls may overwrite
    // the string it points to. The decimal_point assertion stops the test from quietly running
    // under "C". std::locale takes ownership of the new facet, and locale::global returns the old
    // global locale for TearDown.
    void SetUp() override {
        previousC_ = std::setlocale(LC_ALL, nullptr);
        const std::string french = frenchCLocale();
        ASSERT_NE(std::setlocale(LC_ALL, french.c_str()), nullptr)
            << "no French locale, and localedef could not build one (package locales)";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        previousCpp_ = std::locale::global(std::locale(std::locale(), new CommaPunct));
    }

    // Restores the C++ locale first, then the C locale, the reverse of SetUp.
    void TearDown() override {
        std::locale::global(previousCpp_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }

private:
    std::string previousC_;
    std::locale previousCpp_;
};

// Reruns all three tables under the comma locales: the results must not change.
TEST_F(CommaLocale, ConversionsDoNotDependOnTheLocale) {
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
    for (const auto& c : shortestTextCases) {
        EXPECT_EQ(shortestText(c.x), c.text);
    }
    for (const auto& c : formatCases) {
        EXPECT_EQ(formatWithMask(c.mask, c.x), c.text);
    }
    for (const auto& c : parseNumberCases) {
        EXPECT_EQ(parseNumber(c.text), c.x);
    }
    // The full stop must still be rejected, even though the C locale now uses a comma and the C++
    // locale uses the full stop as its thousands separator.
    EXPECT_THROW(parseNumber("1.5"), zyg::NotANumber);
}

} // namespace
