// SPDX-License-Identifier: GPL-3.0-or-later
// Number entry on the operands: what each key enters or refuses and why.
#include "tests/engine/operands_fixture.h"

#include "engine/errors.h"
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace zyg::operands_test;

// ---------------------------------------------------------------------------
// Number entry

struct EntryCase {
    const char* name;
    int decimals;
    const char* keys;
    const char* text; // start of operand 1; the rest is blank
    int cursor;
    int cursorLimit;
    int refusals; // "FIN DE PRISE EN COMPTE" boxes
    const char* display;
};

class EntryTable : public Engine, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTable, LeavesTextCursorLimitAndMessages) {
    const EntryCase& c = GetParam();
    calc.setDecimals(c.decimals);
    press(calc, c.keys);
    EXPECT_EQ(textOf(calc.state().operand1), padded(c.text));
    EXPECT_EQ(calc.state().cursor, c.cursor);
    EXPECT_EQ(calc.state().cursorLimit, c.cursorLimit);
    EXPECT_EQ(endOfNumberRefusals, c.refusals);
    EXPECT_EQ(calc.displayText(), c.display);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, EntryTable,
    ::testing::Values(
        EntryCase{"two_decimals", 2, "12,345", " 12,34", 6, 6, 1, "12,34"},
        EntryCase{"no_decimals", 0, "12,3", " 12,0", 4, 4, 1, "12"},
        EntryCase{"one_decimal", 1, "12,34", " 12,3", 5, 5, 1, "12,3"},
        EntryCase{"three_decimals", 3, "1,2345", " 1,234", 6, 6, 1, "1,234"},
        EntryCase{"four_decimals", 4, "1,23456", " 1,2345", 7, 7, 1, "1,2345"},
        EntryCase{"comma_first_refused_silently", 2, ",", " 0", 1, 22, 0, " 0"},
        EntryCase{"second_comma_refused_silently", 2, "1,2,", " 1,2", 4, 5, 0, "1,2"},
        EntryCase{"digits_to_position_22", 2, "1234567890123456789012", " 123456789012345678901",
                  22, 22, 1, "1,23456789012346E20"},
        EntryCase{"comma_limit_capped_at_25", 4, "12345678901234567890,12345",
                  " 12345678901234567890,123", 25, 25, 2, "1,23456789012346E19"},
        EntryCase{"exponent", 2, "5E3", " 5E+3", 5, 6, 0, "50E+02"},
        EntryCase{"two_exponent_digits_only", 2, "5E345", " 5E+34", 6, 6, 1, "50E+33"},
        EntryCase{"exponent_after_decimals", 2, "1,5E2", " 1,5E+2", 7, 8, 0, "15E+01"},
        EntryCase{"exponent_right_after_comma", 2, "12,E3", " 12,E+3", 7, 8, 0, "12E+03"},
        EntryCase{"no_comma_in_exponent", 2, "5E3,", " 5E+3", 5, 6, 0, "50E+02"},
        EntryCase{"sign_before_exponent_digit", 2, "5E~", " 5E-0", 4, 6, 0, "50E-01"},
        EntryCase{"sign_twice_before_exponent_digit", 2, "5E~~", " 5E+0", 4, 6, 0, "50E-01"},
        EntryCase{"sign_after_exponent_digit", 2, "5E3~", "-5E+3", 5, 6, 0, "-50E+02"},
        EntryCase{"negative_exponent", 2, "5E~3", " 5E-3", 5, 6, 0, "50E-04"},
        EntryCase{"no_exponent_on_zero", 2, "0E", " 0", 2, 22, 0, " 0"},
        EntryCase{"no_exponent_before_a_digit", 2, "E", " 0", 1, 22, 0, " 0"},
        EntryCase{"no_second_exponent", 2, "5E3E", " 5E+3", 5, 6, 0, "50E+02"},
        EntryCase{"delete_exponent_with_digit", 2, "5E3<", " 5", 2, 22, 0, "5"},
        EntryCase{"delete_exponent_without_digit", 2, "5E<", " 5", 2, 22, 0, "5"},
        EntryCase{"delete_second_exponent_digit", 2, "5E34<", " 5E+3", 5, 6, 0, "50E+02"},
        EntryCase{"delete_exponent_keeps_decimals", 2, "12,5E3<", " 12,5", 5, 22, 0, "12,5"},
        EntryCase{"delete_single_digit", 2, "5<", " 0", 2, 22, 0, " 0"},
        EntryCase{"digit_after_delete_single", 2, "5<7", " 07", 3, 22, 0, "7"},
        EntryCase{"delete_last_digit", 2, "12<", " 1", 2, 22, 0, "1"},
        EntryCase{"delete_comma", 2, "12,<", " 12", 3, 22, 0, "12"},
        EntryCase{"delete_decimal_then_comma", 2, "12,5<<", " 12", 3, 22, 0, "12"},
        EntryCase{"delete_on_empty", 2, "<", " 0", 1, 22, 0, " 0"},
        EntryCase{"sign_of_number", 2, "12~", "-12", 3, 22, 0, "-12"},
        EntryCase{"sign_back", 2, "12~~", " 12", 3, 22, 0, "12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Engine, DeleteExponentLeavesLimitAt22AndCommaFlag) {
    press(calc, "1,5E2<");
    EXPECT_TRUE(calc.state().commaEntered);
    EXPECT_EQ(calc.state().cursorLimit, 22);
    EXPECT_FALSE(calc.state().exponentMode);
    press(calc, ",");
    EXPECT_EQ(textOf(calc.state().operand1), padded(" 1,5")) << "the comma flag still holds";
}

// After a store the cursor stands past the number; corrections walk it back
// over blanks. A digit or comma there would leave a gap inside the number.
TEST_F(Engine, NoCharacterAfterABlankGap) {
    for (char ch : {'4', ','}) {
        endOfNumberRefusals = 0;
        calc = Operands();
        press(calc, "12");
        calc.endEntryAt(25); // STO then F
        press(calc, "<<<<");
        EXPECT_EQ(calc.state().cursor, 21);

        EXPECT_EQ(calc.enterCharacter(ch), Entry::InsideNumber) << ch;
        count(Entry::InsideNumber);
        EXPECT_EQ(calc.state().cursor, 21) << ch;
        EXPECT_EQ(textOf(calc.state().operand1), padded(" 12")) << ch;
        EXPECT_EQ(endOfNumberRefusals, 1) << ch;
        EXPECT_EQ(calc.displayText(), "12") << "the text still converts";
        EXPECT_EQ(zyg::parseNumber(calc.state().operand1.text()), 12.0);
    }
}

// The rest of this sequence, an operator key and the first digit of operand
// 2, is played on the calculator (test_calculator.cpp).
TEST_F(Engine, DigitsResumeOnceTheCursorIsBackOnTheNumber) {
    press(calc, "12");
    calc.endEntryAt(25);
    press(calc, std::string(22, '<'));
    EXPECT_EQ(calc.state().cursor, 3);
    press(calc, "4");
    EXPECT_EQ(textOf(calc.state().operand1), padded(" 124"));
    EXPECT_EQ(endOfNumberRefusals, 0);
}

// A store clears the comma flag while the number keeps its comma or exponent;
// once corrections bring the cursor back onto the number a second comma must
// still be refused, or the text stops converting.
TEST_F(Engine, NoSecondCommaAfterAStore) {
    for (const char* keys : {"12,5", "5E3", "1,5E3"}) {
        calc = Operands();
        press(calc, keys);
        calc.endEntryAt(25);
        // Walk the cursor back onto the number, trying a comma at every step.
        for (int step = 0; step < 24; ++step) {
            press(calc, "<,");
            const std::string text(calc.state().operand1.text());
            EXPECT_LE(std::count(text.begin(), text.end(), ','), 1) << keys << " " << text;
            EXPECT_NO_THROW(zyg::parseNumber(text)) << keys << " " << text;
        }
    }
}

TEST_F(Engine, RecalledNumberRefusesDigitsUntilCorrected) {
    calc.setValue(firstOperand, 5);
    calc.endEntryAt(23);
    press(calc, "7");
    EXPECT_EQ(calc.state().cursor, 23);
    EXPECT_EQ(endOfNumberRefusals, 1);
    press(calc, std::string(20, '<'));
    EXPECT_EQ(calc.state().cursor, 3);
    press(calc, "7");
    EXPECT_EQ(calc.state().cursor, 3);
    EXPECT_EQ(endOfNumberRefusals, 2);
    EXPECT_EQ(textOf(calc.state().operand1), " 5");
    EXPECT_EQ(calc.displayText(), "5");
}

TEST_F(Engine, EditsNearTheEndStayInsideTheText) {
    // Edits at position 25 must write nothing past the text, least of all
    // into operand 2.
    const OperandText operand2Before = calc.state().operand2;
    restartWith([](OperandsState& s) {
        s.operand1 = typed(" " + std::string(23, '1') + ",");
        s.cursor = 25;
    });
    calc.deleteLast();
    EXPECT_EQ(calc.state().cursor, 24);
    EXPECT_FALSE(calc.state().commaEntered);

    restartWith([](OperandsState& s) {
        s.operand1 = typed(" " + std::string(22, '1') + "E+");
        s.exponentMode = true;
        s.cursor = 25;
    });
    calc.toggleSign();
    EXPECT_EQ(calc.state().operand1.at(25), '-');

    restartWith([](OperandsState& s) {
        s.exponentMode = false;
        s.operand1 = typed(" " + std::string(23, '1')); // the cursor on the last digit
        s.cursor = 24;
    });
    EXPECT_EQ(calc.startExponent(), ExponentStart::NoRoom)
        << "no room for E, its sign and two digits";
    EXPECT_EQ(textOf(calc.state().operand1), padded(" " + std::string(23, '1')));
    EXPECT_FALSE(calc.state().exponentMode);
    EXPECT_LE(calc.state().cursorLimit, 25);

    restartWith([](OperandsState& s) {
        s.operand1 = typed(" 1");
        s.cursor = 29;
    });
    EXPECT_EQ(calc.enterCharacter('5'), Entry::PastLimit);
    EXPECT_EQ(calc.state().cursor, 29);
    calc.deleteLast();
    EXPECT_EQ(calc.state().cursor, 28);

    EXPECT_EQ(calc.state().operand2, operand2Before);
}

// A function writes its result into operand 2 without moving the cursor, so
// the cursor stands inside the result. The keyboard's digits and Delete key and
// the "E" key still work then; none may overwrite or split the number.
TEST_F(Engine, EntryInsideAFunctionResultKeepsTheNumberWhole) {
    const std::string root = " 11,0905365064094";
    const auto squareRootOf123 = [&] {
        calc = Operands();
        press(calc, "7");
        restartWith(onOperand2);
        press(calc, "123");
        calc.applyFunction(FunctionCode::SquareRoot);
        ASSERT_EQ(textOf(calc.state().operand2), root);
        ASSERT_EQ(calc.state().cursor, 4);
    };
    for (const char key : {'5', ','}) {
        squareRootOf123();
        endOfNumberRefusals = 0;
        press(calc, std::string(1, key));
        EXPECT_EQ(textOf(calc.state().operand2), root) << key;
        EXPECT_EQ(calc.state().cursor, 4) << key;
        EXPECT_EQ(endOfNumberRefusals, 1) << key;
    }

    squareRootOf123();
    calc.startExponent();
    EXPECT_EQ(textOf(calc.state().operand2), root);
    EXPECT_FALSE(calc.state().exponentMode);

    // Delete on the comma takes the decimals along; entry then goes on.
    squareRootOf123();
    press(calc, "<");
    EXPECT_EQ(calc.state().cursor, 3);
    EXPECT_EQ(zyg::parseNumber(calc.state().operand2.text()), 11.0);
    press(calc, "5");
    EXPECT_EQ(zyg::parseNumber(calc.state().operand2.text()), 115.0);
    EXPECT_EQ(calc.displayText(), "115");
}

// Corrections that walk back into a written number's exponent leave its "E"
// without digits (1,311914E17 loses 7 and 1); "E" must not add a second one.
TEST_F(Engine, NoSecondExponentAfterCorrectionsIntoAWrittenExponent) {
    calc.setValue(firstOperand, 1.311914e17);
    calc.endEntryAt(23); // a recall
    press(calc, std::string(13, '<'));
    ASSERT_EQ(calc.state().cursor, 10);
    ASSERT_EQ(calc.state().operand1.at(10), 'E');

    calc.startExponent();
    EXPECT_FALSE(calc.state().exponentMode);
    EXPECT_EQ(textOf(calc.state().operand1), " 1,311914E  ");
    EXPECT_EQ(zyg::parseNumber(calc.state().operand1.text()), 1.311914);

    press(calc, "5"); // the digit goes on with the exponent that is there
    EXPECT_EQ(zyg::parseNumber(calc.state().operand1.text()), 131191.4);
}

// A comma typed with two decimals set cursorLimit to 5; a load then puts the
// cursor at 6, in the blanks after the loaded number, and "E" must not write
// the exponent there.
TEST_F(Engine, NoExponentAfterABlankGap) {
    press(calc, "4,8");
    ASSERT_EQ(calc.state().cursorLimit, 5);
    OperandRecord record;
    record.operand1 = typed(" 15");
    record.operand2 = typed(" 3");
    record.activeOperand = secondOperand;
    calc.load(record);
    ASSERT_EQ(calc.state().cursor, 6);

    calc.startExponent();
    EXPECT_FALSE(calc.state().exponentMode);
    EXPECT_EQ(textOf(calc.state().operand2), padded(" 3"));
    EXPECT_EQ(calc.displayText(), "3");
}

TEST_F(Engine, StartExponentOnABadTextRaises) {
    restartWith([](OperandsState& s) {
        s.operand1 = typed(" 1 2");
        s.cursor = 4;
    });
    EXPECT_THROW(calc.startExponent(), zyg::NotANumber);
}

} // namespace
