// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calculator.h"
#include "engine/state_record.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// Keeps the last display text; the rest of what the core tells is not looked at.
struct SilentEvents : zyg::CalculatorEvents {
    std::string display;
    void displayChanged(const std::string& text) override { display = text; }
    void sheetLineAppended(const std::string&) override {}
    void noticeShown(zyg::NoticeKind, const std::string&) override {}
    void clearKeyEnabledChanged(bool) override {}
};

using zyg::OperandText;
using zyg::RecordFault;
using zyg::StateRecord;
using zyg::StateRecordBytes;

OperandText textOf(const std::string& text) {
    OperandText t;
    t.assign(text);
    return t;
}

StateRecord sample() {
    StateRecord record;
    record.memoryF = 1.5;
    record.memoryD = -2.0;
    record.memoryM = 6.55957;
    record.operands.operand1 = textOf(" 12,5");
    record.operands.operand2 = OperandText::cleared();
    record.operands.activeOperand = 1;
    record.chainStart = true;
    return record;
}

// The sample record as it stands in a file.
const StateRecordBytes sampleBytes = {
    // memory F 1.5, memory D -2, memory M 6.55957
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, //
    0x77, 0x4A, 0x07, 0xEB, 0xFF, 0x3C, 0x1A, 0x40, //
    // operand 1: length 5, " 12,5", zeros to 25 characters
    0x05, ' ', '1', '2', ',', '5', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // operand 2: length 25, " 0" and 23 blanks
    0x19, ' ', '0', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    // 26 + 4 reserved bytes
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // active operand 1, a reserved byte, the chain flag
    0x01, 0x00, 0x00, 0x00, 0x00, 0x01};

TEST(StateRecord, PacksByteByByte) {
    EXPECT_EQ(zyg::packStateRecord(sample()), sampleBytes);
}

TEST(StateRecord, WritesZerosPastEachTextAndInReservedRoom) {
    StateRecord record = sample();
    record.operands.operand1.chars.fill('X'); // old characters past the length
    record.operands.operand1.assign(" 12,5");
    EXPECT_EQ(zyg::packStateRecord(record), sampleBytes);
}

TEST(StateRecord, SignedActiveOperandAndFalseChainFlag) {
    StateRecord record = sample();
    record.operands.activeOperand = -2;
    record.chainStart = false;
    const StateRecordBytes bytes = zyg::packStateRecord(record);
    EXPECT_EQ(bytes[106], 0xFE);
    EXPECT_EQ(bytes[107], 0xFF);
    EXPECT_EQ(bytes[108], 0xFF);
    EXPECT_EQ(bytes[109], 0xFF);
    EXPECT_EQ(bytes[111], 0);
    EXPECT_EQ(zyg::unpackStateRecord(bytes).operands.activeOperand, -2);
}

TEST(StateRecord, UnpacksWhatWasPacked) {
    const StateRecord record = zyg::unpackStateRecord(sampleBytes);
    EXPECT_EQ(record.memoryF, 1.5);
    EXPECT_EQ(record.memoryD, -2.0);
    EXPECT_EQ(record.memoryM, 6.55957);
    EXPECT_EQ(record.operands.operand1.text(), " 12,5");
    EXPECT_EQ(record.operands.operand2, OperandText::cleared());
    EXPECT_EQ(record.operands.activeOperand, 1);
    EXPECT_TRUE(record.chainStart);
}

TEST(StateRecord, ReaderIgnoresReservedBytesAndCharactersPastALength) {
    StateRecordBytes bytes = sampleBytes;
    for (std::size_t i = 76; i < 106; ++i) {
        bytes[i] = 0xAA;
    }
    bytes[110] = 0xAA;
    bytes[31] = 'Z';   // past the 5 characters of operand 1
    bytes[111] = 0x7F; // any value but 0 is true
    const StateRecord record = zyg::unpackStateRecord(bytes);
    EXPECT_EQ(record.operands.operand1, sample().operands.operand1);
    EXPECT_TRUE(record.chainStart);
    EXPECT_EQ(zyg::packStateRecord(record), sampleBytes);
}

TEST(StateRecord, LengthAboveTwentyFiveIsTakenAsTwentyFive) {
    StateRecordBytes bytes = sampleBytes;
    bytes[50] = 200;
    StateRecord record = zyg::unpackStateRecord(bytes);
    EXPECT_EQ(record.operands.operand2.length, 200);
    EXPECT_EQ(zyg::checkStateRecord(record), RecordFault::Usable);

    SilentEvents events;
    zyg::Calculator calc(events);
    calc.load(record);
    EXPECT_EQ(calc.state().operand2, OperandText::cleared());
    EXPECT_EQ(zyg::packStateRecord(record)[50], 25);
}

struct CheckCase {
    const char* operand1;
    int length1; // -1: the text's own length
    std::int32_t active;
    RecordFault expected;
};

TEST(StateRecord, ChecksWhatTheCalculatorCanTake) {
    const CheckCase cases[] = {
        {" 12,5", -1, 1, RecordFault::Usable},
        {" 12,5", -1, 2, RecordFault::Usable},
        {"-1,5E300", -1, 2, RecordFault::Usable},
        {" 12,", -1, 2, RecordFault::Usable},
        {" 12,5", -1, 0, RecordFault::ActiveOperand},
        {" 12,5", -1, 3, RecordFault::ActiveOperand},
        {" 12,5", -1, -1, RecordFault::ActiveOperand},
        {" 12a", -1, 2, RecordFault::Operand1},
        {" 1,2,3", -1, 2, RecordFault::Operand1},
        {" 1E999", -1, 2, RecordFault::Operand1},
        {" 12,5", 0, 2, RecordFault::Operand1},
        // Mending the comma would clear it, but the display reads operand 1
        // as stored while operand 2 is zero.
        {"-,5x", -1, 2, RecordFault::Operand1},
        // Texts that convert, in forms the calculator never gives an operand:
        // entry going on from them could break them.
        {"-,5", -1, 2, RecordFault::Operand1},
        {"        0   ", -1, 2, RecordFault::Operand1},
        {"12", -1, 2, RecordFault::Operand1},
        {" 1 2", -1, 2, RecordFault::Operand1},
        {" +5", -1, 2, RecordFault::Operand1},
        {" 5E3E", -1, 2, RecordFault::Operand1},
        // Forms that typing, corrections and results leave.
        {"-0", -1, 2, RecordFault::Usable},
        {" 5E+", -1, 2, RecordFault::Usable},
        {" 1,311914E  ", -1, 2, RecordFault::Usable},
        {" 4,94065645841247E-324", -1, 2, RecordFault::Usable},
        {" 0                       ", -1, 2, RecordFault::Usable},
        // Within the double range as stored, but written back with 15 digits
        // they round beyond it: the next step would overflow.
        {" 1,797693134862315E308", -1, 2, RecordFault::Operand1},
        {" 1,7976931348623158E308", -1, 2, RecordFault::Operand1},
        {"-1,7976931348623158E308", -1, 1, RecordFault::Operand1},
        {" 1,79769313486231E308", -1, 2, RecordFault::Usable},
    };
    for (const CheckCase& c : cases) {
        StateRecord record = sample();
        record.operands.operand1 = textOf(c.operand1);
        if (c.length1 >= 0) {
            record.operands.operand1.length = static_cast<std::uint8_t>(c.length1);
        }
        record.operands.activeOperand = c.active;
        EXPECT_EQ(zyg::checkStateRecord(record), c.expected)
            << "\"" << c.operand1 << "\" active " << c.active;
    }
    StateRecord record = sample();
    record.operands.operand2 = textOf(" x");
    EXPECT_EQ(zyg::checkStateRecord(record), RecordFault::Operand2);
}

// A memory key writes its memory into an operand as a text: one that is not
// a finite number would give a text that nothing reads back.
TEST(StateRecord, MemoriesMustBeFiniteNumbers) {
    const double largest = std::numeric_limits<double>::max();
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        for (double StateRecord::*memory :
             {&StateRecord::memoryF, &StateRecord::memoryD, &StateRecord::memoryM}) {
            StateRecord record = sample();
            record.*memory = bad;
            EXPECT_EQ(zyg::checkStateRecord(record), RecordFault::Memory) << bad;
        }
    }
    StateRecord record = sample();
    record.memoryF = 1.79769313486231e308;
    record.memoryD = -std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(zyg::checkStateRecord(record), RecordFault::Usable);
    // The largest double is written back as 1,79769313486232E308, beyond the
    // range: a recall would overflow.
    record.memoryF = largest;
    EXPECT_EQ(zyg::checkStateRecord(record), RecordFault::Memory);
}

// A save and a load through the core: what the record carries comes back,
// an active operand 1 comes back as 2, and what it does not carry stays.
TEST(StateRecord, CoreRoundTrip) {
    SilentEvents events;
    zyg::Calculator saved(events);
    for (zyg::Key key : {zyg::Key::Digit3, zyg::Key::Comma, zyg::Key::Digit2, zyg::Key::Digit5,
                         zyg::Key::Store, zyg::Key::MemoryF, zyg::Key::Sign, zyg::Key::Equals}) {
        saved.pressKey(key);
    }
    const std::optional<StateRecord> toSave = saved.recordToSave();
    ASSERT_TRUE(toSave.has_value());
    const StateRecord record = zyg::unpackStateRecord(zyg::packStateRecord(*toSave));

    zyg::Calculator loaded(events);
    loaded.typeCharacter('9');
    loaded.typeCharacter('+');
    loaded.load(record);
    const zyg::EngineState state = loaded.state();
    EXPECT_EQ(state.memoryF, 3.25);
    EXPECT_EQ(state.memoryD, 0.0);
    EXPECT_TRUE(state.chainStart);
    EXPECT_EQ(state.operand1.text(), "-3,25" + std::string(20, ' ')); // typed: blanks after
    EXPECT_EQ(state.activeOperand, 2); // an active operand 1 comes back as 2
    EXPECT_EQ(state.cursor, state.cursorLimit + 1);
    EXPECT_EQ(state.pendingOperator, zyg::Operator::Plus); // not stored
    EXPECT_EQ(events.display, "-3,25");
}

} // namespace
