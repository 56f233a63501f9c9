// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting a number: which clipboard texts read as one number and as which
// keys, and what the calculator shows and says when one is pasted.
#include "engine/calculator.h"
#include "engine/pasted_number.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using zyg::Calculator;
using zyg::PastedNumber;
using zyg::PasteReading;
using zyg::PasteRefusal;

// ---------------------------------------------------------------------------
// Reading the clipboard's text

struct ReadingCase {
    std::string text; // UTF-8
    PasteReading expected;
};

PastedNumber number(std::string mantissa, bool negative = false, std::string exponent = "",
                    bool exponentNegative = false) {
    return {negative, std::move(mantissa), exponentNegative, std::move(exponent)};
}

std::string printable(const std::string& text) {
    std::string shown;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte >= 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 15];
        } else {
            shown += ch;
        }
    }
    return '"' + shown + '"';
}

const std::string digits300(300, '7');

const std::vector<ReadingCase> readingCases = {
    // The forms people copy.
    {"1234,56", number("1234,56")},
    {"1234.56", number("1234,56")},
    {"-12,5", number("12,5", true)},
    {"1,5E-3", number("1,5", false, "3", true)},
    {"1 234,56", number("1234,56")},
    {"1\u00A0"
     "234\u00A0"
     "567,89",
     number("1234567,89")},
    {"1'234'567.5", number("1234567,5")},
    // The narrow no-break space of French texts, and the wide one, are one
    // separator.
    {"3\u202F000", number("3000")},
    {"1\u202F234\u00A0567", number("1234567")},
    {"\u202F9\u202F", number("9")},
    {"1\u2019"
     "234",
     number("1234")},
    {"-1 000", number("1000", true)},
    // Around the number: what a spreadsheet cell or a line of text carries.
    {"  42\r\n", number("42")},
    {"\t-7\n", number("7", true)},
    {"\u00A0"
     "8\u00A0",
     number("8")},
    {"+3", number("3")},
    // The decimal separator without digits on one side.
    {",5", number("0,5")},
    {".25", number("0,25")},
    {"5,", number("5,")},
    // Leading zeros take no room; the exponent keeps at least one digit.
    {"007", number("7")},
    {"0,05", number("0,05")},
    {"00000000000000000000000000001", number("1")},
    {"2e+05", number("2", false, "5")},
    {"1E-00", number("1", false, "0", true)},
    {"12E99", number("12", false, "99")},
    // Zero takes neither a sign nor an exponent.
    {"-0", number("0")},
    {"-0,00", number("0,00")},
    {"0E5", number("0")},
    {"-,0e-3", number("0,0")},
    // As many digits as an operand text has room for.
    {"123456789012345678901", number("123456789012345678901")},
    {"123456789012345678901,234", number("123456789012345678901,234")},

    {"", PasteRefusal::Empty},
    {" \t\r\n\u00A0", PasteRefusal::Empty},

    // Words, or a number among words.
    {"abc", PasteRefusal::NotANumber},
    {"12 abc", PasteRefusal::NotANumber},
    {"12,50 \u20AC", PasteRefusal::NotANumber},
    {"Total : 15", PasteRefusal::NotANumber},
    {"1?234", PasteRefusal::NotANumber},
    {"1\u2009234", PasteRefusal::NotANumber}, // a thin space separates nothing
    {"12\xE9", PasteRefusal::NotANumber},     // a byte that is no UTF-8
    // Two numbers.
    {"12 34", PasteRefusal::NotANumber},
    {"1234 567", PasteRefusal::NotANumber},
    {"1 23", PasteRefusal::NotANumber},
    {"1 2345", PasteRefusal::NotANumber},
    {"12\n34", PasteRefusal::NotANumber},
    {"12\t34", PasteRefusal::NotANumber},
    {"1,5 2,5", PasteRefusal::NotANumber},
    {"1,2,3", PasteRefusal::NotANumber},
    {"1.234,56", PasteRefusal::NotANumber},
    {"1,234.56", PasteRefusal::NotANumber},
    // Separators of two kinds, doubled, or where no group follows.
    {"1 234'567", PasteRefusal::NotANumber},
    {"1\u00A0\u00A0"
     "234",
     PasteRefusal::NotANumber},
    {"1 234 ,5", PasteRefusal::NotANumber},
    {"'123", PasteRefusal::NotANumber},
    // Signs and exponents that are not whole.
    {"-", PasteRefusal::NotANumber},
    {"--5", PasteRefusal::NotANumber},
    {"+-5", PasteRefusal::NotANumber},
    {"- 5", PasteRefusal::NotANumber},
    {"5-", PasteRefusal::NotANumber},
    {",", PasteRefusal::NotANumber},
    {"E5", PasteRefusal::NotANumber},
    {"1E", PasteRefusal::NotANumber},
    {"1E+", PasteRefusal::NotANumber},
    {"1E 5", PasteRefusal::NotANumber},
    {"1,5E-3,2", PasteRefusal::NotANumber},

    // Numbers that no entry could hold without losing their magnitude.
    {digits300, PasteRefusal::TooManyDigits},
    {"0," + digits300, PasteRefusal::TooManyDigits},
    {"1234567890123456789012", PasteRefusal::TooManyDigits},
    {"1," + std::string(24, '5'), PasteRefusal::TooManyDigits},
    {"1E100", PasteRefusal::TooManyDigits},
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << printable(c.text);
}

class Reading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(Reading, GivesTheKeysOrTheReason) {
    const ReadingCase& c = GetParam();
    const PasteReading read = zyg::readPastedNumber(c.text);
    if (const auto* expected = std::get_if<PastedNumber>(&c.expected)) {
        ASSERT_TRUE(std::holds_alternative<PastedNumber>(read))
            << "refused: " << static_cast<int>(std::get<PasteRefusal>(read));
        const PastedNumber& got = std::get<PastedNumber>(read);
        EXPECT_EQ(got.negative, expected->negative);
        EXPECT_EQ(got.mantissa, expected->mantissa);
        EXPECT_EQ(got.exponentNegative, expected->exponentNegative);
        EXPECT_EQ(got.exponentDigits, expected->exponentDigits);
        // The journal keeps the number as this text, and reads it again.
        const PasteReading again = zyg::readPastedNumber(zyg::enteredText(got));
        ASSERT_TRUE(std::holds_alternative<PastedNumber>(again)) << zyg::enteredText(got);
        EXPECT_EQ(std::get<PastedNumber>(again), got) << zyg::enteredText(got);
    } else {
        ASSERT_TRUE(std::holds_alternative<PasteRefusal>(read))
            << "read as " << std::get<PastedNumber>(read).mantissa;
        EXPECT_EQ(std::get<PasteRefusal>(read), std::get<PasteRefusal>(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(ClipboardTexts, Reading, ::testing::ValuesIn(readingCases),
                         [](const ::testing::TestParamInfo<ReadingCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// ---------------------------------------------------------------------------
// Pasting into the calculator

class Observer : public zyg::CalculatorEvents {
public:
    std::string display;
    std::vector<std::string> sheet;
    std::vector<std::string> boxes;

    void displayChanged(const std::string& text) override { display = text; }
    void sheetLineAppended(const std::string& line) override { sheet.push_back(line); }
    void noticeShown(zyg::NoticeKind kind, const std::string& text) override {
        boxes.push_back((kind == zyg::NoticeKind::Message ? "message: " : "information: ") + text);
    }
    void clearKeyEnabledChanged(bool) override {}
};

const std::string endOfNumber = "information: FIN DE PRISE EN COMPTE\rDU NOMBRE";
const std::string exponentRefused =
    "information: Vous devez reduire \rle nombre de chiffres\rpour prendre en compte 'E'";
const std::string notANumber =
    "information: Le presse-papiers ne contient pas un nombre seul :\rrien n'a été "
    "collé.\rExemples : 1234,56   1 234,56   -12,5   1,5E-3";
const std::string emptyClipboard = "information: Le presse-papiers est vide :\rrien n'a été collé.";
const std::string tooManyDigits = "information: Ce nombre a trop de chiffres pour la "
                                  "calculatrice :\rrien n'a été collé.";

// Before: characters typed on the keyboard ("p" clicks pi, "o" turns the
// information boxes off, "3" to "0"... are typed as they are).
struct PasteCase {
    const char* name;
    const char* before;
    std::string pasted;
    const char* display;
    std::string activeText; // the active operand's text up to its last non-blank
    std::vector<std::string> boxes = {};
};

void typeBefore(Calculator& calc, std::string_view keys) {
    for (const char ch : keys) {
        if (ch == 'p') {
            calc.pressKey(zyg::Key::Pi);
        } else if (ch == 'o') {
            calc.toggleInformationBoxes();
        } else if (ch == 'R') {
            calc.pressKey(zyg::Key::SquareRoot);
        } else {
            calc.typeCharacter(ch);
        }
    }
}

std::string activeText(const Calculator& calc) {
    const zyg::EngineState state = calc.state();
    const zyg::OperandText& text =
        state.activeOperand == zyg::secondOperand ? state.operand2 : state.operand1;
    std::string shown(text.text());
    shown.erase(shown.find_last_not_of(' ') + 1);
    return shown;
}

void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.name;
}

class Pasting : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Pasting, EntersAsTypedKeys) {
    const PasteCase& c = GetParam();
    Observer observer;
    Calculator calc(observer);
    typeBefore(calc, c.before);
    observer.boxes.clear();
    calc.pasteNumber(c.pasted);
    EXPECT_EQ(observer.display, c.display);
    EXPECT_EQ(activeText(calc), c.activeText);
    EXPECT_EQ(observer.boxes, c.boxes);
}

const PasteCase pasteCases[] = {
    {"Plain", "", "1234,56", "1234,56", " 1234,56"},
    {"Point", "", "1234.56", "1234,56", " 1234,56"},
    {"Negative", "", "-12,5", "-12,5", "-12,5"},
    // The display shows exponent entry under its mask "#0.##E+00".
    {"Exponent", "", "1,5E-3", "15E-04", " 1,5E-3"},
    {"NegativeWithExponent", "", "-2E5", "-20E+04", "-2E+5"},
    {"Grouped", "",
     "1\u00A0"
     "234 ",
     "1234", " 1234"},
    // After an operator the number goes into the second operand.
    {"SecondOperand", "5+", "-2", "-2", "-2"},
    {"SecondOperandZero", "5+", "-0", "5", " 0"},
    // As typed: the digits go on after those typed before.
    {"AfterTypedDigits", "12", "34", "1234", " 1234"},
    // Past the entry's limits: one box, whatever the number of characters left out.
    {"DecimalsPastTheOption", "", "3,14159", "3,14", " 3,14", {endOfNumber}},
    {"DecimalsPastTheOptionBoxesOff", "o", "3,14159", "3,14", " 3,14"},
    {"CommaPastTheDigits",
     "",
     "123456789012345678901,5",
     "1,23456789012346E20",
     " 123456789012345678901",
     {endOfNumber}},
    {"ExponentOnTooLongANumber",
     "",
     "1234567890123456789E5",
     "1,23456789012346E18",
     " 1234567890123456789",
     {exponentRefused}},
    {"DecimalsCutThenExponent", "", "1,2345E2", "12,3E+01", " 1,23E+2", {endOfNumber}},
    // Entry is over after pi: nothing is taken, and the sign does not change pi.
    {"AfterPi", "p", "-5", "3,14", " 0", {endOfNumber}},
    // Refused texts change nothing and say why, boxes on or off.
    {"Words", "7", "sept", "7", " 7", {notANumber}},
    {"TwoNumbers", "7", "12 34", "7", " 7", {notANumber}},
    {"Empty", "7", "", "7", " 7", {emptyClipboard}},
    {"ThreeHundredDigits", "7", std::string(300, '9'), "7", " 7", {tooManyDigits}},
    {"RefusedBoxesOff", "7o", "abc", "7", " 7", {notANumber}},
};

INSTANTIATE_TEST_SUITE_P(Calculator, Pasting, ::testing::ValuesIn(pasteCases),
                         [](const ::testing::TestParamInfo<PasteCase>& info) {
                             return info.param.name;
                         });

// A refused paste leaves every part of the state as it was.
TEST(Pasting, RefusedChangesNothing) {
    Observer observer;
    Calculator calc(observer);
    typeBefore(calc, "12+3,4");
    const zyg::EngineState before = calc.state();
    const std::string display = observer.display;
    calc.pasteNumber("1 2");
    const zyg::EngineState after = calc.state();
    EXPECT_EQ(observer.display, display);
    EXPECT_EQ(after.operand1, before.operand1);
    EXPECT_EQ(after.operand2, before.operand2);
    EXPECT_EQ(after.cursor, before.cursor);
    EXPECT_EQ(after.cursorLimit, before.cursorLimit);
    EXPECT_EQ(after.activeOperand, before.activeOperand);
    EXPECT_EQ(after.commaEntered, before.commaEntered);
    EXPECT_EQ(after.pendingOperator, before.pendingOperator);
    EXPECT_TRUE(observer.sheet.empty());
}

// The pasted number takes part in the calculation as a typed one does.
TEST(Pasting, PastedOperandsCompute) {
    Observer observer;
    Calculator calc(observer);
    calc.pasteNumber("1 234,5");
    calc.typeCharacter('+');
    calc.pasteNumber("-0.5");
    calc.typeCharacter('=');
    EXPECT_EQ(observer.display, "1234");
    EXPECT_EQ(observer.sheet,
              (std::vector<std::string>{" 1234,5", "+ -0,5", std::string(36, '-') + ' ',
                                        "EGAL   = 1234"}));
}

// Numbers in every accepted form, each pasted into a fresh calculator with
// four decimals: the operand holds exactly the characters the keys would
// have typed, whatever the separators, and no box is shown.
TEST(Pasting, EveryFormGivesTheTypedOperand) {
    std::mt19937 random(20261216);
    const auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto digits = [&](int count, bool leadingNonZero) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>('0' + uniform(i == 0 && leadingNonZero ? 1 : 0, 9));
        }
        return text;
    };
    const std::string groupSeparators[] = {"", " ", "\u00A0", "'", "\u2019"};
    const std::string blanks[] = {"", " ", "\t", "\r\n", "\u00A0"};

    for (int round = 0; round < 5000; ++round) {
        const bool zeroInteger = uniform(0, 4) == 0;
        const std::string integer = zeroInteger ? "0" : digits(uniform(1, 12), true);
        const std::string decimals =
            zeroInteger ? digits(uniform(1, 3), false) + '1' : digits(uniform(0, 4), false);
        const bool negative = uniform(0, 1) == 1;
        const int exponent = uniform(0, 2) == 0 ? -1 : uniform(0, 99);
        const bool exponentNegative = uniform(0, 1) == 1;

        // The operand text that typing these keys leaves.
        std::string typed = (negative ? "-" : " ") + integer;
        if (!decimals.empty()) {
            typed += ',' + decimals;
        }
        if (exponent >= 0) {
            typed += std::string("E") + (exponentNegative ? '-' : '+') + std::to_string(exponent);
        }

        // The same number as a person may have copied it.
        const std::string& separator = groupSeparators[uniform(0, 4)];
        std::string text = blanks[uniform(0, 4)] + (negative ? "-" : (uniform(0, 3) ? "" : "+"));
        for (std::size_t i = 0; i < integer.size(); ++i) {
            if (i > 0 && (integer.size() - i) % 3 == 0) {
                text += separator;
            }
            text += integer[i];
        }
        if (!decimals.empty()) {
            text += (uniform(0, 1) ? ',' : '.') + decimals;
        }
        if (exponent >= 0) {
            text += uniform(0, 1) ? 'E' : 'e';
            text += exponentNegative ? "-" : (uniform(0, 1) ? "+" : "");
            if (exponent < 10 && uniform(0, 1)) {
                text += '0';
            }
            text += std::to_string(exponent);
        }
        text += blanks[uniform(0, 4)];

        Observer observer;
        Calculator calc(observer);
        calc.chooseDecimals(4);
        calc.pasteNumber(text);
        ASSERT_EQ(activeText(calc), typed) << "pasted " << printable(text);
        ASSERT_EQ(observer.boxes, std::vector<std::string>()) << "pasted " << printable(text);
    }
}

} // namespace
