// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic and the functions on the operands, and what each reports.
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
// Arithmetic

struct ComputeCase {
    const char* name;
    const char* operand1;
    char op;
    const char* operand2;
    const char* result;
};

class ComputeTable : public Engine, public ::testing::WithParamInterface<ComputeCase> {};

// Each case puts both operands in place directly and sets the comma flag, so the test can check
// that compute clears operand 2 and the comma flag while it writes the result into operand 1.
TEST_P(ComputeTable, WritesTheResultIntoOperand1) {
    const ComputeCase& c = GetParam();
    restartWith([&](OperandsState& s) {
        s.operand1 = typed(c.operand1);
        s.operand2 = typed(c.operand2);
        s.commaEntered = true;
    });
    // operatorOfCharacter's result is dereferenced for every case, so each character in the table,
    // blank and '?' included, must map to an operator; those two are expected to act like '='.
    EXPECT_EQ(calc.compute(*zyg::operatorOfCharacter(c.op)), ComputeOutcome::Done);
    EXPECT_EQ(textOf(calc.state().operand1), c.result);
    EXPECT_TRUE(calc.state().operand2.isCleared());
    EXPECT_FALSE(calc.state().commaEntered);
}

// Results go back into operand 1 as text with at most 15 significant digits, so 1/3 becomes
// 0,333333333333333 and three times that gives 0,999999999999999, not 1. Trailing commas are
// accepted as input, and a negative zero is written as " 0".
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
    // Operand 1 is set once and only operand 2 is refilled each round, so the product carries
    // over: 1E198 at step 1, 1E297 at step 2, then 1E396 at step 3, which is past the double range
    // and gives Overflow.
    restartWith([](OperandsState& s) { s.operand1 = typed(" 1E99"); });
    for (int step = 1; step <= 3; ++step) {
        restartWith([](OperandsState& s) { s.operand2 = typed(" 1E99"); });
        const ComputeOutcome result = calc.compute(zyg::Operator::Times);
        EXPECT_EQ(result, step < 3 ? ComputeOutcome::Done : ComputeOutcome::Overflow) << step;
    }
    // After an overflow, entry starts again on operand 1 at cursor 1, just past its sign position.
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
    // A nonzero dividend over zero is reported as DivisionByZero, while zero over zero below is
    // InvalidOperation and keeps the operands.
    EXPECT_EQ(calc.compute(zyg::Operator::Divide), ComputeOutcome::DivisionByZero);
    EXPECT_EQ(textOf(calc.state().operand1), " 0");
    EXPECT_TRUE(calc.state().operand2.isCleared());
}

// Zero by zero leaves the operands as they were, their commas mended.
TEST_F(Engine, ZeroByZeroIsAnInvalidOperationThatChangesNothing) {
    restartWith([&](OperandsState& s) {
        s.operand1 = typed(" 0,");
        s.operand2 = typed(" 0");
    });
    EXPECT_EQ(calc.compute(zyg::Operator::Divide), ComputeOutcome::InvalidOperation);
    EXPECT_EQ(textOf(calc.state().operand1), padded(" 0,0"));
    EXPECT_EQ(textOf(calc.state().operand2), padded(" 0"));
}

// A result just below the largest double is written rounded up at 15 digits,
// beyond the double range, where no later step could read it back.
TEST_F(Engine, ResultsWrittenBeyondTheRangeOverflow) {
    // 1,79769313486232 times 0,9999999999999975 is about 1,7976931348623155, just under the double
    // maximum; written at 15 digits it becomes 1,79769313486232E308, which is over it.
    restartWith([](OperandsState& s) {
        s.operand1 = typed(" 1,79769313486232E115");
        s.operand2 = typed(" 9,999999999999975E192");
    });
    EXPECT_EQ(calc.compute(zyg::Operator::Times), ComputeOutcome::Overflow);
    EXPECT_EQ(textOf(calc.state().operand1), " 0");

    // This value is about the square root of the largest double, so its square rounds to
    // 1,79769313486232E308 when written; the slightly smaller base below gives
    // 1,79769313486229E308, which fits.
    restartWith([](OperandsState& s) { s.operand1 = typed(" 1,3407807929942596E154"); });
    EXPECT_EQ(calc.applyFunction(FunctionCode::Square), ComputeOutcome::Overflow);
    EXPECT_EQ(textOf(calc.state().operand1), " 0");

    restartWith([](OperandsState& s) { s.operand1 = typed(" 1,34078079299425E154"); });
    EXPECT_EQ(calc.applyFunction(FunctionCode::Square), ComputeOutcome::Done);
    EXPECT_EQ(textOf(calc.state().operand1), " 1,79769313486229E308");
}

// evaluate works on a detached record and returns a value and an outcome. Zero over zero comes
// back as an outcome, but a text with a blank inside the digits throws NotANumber instead.
TEST(Evaluate, ReportsWhatGoesWrong) {
    OperandRecord record;
    record.operand1 = typed(" 0");
    record.operand2 = typed(" 0");
    EXPECT_EQ(zyg::evaluate(record, zyg::Operator::Divide).outcome,
              ComputeOutcome::InvalidOperation);

    record.operand1 = typed(" 1 2");
    EXPECT_THROW(zyg::evaluate(record, zyg::Operator::Plus), zyg::NotANumber);

    // A value beyond the double range in an operand is an overflow of the step.
    record.operand1.assign(" 1E400");
    record.operand2.assign("-1E400");
    const zyg::Computation overflow = zyg::evaluate(record, zyg::Operator::Plus);
    EXPECT_EQ(overflow.value, 0.0);
    EXPECT_EQ(overflow.outcome, ComputeOutcome::Overflow);
}

// Each call is made on the same record, so the record must not be changed. If 6 - 4 had
// overwritten operand 1, Times would give 8 and Equals would give 2.
TEST(Evaluate, WorksOnTheRecordItIsGiven) {
    OperandRecord record;
    record.operand1 = typed(" 6");
    record.operand2 = typed(" 4");
    EXPECT_EQ(zyg::evaluate(record, zyg::Operator::Minus).value, 2.0);
    EXPECT_EQ(zyg::evaluate(record, zyg::Operator::Times).value, 24.0);
    EXPECT_EQ(zyg::evaluate(record, zyg::Operator::Equals).value, 6.0);
}

// ---------------------------------------------------------------------------
// Functions

struct FunctionCase {
    const char* name;
    // Unlike ComputeCase, this is a key sequence for press, not operand text: "~" toggles the sign
    // after the digits, and "" presses nothing and leaves zero.
    const char* operand1;
    FunctionCode code;
    const char* result;
};

class FunctionTable : public Engine, public ::testing::WithParamInterface<FunctionCase> {};

TEST_P(FunctionTable, WritesTheResultIntoTheActiveOperand) {
    const FunctionCase& c = GetParam();
    press(calc, c.operand1);
    EXPECT_EQ(calc.applyFunction(c.code), ComputeOutcome::Done);
    EXPECT_EQ(textOf(calc.state().operand1), c.result);
    EXPECT_EQ(calc.state().activeOperand, firstOperand);
}

// Euro and Franc use the same factor, 6,55957 (100 / 6,55957 = 15,244901723741; 2 × 6,55957 =
// 13,11914). The square root of 2 drops the trailing zero of its 15 digits. Pi replaces whatever
// was entered.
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

// Pi leaves the cursor at 25 with the comma flag set, so a following digit is refused and the
// written value stays as it is.
TEST_F(Engine, PiRefusesFurtherDigits) {
    calc.applyFunction(FunctionCode::Pi);
    EXPECT_EQ(calc.state().cursor, 25);
    EXPECT_TRUE(calc.state().commaEntered);
    calc.enterCharacter('1');
    EXPECT_EQ(calc.state().cursor, 25);
    EXPECT_EQ(textOf(calc.state().operand1), " 3,14159265358979");
}

// Pi is left out because it gives a value even on zero. The other functions report ZeroResult, and
// each one runs on the cleared operand left by the one before.
TEST_F(Engine, FunctionOnZeroChangesNothing) {
    for (FunctionCode code : {FunctionCode::Euro, FunctionCode::Franc, FunctionCode::SquareRoot,
                              FunctionCode::Square}) {
        const int tag = static_cast<int>(code);
        EXPECT_EQ(calc.applyFunction(code), ComputeOutcome::ZeroResult) << tag;
        EXPECT_TRUE(calc.state().operand1.isCleared()) << tag;
        EXPECT_EQ(calc.state().activeOperand, firstOperand) << tag;
    }
}

// When operand 2 is active but still empty, the function works on operand 1 and makes it active
// again: √5 is 2,23606797749979. Once operand 2 holds 9, the root goes there and operand 1 keeps
// its value.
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

// Pi does not fall back to operand 1 like the other functions; it fills the empty operand 2 and
// leaves it active.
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
    // This is set through setValue as a number, so values such as 1e200 need no key sequence.
    double operand2;
    FunctionCode code;
    ComputeOutcome step;
};

class FunctionErrors : public Engine, public ::testing::WithParamInterface<FunctionErrorCase> {};

TEST_P(FunctionErrors, ClearTheOperands) {
    const FunctionErrorCase& c = GetParam();
    // Operand 1 holds 1 before the failure so that the reset of both operands to " 0" and cleared,
    // and of the display, can be seen.
    press(calc, "1");
    restartWith(onOperand2);
    calc.setValue(secondOperand, c.operand2);
    EXPECT_EQ(calc.applyFunction(c.code), c.step);
    EXPECT_EQ(calc.state().activeOperand, firstOperand);
    EXPECT_EQ(textOf(calc.state().operand1), " 0");
    EXPECT_TRUE(calc.state().operand2.isCleared());
    EXPECT_EQ(calc.displayText(), " 0");
}

// The square of 1e200 is 1e400, past the double range, which gives Overflow; the root of -4 gives
// InvalidOperation.
INSTANTIATE_TEST_SUITE_P(
    Engine, FunctionErrors,
    ::testing::Values(FunctionErrorCase{"root_of_negative", -4, FunctionCode::SquareRoot,
                                        ComputeOutcome::InvalidOperation},
                      FunctionErrorCase{"square_overflow", 1e200, FunctionCode::Square,
                                        ComputeOutcome::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
