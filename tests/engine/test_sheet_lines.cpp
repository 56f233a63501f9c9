// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the sheet, character for character: the fixed blocks and the
// lines of a calculation step under the display mask of the moment.
#include "engine/sheet_lines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <variant>

namespace {

namespace sheet = zyg::sheet;

TEST(SheetLines, FixedBlocksCharacterForCharacter) {
    // The separator is 36 dashes and a trailing blank. The reset and error blocks put a 52-dash
    // rule on each side of a banner padded to 52 characters, with an empty line before and after.
    EXPECT_EQ(sheet::separatorLine, std::string(36, '-') + ' ');
    EXPECT_EQ(sheet::zeroResultBlock(), (sheet::Lines{sheet::separatorLine, "EGAL   = ZERO"}));

    const std::string rule(52, '-');
    EXPECT_EQ(
        sheet::resetBlock(),
        (sheet::Lines{"", rule, "                   REMISE A ZERO                    ", rule, ""}));
    EXPECT_EQ(
        sheet::errorBlock(),
        (sheet::Lines{"", rule, "           REMISE A ZERO CAUSE PAR UNE ERREUR       ", rule, ""}));
    EXPECT_EQ(sheet::resetBanner.size(), 52u);
    EXPECT_EQ(sheet::errorBanner.size(), 52u);
    EXPECT_EQ(sheet::heading, "-FEUILLE DE CALCUL-");
}

// A case's name from its words: letters and digits, every other run of
// characters one "_".
std::string nameOf(std::string_view words) {
    // The result must be a valid gtest name. Letters and digits are kept, and each run of other
    // characters becomes one "_". A leading run is skipped because the name is still empty, and a
    // trailing "_" is removed below. For example, "mask of the moment, 2" becomes
    // "mask_of_the_moment_2".
    std::string name;
    for (const char ch : words) {
        // The cast keeps bytes above 0x7F, such as those of "é", away from undefined behaviour in
        // isalnum. Under the default locale they count as non-alphanumeric and become "_".
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0) {
            name.push_back(ch);
        } else if (!name.empty() && name.back() != '_') {
            name.push_back('_');
        }
    }
    if (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    return name;
}

// The line is built when the parameters are instantiated, so each case holds the function's output
// and its expected text as plain strings.
struct StepLineCase {
    const char* what;
    std::string line;
    std::string expected;
};

class StepLines : public ::testing::TestWithParam<StepLineCase> {};

TEST_P(StepLines, AreWrittenExactly) {
    EXPECT_EQ(GetParam().line, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepLines,
    ::testing::Values(
        StepLineCase{"first operand", sheet::firstOperandLine("#0.##", 12), " 12"},
        StepLineCase{"negative first operand", sheet::firstOperandLine("#0.##", -12), " -12"},
        StepLineCase{"no first operand line for zero", sheet::firstOperandLine("#0.##", 0), ""},
        StepLineCase{"operator", sheet::operatorLine(zyg::Operator::Plus, "#0.##", 3), "+ 3"},
        StepLineCase{"negative operand keeps its sign",
                     sheet::operatorLine(zyg::Operator::Minus, "#0.##", -3), "- -3"},
        StepLineCase{"zero operand writes no line",
                     sheet::operatorLine(zyg::Operator::Times, "#0.##", 0), ""},
        StepLineCase{"equals writes no operator line",
                     sheet::operatorLine(zyg::Operator::Equals, "#0.##", 7), ""},
        StepLineCase{"mask of the moment, 2",
                     sheet::operatorLine(zyg::Operator::Plus, "#0.##", 2.125), "+ 2,13"},
        StepLineCase{"mask of the moment, 0", sheet::operatorLine(zyg::Operator::Plus, "#0", 2.125),
                     "+ 2"},
        StepLineCase{"mask of the moment, 4",
                     sheet::operatorLine(zyg::Operator::Plus, "#0.####", 2.125), "+ 2,125"},
        StepLineCase{"exponent mask", sheet::firstOperandLine("#0.##E+00", 5000), " 50E+02"},
        StepLineCase{"euro", sheet::functionLine(zyg::FunctionCode::Euro, "#0.##", 15.2449),
                     "Conversion en Euro... 15,24"},
        StepLineCase{"franc", sheet::functionLine(zyg::FunctionCode::Franc, "#0.##", 13.11914),
                     "Conversion en Franc... 13,12"},
        StepLineCase{"square root", sheet::functionLine(zyg::FunctionCode::SquareRoot, "#0.##", 3),
                     "racine... 3"},
        StepLineCase{"square, in the sheet's code page",
                     sheet::functionLine(zyg::FunctionCode::Square, "#0.##", 81), "carré... 81"},
        StepLineCase{"pi writes no line", sheet::functionLine(zyg::FunctionCode::Pi, "#0.##", 3.14),
                     ""},
        StepLineCase{"no function, no line",
                     sheet::functionLine(zyg::FunctionCode::None, "#0.##", 3), ""},
        StepLineCase{"the widest value under the menu's masks stays whole",
                     sheet::functionLine(zyg::FunctionCode::Franc, "#0.####", -1.2345678901234e17),
                     "Conversion en Franc... -123456789012340000"},
        // Ten decimals make a 30-character value, as a mask of more decimals
        // than the menu offers would.
        StepLineCase{
            "a value is cut to 25 characters, the prefix never",
            sheet::functionLine(zyg::FunctionCode::Franc, "#0.0000000000", -1.2345678901234e17),
            "Conversion en Franc... -123456789012340000,00000"}),
    [](const ::testing::TestParamInfo<StepLineCase>& info) { return nameOf(info.param.what); });

// The three lines of a VAT step, the rate as the menu writes it.
TEST(SheetLines, VatLinesNameEachAmount) {
    // The amounts follow fixed labels: "HT" and five blanks, "TVA", the rate, "%" and three
    // blanks, then "TTC" and four blanks. The mask leaves 100 and -100 without decimals.
    EXPECT_EQ(sheet::vatLines("5,5", "#0.##", 94.79, 5.21, 100),
              (sheet::Lines{"HT     94,79", "TVA 5,5 %   5,21", "TTC    100"}));
    EXPECT_EQ(sheet::vatLines("20", "#0.####", -100, -20, -120),
              (sheet::Lines{"HT     -100", "TVA 20 %   -20", "TTC    -120"}));
}

TEST(SheetLines, ResultBlockRepeatsTheSeparator) {
    // A result block is the separator line, then "EGAL   = " and the value under the mask.
    EXPECT_EQ(sheet::resultBlock("#0.##", 1.5),
              (sheet::Lines{sheet::separatorLine, "EGAL   = 1,5"}));
}

// The number a line carries, as "Reprendre le nombre" takes it.
struct LineCase {
    // An empty number means no number is expected, and then why gives the expected reason. It
    // defaults to WithoutNumber, the reason for the fixed lines.
    const char* name;
    const char* line;
    const char* number; // empty: none
    sheet::Numberless why = sheet::Numberless::WithoutNumber;
};

class LineNumbers : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineNumbers, AreReadAsTheLineShowsThem) {
    const LineCase& c = GetParam();
    // numberOnLine gives either the number's text as the line shows it or a Numberless reason,
    // never both.
    const sheet::LineNumber number = sheet::numberOnLine(c.line);
    if (*c.number != '\0') {
        ASSERT_TRUE(std::holds_alternative<std::string>(number)) << c.line;
        EXPECT_EQ(std::get<std::string>(number), c.number);
    } else {
        ASSERT_TRUE(std::holds_alternative<sheet::Numberless>(number)) << c.line;
        EXPECT_EQ(std::get<sheet::Numberless>(number), c.why) << c.line;
    }
}

// Fixed lines carry no number (WithoutNumber). Lines out of the written forms are NotWritten: a
// number with no leading blank, a comma at the end, a wrong count of blanks after an operator, a
// function or a VAT label, a negative or worded rate, or an "E" with no digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineNumbers,
    ::testing::Values(
        LineCase{"first_operand", " 12", "12"},
        LineCase{"negative_first_operand", " -12,5", "-12,5"},
        LineCase{"operator_line", "+ 3", "3"}, LineCase{"negative_operand", "- -3", "-3"},
        LineCase{"times", "* 0,25", "0,25"}, LineCase{"divide", "/ 7", "7"},
        LineCase{"result", "EGAL   = 1,5", "1,5"},
        LineCase{"negative_result", "EGAL   = -150", "-150"},
        LineCase{"exponent_mask", " 50E+02", "50E+02"},
        LineCase{"negative_exponent", "+ 1,5E-03", "1,5E-03"},
        LineCase{"typed_exponent", "* 1E99", "1E99"},
        LineCase{"euro", "Conversion en Euro... 15,24", "15,24"},
        LineCase{"franc", "Conversion en Franc... 13,12", "13,12"},
        LineCase{"square_root", "racine... 3", "3"}, LineCase{"square", "carré... 81", "81"},
        LineCase{"heading", "-FEUILLE DE CALCUL-", ""}, LineCase{"empty", "", ""},
        LineCase{"separator", "------------------------------------ ", ""},
        LineCase{"zero_result", "EGAL   = ZERO", ""},
        LineCase{"reset_rule", "----------------------------------------------------", ""},
        LineCase{"reset_banner", "                   REMISE A ZERO                    ", ""},
        LineCase{"error_banner", "           REMISE A ZERO CAUSE PAR UNE ERREUR       ", ""},
        LineCase{"words", "total du mois", "", sheet::Numberless::NotWritten},
        LineCase{"operator_line_with_words", "+ 3 francs", "", sheet::Numberless::NotWritten},
        LineCase{"number_alone", "12", "", sheet::Numberless::NotWritten},
        LineCase{"comma_at_the_end", " 12,", "", sheet::Numberless::NotWritten},
        LineCase{"two_blanks_after_the_operator", "+  3", "", sheet::Numberless::NotWritten},
        LineCase{"function_without_a_blank", "racine...3", "", sheet::Numberless::NotWritten},
        LineCase{"vat_price_without_tax", "HT     100", "100"},
        LineCase{"vat_price_with_tax", "TTC    -120,5", "-120,5"},
        LineCase{"vat_tax", "TVA 20 %   20", "20"},
        LineCase{"vat_tax_at_a_decimal_rate", "TVA 5,5 %   -5,21", "-5,21"},
        LineCase{"vat_tax_with_exponent", "TVA 100 %   1E99", "1E99"},
        LineCase{"vat_word_with_one_blank", "HT 100", "", sheet::Numberless::NotWritten},
        LineCase{"vat_tax_with_two_blanks", "TVA 20 %  20", "", sheet::Numberless::NotWritten},
        LineCase{"vat_negative_rate", "TVA -5 %   20", "", sheet::Numberless::NotWritten},
        LineCase{"vat_rate_in_words", "TVA taux %   20", "", sheet::Numberless::NotWritten},
        LineCase{"exponent_without_digits", "EGAL   = 1E", "", sheet::Numberless::NotWritten}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

} // namespace
