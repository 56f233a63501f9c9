// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core's state after key sequences: the second operand before
// and after its first digit, the memories, the start values, the error reset
// and the record a save writes and a load takes back.
#include "tests/engine/calculator_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace zyg::calculator_test;

// ---------------------------------------------------------------------------
// Operand 2 before and after its first digit

TEST_F(Session, DisplayShowsOperand1WhileOperand2IsZero) {
    play(calc, "7 +");
    EXPECT_EQ(observer.display, "7");
    EXPECT_EQ(calc.state().activeOperand, zyg::secondOperand);

    // Each refresh resets the limit of operand 2 while its value is 0, so more
    // decimals than the option allows go in.
    play(calc, "0,0001");
    EXPECT_EQ(calc.state().operand2.text(), padded(" 0,0001"));
    EXPECT_EQ(observer.display, "0");
    EXPECT_EQ(calc.state().activeOperand, zyg::secondOperand);
    EXPECT_EQ(calc.state().cursorLimit, 22);
    play(calc, "5");
    EXPECT_EQ(calc.state().operand2.text(), padded(" 0,00015"));
}

// While operand 2 is untouched the display shows operand 1, so the sign key
// acts on that number.
TEST_F(Session, SignKeyOnUntouchedOperand2ChangesTheDisplayedNumber) {
    play(calc, "7 + +/-");
    EXPECT_EQ(observer.display, "-7");
    EXPECT_EQ(calc.state().operand1.text(), padded("-7"));
    EXPECT_TRUE(calc.state().operand2.isCleared());
    EXPECT_EQ(calc.state().activeOperand, zyg::secondOperand);

    play(calc, "3 +/-");
    EXPECT_EQ(observer.display, "-3");
    EXPECT_EQ(calc.state().operand2.text(), padded("-3"));
    EXPECT_EQ(calc.state().operand1.text(), padded("-7"));
}

// A store leaves the cursor past the number; corrections walk it back onto
// the number, where digits go on, and the next operand starts after its sign
// slot as always.
TEST_F(Session, DigitsResumeAfterAStoreOnceCorrectedBack) {
    play(calc, "12 STO F");
    for (int i = 0; i < 22; ++i) {
        play(calc, "C");
    }
    play(calc, "4 + 5");
    EXPECT_EQ(calc.state().operand1.text(), padded(" 124"));
    EXPECT_EQ(calc.state().operand2.text(), padded(" 5"));
    EXPECT_EQ(observer.display, "5");
    EXPECT_TRUE(observer.boxes.empty());
}

// ---------------------------------------------------------------------------
// Memories

struct MemoryCase {
    const char* name;
    const char* keys;
    const char* display;
    double memoryF;
    double memoryD;
    double memoryM;
    bool recalled;
};

class MemoryKeys : public Session, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(MemoryKeys, StoreAndRecall) {
    const MemoryCase& c = GetParam();
    play(calc, c.keys);
    EXPECT_EQ(observer.display, c.display);
    EXPECT_EQ(calc.state().memoryF, c.memoryF);
    EXPECT_EQ(calc.state().memoryD, c.memoryD);
    EXPECT_EQ(calc.state().memoryM, c.memoryM);
    EXPECT_EQ(calc.memoryRecalled(), c.recalled);
    EXPECT_FALSE(calc.state().storeArmed) << "a memory key always disarms STO";
}

INSTANTIATE_TEST_SUITE_P(
    Session, MemoryKeys,
    ::testing::Values(
        MemoryCase{"store_operand1", "12 STO F", "12", 12, 0, 0, false},
        MemoryCase{"zero_is_never_stored", "STO F", "", 0, 0, 0, false},
        MemoryCase{"no_recall_over_a_number", "5 F", "5", 0, 0, 0, false},
        MemoryCase{"recall_into_zero_operand1", "12 STO M zero M", "12", 0, 0, 12, true},
        MemoryCase{"recall_into_operand2", "12 + F", "12", 0, 0, 0, true},
        MemoryCase{"store_then_recall_on_operand2", "12 + STO F", "12", 12, 0, 0, true},
        MemoryCase{"store_operand2", "12 + 5 STO D", "5", 0, 5, 0, true},
        MemoryCase{"digit_ends_the_recall", "12 + 5 STO D 7", "5", 0, 5, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// After a recall neither "C" nor Delete deletes; a digit, even refused, ends that.
// The characters the window hands to the calculator, the sheet's included.
TEST(CalculatorCharacters, DigitsCommaPointOperatorsAndEquals) {
    for (int code = 0; code < 256; ++code) {
        const char ch = static_cast<char>(code);
        const bool expected =
            std::string_view("0123456789,.+-*/=").find(ch) != std::string_view::npos;
        EXPECT_EQ(zyg::isCalculatorCharacter(ch), expected) << code;
    }
}

TEST_F(Session, StartValues) {
    const zyg::EngineState state = calc.state();
    EXPECT_EQ(state.pendingOperator, zyg::Operator::None);
    EXPECT_FALSE(state.functionResultShown);
    EXPECT_TRUE(state.messagesOn);
    EXPECT_EQ(state.memoryF + state.memoryD + state.memoryM, 0.0);
    EXPECT_FALSE(state.storeArmed);
    EXPECT_TRUE(state.chainStart);
    EXPECT_EQ(state.firstOperandLineValue + state.operatorLineValue, 0.0);
    EXPECT_EQ(state.appliedOperator, zyg::Operator::None);
    EXPECT_FALSE(state.inError);
    EXPECT_TRUE(state.operand1.isCleared());
    EXPECT_EQ(state.cursorLimit, 22);
    EXPECT_TRUE(calc.clearKeyEnabled());
    EXPECT_FALSE(calc.memoryRecalled());
}

// The reset after an error ends the chain and the pending step, and keeps
// the memories, STO, the lock over a function result and the decimals.
TEST_F(Session, ErrorResetKeepsMemoriesFlagsAndOptions) {
    play(calc, "dec4 4 STO F + 1E99 x2 STO x2");
    ASSERT_EQ(observer.boxes, std::vector<std::string>{functionOverflow});
    const zyg::EngineState state = calc.state();
    EXPECT_EQ(state.memoryF, 4.0);
    EXPECT_TRUE(state.storeArmed);
    EXPECT_TRUE(state.functionResultShown);
    EXPECT_EQ(state.displayMask.text(), "#0.####");
    EXPECT_EQ(state.decimalSpan, 5);
    EXPECT_EQ(state.pendingOperator, zyg::Operator::None);
    EXPECT_TRUE(state.chainStart);
    EXPECT_EQ(state.firstOperandLineValue + state.operatorLineValue, 0.0);
    EXPECT_EQ(state.appliedOperator, zyg::Operator::None);
    EXPECT_FALSE(state.inError);
    EXPECT_TRUE(state.operand1.isCleared());
    EXPECT_EQ(state.cursor, 1);
}

TEST_F(Session, RecallBlocksCorrectionsUntilADigit) {
    play(calc, "1234 STO F zero F C Del");
    EXPECT_EQ(observer.display, "1234");
    EXPECT_EQ(calc.state().cursor, 23);
    play(calc, "5");
    EXPECT_EQ(observer.boxes, std::vector<std::string>{endOfNumber});
    EXPECT_FALSE(calc.memoryRecalled());
    play(calc, "C");
    EXPECT_EQ(calc.state().cursor, 22);
}

TEST_F(Session, StatusTextsOfStoreAndMemories) {
    play(calc, "12 STO F zero 1 / 3 = STO M STO");
    EXPECT_EQ(calc.statusTextOf(Key::MemoryF), "12,0 stocké dans F");
    EXPECT_EQ(calc.statusTextOf(Key::MemoryD), "0,0 stocké dans D");
    EXPECT_EQ(calc.statusTextOf(Key::MemoryM), "0,333333333 stocké dans M");
    EXPECT_EQ(calc.statusTextOf(Key::Store), "ACTIF");
    play(calc, "STO");
    EXPECT_EQ(calc.statusTextOf(Key::Store), "INACTIF");
    EXPECT_EQ(calc.statusTextOf(Key::Plus), "");
}

// ---------------------------------------------------------------------------
// Saving and loading

TEST_F(Session, SavedRecordLoadsIntoAnotherCalculator) {
    play(calc, "12,5 STO F + 3 = STO D");
    const std::optional<StateRecord> record = calc.recordToSave();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->memoryF, 12.5);
    EXPECT_EQ(record->memoryD, 15.5);
    EXPECT_EQ(record->memoryM, 0.0);
    EXPECT_EQ(record->operands.operand1.text(), " 15,5");
    EXPECT_EQ(record->operands.operand2.text(), " 15,5");
    EXPECT_EQ(record->operands.activeOperand, zyg::secondOperand);
    EXPECT_FALSE(record->chainStart);
    ASSERT_EQ(zyg::checkStateRecord(*record), zyg::RecordFault::Usable);

    Observer other;
    Calculator loaded(other);
    loaded.load(*record);
    EXPECT_EQ(other.display, "15,5");
    EXPECT_EQ(loaded.state().memoryF, 12.5);
    EXPECT_EQ(loaded.state().memoryD, 15.5);
    EXPECT_EQ(loaded.state().cursor, loaded.state().cursorLimit + 1);

    // A loaded number is closed to entry; the chain goes on without a first
    // line, since the chain flag came back false.
    play(loaded, "5");
    EXPECT_EQ(other.boxes, std::vector<std::string>{endOfNumber});
    play(loaded, "+ 1 =");
    EXPECT_EQ(other.display, "16,5");
    EXPECT_EQ(other.sheet, sheetLines("+ 1|R 16,5"));
}

// A load brings back memories, operands and the chain flag; the pending
// operator and the "C" key stay as they were.
TEST_F(Session, LoadKeepsWhatTheRecordDoesNotHold) {
    play(calc, "2 + 3 = save");
    StateRecord record;
    record.operands.operand1.assign(" 7");
    record.operands.operand2 = zyg::OperandText::cleared();
    record.operands.activeOperand = zyg::firstOperand;
    record.memoryM = 4;
    ASSERT_EQ(zyg::checkStateRecord(record), zyg::RecordFault::Usable);
    calc.load(record);
    EXPECT_EQ(observer.display, "7");
    EXPECT_EQ(calc.state().activeOperand, zyg::secondOperand) << "an active operand 1 becomes 2";
    EXPECT_EQ(calc.state().pendingOperator, zyg::Operator::Equals);
    EXPECT_EQ(calc.state().memoryM, 4.0);
    EXPECT_FALSE(observer.clearKeyEnabled);

    observer.sheet.clear();
    play(calc, "=");
    EXPECT_EQ(observer.sheet, sheetLines("R 7"));
}

// ---------------------------------------------------------------------------
// The record kept when the program ends, whatever is displayed

// The record is the calculator's as it stands, in the middle of an entry
// too, without the save's refusal: a load takes it, and shows the number
// that was on the display (a loaded exponent is shown as a plain number).
TEST_F(Session, KeptRecordLoadsWhateverIsDisplayed) {
    struct Case {
        const char* keys;
        const char* operand1;
        const char* operand2;
        const char* displayOnceLoaded;
    };
    const Case cases[] = {
        {"", " 0", " 0", " 0"},
        {"12 + 3 =", " 15", " 0", "15"},
        {"7 +", " 7", " 0", "7"}, // an operator pending
        {"4 + 5", " 4", " 5", "5"},
        {"12,", " 12,0", " 0", "12"}, // the comma completed as it is typed
        {"4 + 1,", " 4", " 1,0", "1"},
        {"12 E", " 12E+0", " 0", "12"}, // the exponent started
        {"12 E +/-", " 12E-0", " 0", "12"},
        {"12 E 3", " 12E+3", " 0", "12000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Observer shown;
        Calculator calculator(shown);
        play(calculator, "9 STO F zero");
        play(calculator, c.keys);
        const StateRecord record = calculator.recordToKeep();
        ASSERT_EQ(zyg::checkStateRecord(record), zyg::RecordFault::Usable);
        const auto trimmed = [](const zyg::OperandText& text) {
            std::string chars(text.text());
            return chars.erase(chars.find_last_not_of(' ') + 1);
        };
        EXPECT_EQ(trimmed(record.operands.operand1), c.operand1);
        EXPECT_EQ(trimmed(record.operands.operand2), c.operand2);
        EXPECT_EQ(record.memoryF, 9.0);
        EXPECT_TRUE(shown.boxes.empty()) << "no refusal, unlike a save";

        Observer other;
        Calculator loaded(other);
        loaded.load(record);
        EXPECT_EQ(other.display, c.displayOnceLoaded);
    }
}

// Whatever a record holds, what a load would refuse is cleared and the rest
// kept.
TEST(UsableStateRecord, ClearsWhatALoadWouldRefuse) {
    StateRecord record;
    record.operands.operand1.assign(" 12  3");
    record.operands.operand2.assign(" 1E999");
    record.operands.activeOperand = 7;
    record.memoryD = std::numeric_limits<double>::infinity();
    record.memoryM = 3.0;
    record.chainStart = true;
    ASSERT_NE(zyg::checkStateRecord(record), zyg::RecordFault::Usable);
    const StateRecord usable = zyg::usableStateRecord(record);
    EXPECT_EQ(zyg::checkStateRecord(usable), zyg::RecordFault::Usable);
    EXPECT_TRUE(usable.operands.operand1.isCleared());
    EXPECT_TRUE(usable.operands.operand2.isCleared());
    EXPECT_EQ(usable.operands.activeOperand, zyg::secondOperand);
    EXPECT_EQ(usable.memoryD, 0.0);
    EXPECT_EQ(usable.memoryM, 3.0);
    EXPECT_TRUE(usable.chainStart);

    record = {};
    record.operands.operand1.assign(" 12,");
    record.operands.operand2.assign(" 0");
    record.operands.activeOperand = 1;
    const StateRecord kept = zyg::usableStateRecord(record);
    EXPECT_EQ(zyg::packStateRecord(kept), zyg::packStateRecord(record)) << "a usable record";
}

} // namespace
