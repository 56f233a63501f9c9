// SPDX-License-Identifier: GPL-3.0-or-later
// The operands as a value: their state and texts, the display text and the
// saving and loading of the operand record.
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
// State and operand texts

TEST(OperandTextTest, ClearedAssignAndGuardedPositions) {
    // A cleared text is " 0" followed by 23 blanks, so its length is the full 25 positions and
    // textOf compares all of them.
    OperandText t = OperandText::cleared();
    EXPECT_EQ(textOf(t), " 0" + std::string(23, ' '));
    EXPECT_TRUE(t.isCleared());

    // Positions are counted from 1. After " 123456", assign(" 7") sets the length to 2, and
    // position 3 still holds the '2' of the earlier text.
    t = typed(" 123456");
    t.assign(" 7");
    EXPECT_EQ(textOf(t), " 7");
    EXPECT_EQ(t.at(3), '2') << "positions after the length keep their old characters";

    // A text longer than 25 characters is kept at a length of 25, so the 30 nines become 25.
    t.assign(std::string(30, '9'));
    EXPECT_EQ(t.length, 25);

    // Positions 0 and 26 lie outside 1 to 25. put ignores them and at reads a blank there, and the
    // nines inside the length are untouched.
    t.put(0, 'x');
    t.put(26, 'x');
    EXPECT_EQ(t.at(0), ' ');
    EXPECT_EQ(t.at(26), ' ');
    EXPECT_EQ(textOf(t), std::string(25, '9'));
}

// A default Operands starts with two decimals, which is why the mask is "#0.##" and the decimal
// span is 3 (the decimals plus one).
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
    // "5E3" leaves exponent entry and a typed digit behind, and setDecimals(4) sets the mask and
    // span. The reset must clear the first but keep the second: span 5 is 4 decimals plus one.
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

// After "1,5" the limit stands at 5. endEntryAt moves the cursor to the position given and drops
// the comma flag, but the limit stays at 5.
TEST_F(Engine, EndingEntryAndChangingOperandEndCommaAndExponentEntry) {
    press(calc, "1,5");
    calc.endEntryAt(25);
    EXPECT_EQ(calc.state().cursor, 25);
    EXPECT_FALSE(calc.state().commaEntered);
    EXPECT_EQ(calc.state().cursorLimit, 5) << "ending entry leaves the limit alone";

    calc.reset();
    press(calc, "1,5");
    // Moving to the second operand keeps the comma flag but puts the limit back to its start value
    // of 22. Only starting over on operand 1 clears the flag.
    calc.moveToSecondOperand();
    EXPECT_TRUE(calc.state().commaEntered) << "moving to operand 2 keeps the comma flag";
    EXPECT_EQ(calc.state().cursorLimit, 22);
    calc.startOverOnFirstOperand();
    EXPECT_EQ(calc.active(), firstOperand);
    EXPECT_EQ(calc.state().cursor, 1);
    EXPECT_FALSE(calc.state().commaEntered);

    calc.reset();
    // Exponent entry ends when the operand changes, and the mask loses its "E+00" along with it.
    press(calc, "5E");
    calc.moveToSecondOperand();
    EXPECT_FALSE(calc.state().exponentMode);
    EXPECT_EQ(calc.mask(), "#0.##");
}

// One mending case: the text before withCommaMended and the text expected after it, compared
// through textOf.
struct MendCase {
    const char* name;
    OperandText before;
    OperandText after;
};

TEST(Mending, RepairsTheComma) {
    // A blank and 23 ones put the comma at position 25, the last one, so no 0 can follow it and
    // the comma is blanked instead.
    OperandText commaAt25 = typed(" " + std::string(23, '1') + ",");
    const MendCase cases[] = {
        {"comma then blank gets a 0", typed(" 12,"), typed(" 12,0")},
        {"comma at position 2 clears", typed(" ,5"), OperandText::cleared()},
        {"comma followed by a digit is left alone", typed(" 1,5"), typed(" 1,5")},
        {"no comma", typed(" 125"), typed(" 125")},
        {"comma at position 25 is blanked", commaAt25, typed(" " + std::string(23, '1'))},
    };
    // Each case's name is printed on failure, so the failing row can be told apart.
    for (const auto& c : cases) {
        EXPECT_EQ(textOf(zyg::withCommaMended(c.before)), textOf(c.after)) << c.name;
    }
    // Only positions 1 to the length count; the 0 goes past the length.
    OperandText shortText = OperandText::cleared();
    shortText.assign(" 12,");
    const OperandText mended = zyg::withCommaMended(shortText);
    EXPECT_EQ(textOf(mended), " 12,");
    EXPECT_EQ(mended.at(5), '0');
    // mendedValue converts the text inside its length, " 12,", which reads as 12.
    EXPECT_EQ(zyg::mendedValue(shortText), 12.0);
}

TEST_F(Engine, OperandValueRepairsThenConvertsOrRaises) {
    // value() mends the stored operand in place before converting it: the text left behind is "
    // 12,0" padded to 25 characters.
    restartWith([](OperandsState& s) { s.operand1 = typed(" 12,"); });
    EXPECT_EQ(calc.value(firstOperand), 12.0);
    EXPECT_EQ(textOf(calc.state().operand1), padded(" 12,0"));

    // "-1E400" is beyond the double range and raises FloatOverflow. A blank between digits, as in
    // " 1 2", raises NotANumber.
    restartWith([](OperandsState& s) { s.operand2.assign("-1E400"); });
    EXPECT_THROW(calc.value(secondOperand), zyg::FloatOverflow);
    restartWith([](OperandsState& s) { s.operand2.assign(" 1 2"); });
    EXPECT_THROW(calc.value(secondOperand), zyg::NotANumber);
}

TEST_F(Engine, SetOperandValueWritesSignAndShortestText) {
    restartWith([](OperandsState& s) { s.operand1 = typed(" 123456"); });
    // -0.5 is written as "-0,5", so the length becomes 4, and position 5 keeps the '4' of "
    // 123456".
    calc.setValue(firstOperand, -0.5);
    EXPECT_EQ(textOf(calc.state().operand1), "-0,5");
    EXPECT_EQ(calc.state().operand1.at(5), '4') << "old characters stay past the length";

    // The first character is the sign, '-' or a blank, and -0.0 counts as positive. Decimals use a
    // comma, exponents an "E" with no '+', and at most 15 significant digits are kept, so -1/3
    // gives fifteen threes and the largest double rounds to 1,79769313486232.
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
    // The display drops the sign blank of a non-zero value ("12,5"), but a text of exactly zero
    // shows " 0". With no decimals, 12,5 rounds up to 13, and -0,001 rounds to an unsigned "0".
    EXPECT_EQ(calc.displayText(), " 0");
    restartWith([](OperandsState& s) { s.operand1 = typed(" 12,5"); });
    EXPECT_EQ(calc.displayText(), "12,5");
    calc.setDecimals(0);
    EXPECT_EQ(calc.displayText(), "13");
    restartWith([](OperandsState& s) { s.operand1 = typed("-0,001"); });
    EXPECT_EQ(calc.displayText(), "0") << "a value that rounds to nothing shows 0 unsigned";
    restartWith([](OperandsState& s) { s.operand1 = typed("-0"); });
    EXPECT_EQ(calc.displayText(), " 0");

    // A text that does not convert raises NotANumber rather than showing anything.
    restartWith([](OperandsState& s) { s.operand1 = typed(" 1 2"); });
    EXPECT_THROW(calc.displayText(), zyg::NotANumber);
}

// The calculator then says "NOMBRE TROP GRAND" and resets.
TEST_F(Engine, NoDisplayTextBeyondTheDoubleRange) {
    // std::nullopt is how displayText tells the caller that the value is out of range.
    restartWith([](OperandsState& s) { s.operand1.assign(" 1E400"); });
    EXPECT_EQ(calc.displayText(), std::nullopt);
    restartWith(onOperand2);
    EXPECT_EQ(calc.displayText(), std::nullopt) << "operand 1 is shown while operand 2 is zero";
}

TEST_F(Engine, DecimalsOptionSetsMaskAndSpan) {
    // Option n gives "#0" followed by a point and n "#" signs when n is above 0, and a decimal
    // span of n plus one.
    const char* masks[] = {"#0", "#0.#", "#0.##", "#0.###", "#0.####"};
    for (int option = 0; option <= 4; ++option) {
        calc.setDecimals(option);
        EXPECT_EQ(calc.mask(), masks[option]);
        EXPECT_EQ(calc.state().decimalSpan, option + 1);
    }
}

TEST_F(Engine, ExponentMaskFollowsExponentEntry) {
    // Exponent entry adds "E+00" to the mask. "5E3" is 5000, which the mask "#0.##E+00" shows as
    // "50E+02".
    press(calc, "5E");
    EXPECT_EQ(calc.mask(), "#0.##E+00");
    press(calc, "3");
    EXPECT_EQ(calc.displayText(), "50E+02");

    // A new option during exponent entry drops "E+00" until entry ends.
    calc.setDecimals(3);
    // setDecimals rebuilds the mask without the exponent part even though exponent mode is still
    // on, and the "<" key that follows leaves that mask as it is.
    EXPECT_TRUE(calc.state().exponentMode);
    EXPECT_EQ(calc.mask(), "#0.###");
    press(calc, "<");
    EXPECT_EQ(calc.mask(), "#0.###");
    EXPECT_EQ(calc.displayText(), "5");
}

// ---------------------------------------------------------------------------
// State file block

TEST_F(Engine, SaveAndLoadOperandsRoundTrip) {
    restartWith([](OperandsState& s) {
        s.operand1 = typed(" 12,5");
        s.operand2 = typed(" 3");
    });
    // setValue rewrites operand 1 as "-0,25", a length of 5, over the earlier " 12,5".
    calc.setValue(firstOperand, -0.25);

    OperandRecord record;
    // Filling the record with 'x' shows which positions saveTo writes: only those up to each
    // operand's length.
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
    // load puts the cursor one past the limit, 6 + 1 = 7, which ends digit entry on the loaded
    // number while the comma flag stays set.
    EXPECT_EQ(loaded.state().cursor, 7) << "cursorLimit + 1";
    EXPECT_TRUE(loaded.state().commaEntered);

    loaded.enterCharacter('1');
    EXPECT_EQ(textOf(loaded.state().operand2), padded(" 3"))
        << "no digit is appended to a loaded number";
}

TEST_F(Engine, LoadOperandsCapsTheLength) {
    OperandRecord record;
    record.operand1 = typed(" 5");
    // A length of 200 in the record is kept to 25 when loaded.
    record.operand1.length = 200;
    record.operand2 = typed(" 7");
    record.activeOperand = secondOperand;
    calc.load(record);
    EXPECT_EQ(calc.state().operand1.length, 25);
    EXPECT_EQ(calc.state().activeOperand, secondOperand);
    // The fresh calculator's limit is 22, so the loaded cursor is 23, and the display shows
    // operand 2 because the record names it as active.
    EXPECT_EQ(calc.state().cursor, 23);
    EXPECT_EQ(calc.displayText(), "7");
}

} // namespace
