// SPDX-License-Identifier: GPL-3.0-or-later
// The operands as a value: entry, the display text, the arithmetic and the
// functions, and what each operation reports.
#include "operands.h"

#include "errors.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using zyg::Entry;
using zyg::ExponentStart;
using zyg::firstOperand;
using zyg::FunctionCode;
using zyg::OperandRecord;
using zyg::Operands;
using zyg::OperandsState;
using zyg::OperandText;
using zyg::secondOperand;
using zyg::Step;

// A typed operand: the cleared text overwritten from position 1, length 25.
OperandText typed(std::string_view start) {
    OperandText t = OperandText::cleared();
    for (std::size_t i = 0; i < start.size(); ++i)
        t.put(static_cast<int>(i) + 1, start[i]);
    return t;
}

std::string padded(std::string_view start) {
    return std::string(typed(start).text());
}

std::string textOf(const OperandText& t) {
    return std::string(t.text());
}

// Where an operator key leaves entry once operand 1 holds a number: on
// operand 2, which is still cleared, the cursor on its sign slot.
void onOperand2(OperandsState& state) {
    state.activeOperand = secondOperand;
    state.cursor = 1;
}

class Engine : public ::testing::Test {
protected:
    // Plays keypad keys: a digit or "," is entered, "~" is the sign key, "<"
    // the correction key, each followed by a display refresh as the
    // calculator does; "E" starts the exponent without a refresh. Counts the
    // refusals that the end-of-number box tells.
    void press(Operands& operands, std::string_view keys) {
        for (char key : keys) {
            switch (key) {
            case 'E':
                operands.startExponent();
                continue;
            case '~':
                operands.toggleSign();
                break;
            case '<':
                operands.deleteLast();
                break;
            default:
                count(operands.enterCharacter(key));
            }
            operands.displayText();
        }
    }

    void count(Entry entry) {
        if (entry == Entry::PastLimit || entry == Entry::InsideNumber)
            ++endOfNumberRefusals;
    }

    // Starts the operands again from their own state with some fields
    // changed, for states that no short run of operations reaches.
    template <class Change> void restartWith(Change change) {
        OperandsState state = calc.state();
        change(state);
        calc = Operands(state);
    }

    Operands calc;
    int endOfNumberRefusals = 0;
};

// ---------------------------------------------------------------------------
// State and operand texts

TEST(OperandTextTest, ClearedAssignAndGuardedPositions) {
    OperandText t = OperandText::cleared();
    EXPECT_EQ(textOf(t), " 0" + std::string(23, ' '));
    EXPECT_TRUE(t.isCleared());

    t = typed(" 123456");
    t.assign(" 7");
    EXPECT_EQ(textOf(t), " 7");
    EXPECT_EQ(t.at(3), '2') << "positions after the length keep their old characters";

    t.assign(std::string(30, '9'));
    EXPECT_EQ(t.length, 25);

    t.put(0, 'x');
    t.put(26, 'x');
    EXPECT_EQ(t.at(0), ' ');
    EXPECT_EQ(t.at(26), ' ');
    EXPECT_EQ(textOf(t), std::string(25, '9'));
}

TEST_F(Engine, StartValues) {
    const Operands fresh;
    EXPECT_TRUE(fresh.state().operand1.isCleared());
    EXPECT_TRUE(fresh.state().operand2.isCleared());
    EXPECT_EQ(fresh.mask(), "#0.##");
    EXPECT_EQ(fresh.state().cursor, 1);
    EXPECT_EQ(fresh.state().activeOperand, firstOperand);
    EXPECT_FALSE(fresh.state().commaEntered);
    EXPECT_FALSE(fresh.state().exponentMode);
    EXPECT_EQ(fresh.state().cursorLimit, 22);
    EXPECT_EQ(fresh.state().decimalSpan, 3);
    EXPECT_EQ(Operands().displayText(), " 0");
}

// The calculator's part of a reset is tested on the calculator.
TEST_F(Engine, ResetClearsTheEntryButKeepsTheDecimals) {
    press(calc, "5E3");
    calc.setDecimals(4);

    calc.reset();
    EXPECT_TRUE(calc.state().operand1.isCleared());
    EXPECT_TRUE(calc.state().operand2.isCleared());
    EXPECT_EQ(calc.state().activeOperand, firstOperand);
    EXPECT_EQ(calc.state().cursor, 1);
    EXPECT_EQ(calc.state().cursorLimit, 22);
    EXPECT_FALSE(calc.state().exponentMode);
    EXPECT_EQ(calc.mask(), "#0.####");
    EXPECT_EQ(calc.state().decimalSpan, 5);
}

TEST_F(Engine, EndingEntryAndChangingOperandEndCommaAndExponentEntry) {
    press(calc, "1,5");
    calc.endEntryAt(25);
    EXPECT_EQ(calc.state().cursor, 25);
    EXPECT_FALSE(calc.state().commaEntered);
    EXPECT_EQ(calc.state().cursorLimit, 5) << "ending entry leaves the limit alone";

    calc.reset();
    press(calc, "1,5");
    calc.moveToSecondOperand();
    EXPECT_TRUE(calc.state().commaEntered) << "moving to operand 2 keeps the comma flag";
    EXPECT_EQ(calc.state().cursorLimit, 22);
    calc.startOverOnFirstOperand();
    EXPECT_EQ(calc.active(), firstOperand);
    EXPECT_EQ(calc.state().cursor, 1);
    EXPECT_FALSE(calc.state().commaEntered);

    calc.reset();
    press(calc, "5E");
    calc.moveToSecondOperand();
    EXPECT_FALSE(calc.state().exponentMode);
    EXPECT_EQ(calc.mask(), "#0.##");
}

struct MendCase {
    const char* name;
    OperandText before;
    OperandText after;
};

TEST(Mending, RepairsTheComma) {
    OperandText commaAt25 = typed(" " + std::string(23, '1') + ",");
    const MendCase cases[] = {
        {"comma then blank gets a 0", typed(" 12,"), typed(" 12,0")},
        {"comma at position 2 clears", typed(" ,5"), OperandText::cleared()},
        {"comma followed by a digit is left alone", typed(" 1,5"), typed(" 1,5")},
        {"no comma", typed(" 125"), typed(" 125")},
        {"comma at position 25 is blanked", commaAt25, typed(" " + std::string(23, '1'))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textOf(zyg::withCommaMended(c.before)), textOf(c.after)) << c.name;
    }
    // Only positions 1 to the length count; the 0 goes past the length.
    OperandText shortText = OperandText::cleared();
    shortText.assign(" 12,");
    const OperandText mended = zyg::withCommaMended(shortText);
    EXPECT_EQ(textOf(mended), " 12,");
    EXPECT_EQ(mended.at(5), '0');
    EXPECT_EQ(zyg::mendedValue(shortText), 12.0);
}

TEST_F(Engine, OperandValueRepairsThenConvertsOrRaises) {
    restartWith([](OperandsState& s) { s.operand1 = typed(" 12,"); });
    EXPECT_EQ(calc.value(firstOperand), 12.0);
    EXPECT_EQ(textOf(calc.state().operand1), padded(" 12,0"));

    restartWith([](OperandsState& s) { s.operand2.assign("-1E400"); });
    EXPECT_THROW(calc.value(secondOperand), zyg::FloatOverflow);
    restartWith([](OperandsState& s) { s.operand2.assign(" 1 2"); });
    EXPECT_THROW(calc.value(secondOperand), zyg::NotANumber);
}

TEST_F(Engine, SetOperandValueWritesSignAndShortestText) {
    restartWith([](OperandsState& s) { s.operand1 = typed(" 123456"); });
    calc.setValue(firstOperand, -0.5);
    EXPECT_EQ(textOf(calc.state().operand1), "-0,5");
    EXPECT_EQ(calc.state().operand1.at(5), '4') << "old characters stay past the length";

    const std::pair<double, const char*> cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {12.5, " 12,5"},
        {-1.0 / 3, "-0,333333333333333"},
        {1e20, " 1E20"},
        {-1.5e-7, "-1,5E-7"},
        {-1.7976931348623157e308, "-1,79769313486232E308"},
    };
    for (const auto& [x, text] : cases) {
        calc.setValue(secondOperand, x);
        EXPECT_EQ(textOf(calc.state().operand2), text) << x;
    }
}

// ---------------------------------------------------------------------------
// Display text and masks

TEST_F(Engine, DisplayTextFormatsTheActiveOperand) {
    EXPECT_EQ(calc.displayText(), " 0");
    restartWith([](OperandsState& s) { s.operand1 = typed(" 12,5"); });
    EXPECT_EQ(calc.displayText(), "12,5");
    calc.setDecimals(0);
    EXPECT_EQ(calc.displayText(), "13");
    restartWith([](OperandsState& s) { s.operand1 = typed("-0,001"); });
    EXPECT_EQ(calc.displayText(), "0") << "a value that rounds to nothing shows 0 unsigned";
    restartWith([](OperandsState& s) { s.operand1 = typed("-0"); });
    EXPECT_EQ(calc.displayText(), " 0");

    restartWith([](OperandsState& s) { s.operand1 = typed(" 1 2"); });
    EXPECT_THROW(calc.displayText(), zyg::NotANumber);
}

// The calculator then says "NOMBRE TROP GRAND" and resets.
TEST_F(Engine, NoDisplayTextBeyondTheDoubleRange) {
    restartWith([](OperandsState& s) { s.operand1.assign(" 1E400"); });
    EXPECT_EQ(calc.displayText(), std::nullopt);
    restartWith(onOperand2);
    EXPECT_EQ(calc.displayText(), std::nullopt) << "operand 1 is shown while operand 2 is zero";
}

TEST_F(Engine, DecimalsOptionSetsMaskAndSpan) {
    const char* masks[] = {"#0", "#0.#", "#0.##", "#0.###", "#0.####"};
    for (int option = 0; option <= 4; ++option) {
        calc.setDecimals(option);
        EXPECT_EQ(calc.mask(), masks[option]);
        EXPECT_EQ(calc.state().decimalSpan, option + 1);
    }
}

TEST_F(Engine, ExponentMaskFollowsExponentEntry) {
    press(calc, "5E");
    EXPECT_EQ(calc.mask(), "#0.##E+00");
    press(calc, "3");
    EXPECT_EQ(calc.displayText(), "50E+02");

    // A new option during exponent entry drops "E+00" until entry ends.
    calc.setDecimals(3);
    EXPECT_TRUE(calc.state().exponentMode);
    EXPECT_EQ(calc.mask(), "#0.###");
    press(calc, "<");
    EXPECT_EQ(calc.mask(), "#0.###");
    EXPECT_EQ(calc.displayText(), "5");
}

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

// ---------------------------------------------------------------------------
// Arithmetic

struct ComputeCase {
    const char* name;
    const char* operand1;
    char op;
    const char* operand2;
    const char* result;
};

class ComputeTable : public Engine, public ::testing::WithParamInterface<ComputeCase> {};

TEST_P(ComputeTable, WritesTheResultIntoOperand1) {
    const ComputeCase& c = GetParam();
    restartWith([&](OperandsState& s) {
        s.operand1 = typed(c.operand1);
        s.operand2 = typed(c.operand2);
        s.commaEntered = true;
    });
    EXPECT_EQ(calc.compute(c.op), Step::Done);
    EXPECT_EQ(textOf(calc.state().operand1), c.result);
    EXPECT_TRUE(calc.state().operand2.isCleared());
    EXPECT_FALSE(calc.state().commaEntered);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ComputeTable,
    ::testing::Values(ComputeCase{"divide", " 10", '/', " 4", " 2,5"},
                      ComputeCase{"third", " 1", '/', " 3", " 0,333333333333333"},
                      ComputeCase{"third_times_3", " 0,333333333333333", '*', " 3",
                                  " 0,999999999999999"},
                      ComputeCase{"add", " 12,5", '+', "-0,5", " 12"},
                      ComputeCase{"subtract_below_zero", " 2", '-', " 5", "-3"},
                      ComputeCase{"exponent_texts", " 5E+3", '*', " 2E-1", " 1000"},
                      ComputeCase{"trailing_commas_repaired", " 12,", '+', " 1,", " 13"},
                      ComputeCase{"equals_drops_operand2", " 7", '=', " 99", " 7"},
                      ComputeCase{"blank_acts_as_equals", " 7", ' ', " 99", " 7"},
                      ComputeCase{"unknown_acts_as_equals", " 7", '?', " 99", " 7"},
                      ComputeCase{"negative_zero_result", "-0", '*', " 5", " 0"},
                      ComputeCase{"underflow_is_silent", " 1E-99", '*', " 1E-99", " 1E-198"},
                      ComputeCase{"zero_divided", " 0", '/', " 4", " 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The calculator then says "DEPACEMENT DE CAPACITE!!" and resets its own part.
TEST_F(Engine, ChainedOverflowReportsAndClears) {
    restartWith([](OperandsState& s) { s.operand1 = typed(" 1E99"); });
    for (int step = 1; step <= 3; ++step) {
        restartWith([](OperandsState& s) { s.operand2 = typed(" 1E99"); });
        const Step result = calc.compute('*');
        EXPECT_EQ(result, step < 3 ? Step::Done : Step::Overflow) << step;
    }
    EXPECT_EQ(textOf(calc.state().operand1), " 0");
    EXPECT_TRUE(calc.state().operand2.isCleared());
    EXPECT_EQ(calc.state().activeOperand, firstOperand);
    EXPECT_EQ(calc.state().cursor, 1);
}

TEST_F(Engine, DivisionByZeroReportsAndClears) {
    restartWith([&](OperandsState& s) {
        s.operand1 = typed(" 5");
        s.operand2 = typed(" 0");
    });
    EXPECT_EQ(calc.compute('/'), Step::DivisionByZero);
    EXPECT_EQ(textOf(calc.state().operand1), " 0");
    EXPECT_TRUE(calc.state().operand2.isCleared());
}

// Zero by zero leaves the operands as they were, their commas mended.
TEST_F(Engine, ZeroByZeroIsAnInvalidOperationThatChangesNothing) {
    restartWith([&](OperandsState& s) {
        s.operand1 = typed(" 0,");
        s.operand2 = typed(" 0");
    });
    EXPECT_EQ(calc.compute('/'), Step::InvalidOperation);
    EXPECT_EQ(textOf(calc.state().operand1), padded(" 0,0"));
    EXPECT_EQ(textOf(calc.state().operand2), padded(" 0"));
}

// A result just below the largest double is written rounded up at 15 digits,
// beyond the double range, where no later step could read it back.
TEST_F(Engine, ResultsWrittenBeyondTheRangeOverflow) {
    restartWith([](OperandsState& s) {
        s.operand1 = typed(" 1,79769313486232E115");
        s.operand2 = typed(" 9,999999999999975E192");
    });
    EXPECT_EQ(calc.compute('*'), Step::Overflow);
    EXPECT_EQ(textOf(calc.state().operand1), " 0");

    restartWith([](OperandsState& s) { s.operand1 = typed(" 1,3407807929942596E154"); });
    EXPECT_EQ(calc.applyFunction(FunctionCode::Square), Step::Overflow);
    EXPECT_EQ(textOf(calc.state().operand1), " 0");

    restartWith([](OperandsState& s) { s.operand1 = typed(" 1,34078079299425E154"); });
    EXPECT_EQ(calc.applyFunction(FunctionCode::Square), Step::Done);
    EXPECT_EQ(textOf(calc.state().operand1), " 1,79769313486229E308");
}

TEST(Evaluate, ReportsWhatGoesWrong) {
    OperandRecord record;
    record.operand1 = typed(" 0");
    record.operand2 = typed(" 0");
    EXPECT_EQ(zyg::evaluate(record, '/').step, Step::InvalidOperation);

    record.operand1 = typed(" 1 2");
    EXPECT_THROW(zyg::evaluate(record, '+'), zyg::NotANumber);

    // A value beyond the double range in an operand is an overflow of the step.
    record.operand1.assign(" 1E400");
    record.operand2.assign("-1E400");
    const zyg::Computation overflow = zyg::evaluate(record, '+');
    EXPECT_EQ(overflow.value, 0.0);
    EXPECT_EQ(overflow.step, Step::Overflow);
}

TEST(Evaluate, WorksOnTheRecordItIsGiven) {
    OperandRecord record;
    record.operand1 = typed(" 6");
    record.operand2 = typed(" 4");
    EXPECT_EQ(zyg::evaluate(record, '-').value, 2.0);
    EXPECT_EQ(zyg::evaluate(record, '*').value, 24.0);
    EXPECT_EQ(zyg::evaluate(record, '=').value, 6.0);
}

// ---------------------------------------------------------------------------
// Functions

struct FunctionCase {
    const char* name;
    const char* operand1;
    FunctionCode code;
    const char* result;
};

class FunctionTable : public Engine, public ::testing::WithParamInterface<FunctionCase> {};

TEST_P(FunctionTable, WritesTheResultIntoTheActiveOperand) {
    const FunctionCase& c = GetParam();
    press(calc, c.operand1);
    EXPECT_EQ(calc.applyFunction(c.code), Step::Done);
    EXPECT_EQ(textOf(calc.state().operand1), c.result);
    EXPECT_EQ(calc.state().activeOperand, firstOperand);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, FunctionTable,
    ::testing::Values(FunctionCase{"euro", "100", FunctionCode::Euro, " 15,244901723741"},
                      FunctionCase{"franc", "2", FunctionCode::Franc, " 13,11914"},
                      FunctionCase{"root", "2", FunctionCode::SquareRoot, " 1,4142135623731"},
                      FunctionCase{"square", "12", FunctionCode::Square, " 144"},
                      FunctionCase{"square_of_negative", "3~", FunctionCode::Square, " 9"},
                      FunctionCase{"euro_of_negative", "100~", FunctionCode::Euro,
                                   "-15,244901723741"},
                      FunctionCase{"pi", "7", FunctionCode::Pi, " 3,14159265358979"},
                      FunctionCase{"pi_on_zero", "", FunctionCode::Pi, " 3,14159265358979"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Engine, PiRefusesFurtherDigits) {
    calc.applyFunction(FunctionCode::Pi);
    EXPECT_EQ(calc.state().cursor, 25);
    EXPECT_TRUE(calc.state().commaEntered);
    calc.enterCharacter('1');
    EXPECT_EQ(calc.state().cursor, 25);
    EXPECT_EQ(textOf(calc.state().operand1), " 3,14159265358979");
}

TEST_F(Engine, FunctionOnZeroChangesNothing) {
    for (FunctionCode code : {FunctionCode::Euro, FunctionCode::Franc, FunctionCode::SquareRoot,
                              FunctionCode::Square}) {
        const int tag = static_cast<int>(code);
        EXPECT_EQ(calc.applyFunction(code), Step::ZeroResult) << tag;
        EXPECT_TRUE(calc.state().operand1.isCleared()) << tag;
        EXPECT_EQ(calc.state().activeOperand, firstOperand) << tag;
    }
}

TEST_F(Engine, FunctionWhileOperand2IsZeroAppliesToOperand1) {
    press(calc, "5");
    restartWith(onOperand2);
    calc.applyFunction(FunctionCode::SquareRoot);
    EXPECT_EQ(calc.state().activeOperand, firstOperand);
    EXPECT_EQ(textOf(calc.state().operand1), " 2,23606797749979");
    EXPECT_TRUE(calc.state().operand2.isCleared());

    // With operand 2 holding a number, the function applies there.
    restartWith(onOperand2);
    press(calc, "9");
    calc.applyFunction(FunctionCode::SquareRoot);
    EXPECT_EQ(calc.state().activeOperand, secondOperand);
    EXPECT_EQ(textOf(calc.state().operand2), " 3");
    EXPECT_EQ(textOf(calc.state().operand1), " 2,23606797749979");
}

TEST_F(Engine, PiWithOperand2ActiveStaysOnOperand2) {
    press(calc, "5");
    restartWith(onOperand2);
    calc.applyFunction(FunctionCode::Pi);
    EXPECT_EQ(calc.state().activeOperand, secondOperand);
    EXPECT_EQ(textOf(calc.state().operand2), " 3,14159265358979");
}

// A function that fails clears the operands; the calculator then tells the
// error and resets its own part.
struct FunctionErrorCase {
    const char* name;
    double operand2;
    FunctionCode code;
    Step step;
};

class FunctionErrors : public Engine, public ::testing::WithParamInterface<FunctionErrorCase> {};

TEST_P(FunctionErrors, ClearTheOperands) {
    const FunctionErrorCase& c = GetParam();
    press(calc, "1");
    restartWith(onOperand2);
    calc.setValue(secondOperand, c.operand2);
    EXPECT_EQ(calc.applyFunction(c.code), c.step);
    EXPECT_EQ(calc.state().activeOperand, firstOperand);
    EXPECT_EQ(textOf(calc.state().operand1), " 0");
    EXPECT_TRUE(calc.state().operand2.isCleared());
    EXPECT_EQ(calc.displayText(), " 0");
}

INSTANTIATE_TEST_SUITE_P(Engine, FunctionErrors,
                         ::testing::Values(FunctionErrorCase{"root_of_negative", -4,
                                                             FunctionCode::SquareRoot,
                                                             Step::InvalidOperation},
                                           FunctionErrorCase{"square_overflow", 1e200,
                                                             FunctionCode::Square, Step::Overflow}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// State file block

TEST_F(Engine, SaveAndLoadOperandsRoundTrip) {
    restartWith([](OperandsState& s) {
        s.operand1 = typed(" 12,5");
        s.operand2 = typed(" 3");
    });
    calc.setValue(firstOperand, -0.25);

    OperandRecord record;
    record.operand1.chars.fill('x');
    record.operand2.chars.fill('x');
    calc.saveTo(record);
    EXPECT_EQ(textOf(record.operand1), "-0,25");
    EXPECT_EQ(record.operand1.at(6), 'x') << "characters past the length are not written";
    EXPECT_EQ(textOf(record.operand2), padded(" 3"));
    EXPECT_EQ(record.activeOperand, firstOperand);

    // Operands in the middle of a comma entry take the record.
    OperandsState entering = Operands().state();
    entering.commaEntered = true;
    entering.cursorLimit = 6;
    Operands loaded(entering);
    loaded.load(record);
    EXPECT_EQ(textOf(loaded.state().operand1), "-0,25");
    EXPECT_EQ(textOf(loaded.state().operand2), padded(" 3"));
    EXPECT_EQ(loaded.state().activeOperand, secondOperand) << "an active operand 1 becomes 2";
    EXPECT_EQ(loaded.state().cursor, 7) << "cursorLimit + 1";
    EXPECT_TRUE(loaded.state().commaEntered);

    loaded.enterCharacter('1');
    EXPECT_EQ(textOf(loaded.state().operand2), padded(" 3"))
        << "no digit is appended to a loaded number";
}

TEST_F(Engine, LoadOperandsCapsTheLength) {
    OperandRecord record;
    record.operand1 = typed(" 5");
    record.operand1.length = 200;
    record.operand2 = typed(" 7");
    record.activeOperand = secondOperand;
    calc.load(record);
    EXPECT_EQ(calc.state().operand1.length, 25);
    EXPECT_EQ(calc.state().activeOperand, secondOperand);
    EXPECT_EQ(calc.state().cursor, 23);
    EXPECT_EQ(calc.displayText(), "7");
}

} // namespace
