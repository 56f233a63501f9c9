// SPDX-License-Identifier: GPL-3.0-or-later
// The state file of a saved sheet as a load reads it, on any bytes: the
// reader gives a record or none and never reads past the bytes; a record
// packs and reads back the same; a record the load accepts goes into a
// calculator whose invariants hold, whose operands convert, and whose
// memories can be recalled onto the display.
#include "engine/calculator.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "engine/state_record.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

using zyg::Calculator;
using zyg::EngineState;
using zyg::Key;
using zyg::NoticeKind;
using zyg::OperandText;
using zyg::RecordFault;
using zyg::StateRecord;
using zyg::fuzz::check;

// A loaded record has passed the load's checks, so the calculator may show
// nothing but numbers: no box, and no line on the sheet.
class LoadedWindow : public zyg::CalculatorEvents {
public:
    std::optional<std::string> display;

    void displayChanged(const std::string& text) override {
        check(text.size() <= OperandText::capacity, "display text too long", text);
        try {
            zyg::parseNumber(text);
        } catch (const zyg::NotANumber&) {
            zyg::fuzz::fail("display text is not a number", text);
        }
        display = text;
    }
    void sheetLineAppended(const std::string& line) override {
        zyg::fuzz::fail("a line on the sheet", line);
    }
    void noticeShown(NoticeKind, const std::string& text) override {
        zyg::fuzz::fail("a box", text);
    }
    void clearKeyEnabledChanged(bool) override { zyg::fuzz::fail("the C key changed"); }
};

std::string_view textOf(const OperandText& text) {
    return {text.chars.data(), std::min<std::size_t>(text.length, OperandText::capacity)};
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Packing keeps what a record holds: lengths up to 25, the characters within
// them, the active operand, the flag, every bit of the memories.
void checkPacking(const StateRecord& record) {
    const StateRecord again = zyg::unpackStateRecord(zyg::packStateRecord(record));
    check(sameBits(again.memoryF, record.memoryF) && sameBits(again.memoryD, record.memoryD) &&
              sameBits(again.memoryM, record.memoryM),
          "memories changed by packing");
    for (int n : {1, 2}) {
        const OperandText& before = n == 1 ? record.operands.operand1 : record.operands.operand2;
        const OperandText& after = n == 1 ? again.operands.operand1 : again.operands.operand2;
        check(textOf(after) == textOf(before), "operand text changed by packing");
    }
    check(again.operands.activeOperand == record.operands.activeOperand,
          "active operand changed by packing");
    check(again.chainStart == record.chainStart, "chain flag changed by packing");
}

// Both operands read as finite numbers, each as the calculator reads it.
void checkConverts(const EngineState& state, const char* what) {
    try {
        for (const OperandText* text : {&state.operand1, &state.operand2}) {
            check(std::isfinite(zyg::mendedValue(*text)), what, "an operand is not finite");
        }
    } catch (const zyg::CalcError& error) {
        zyg::fuzz::fail(what, error.what());
    }
}

void checkInvariants(const EngineState& state) {
    check(state.activeOperand == 2, "a loaded calculator works on operand 2");
    check(state.cursor == state.cursorLimit + 1, "entry not closed after a load");
    check(state.cursorLimit <= OperandText::capacity, "cursorLimit above 25");
    check(state.operand1.length <= OperandText::capacity, "operand 1 longer than 25");
    check(state.operand2.length <= OperandText::capacity, "operand 2 longer than 25");
    check(!state.inError, "a load ended in the error state");
}

// Loads the record into a fresh calculator, as the window does, then recalls
// each memory with its key onto the display.
void checkLoaded(const StateRecord& record) {
    LoadedWindow window;
    Calculator calc(window);
    try {
        calc.load(record);
        check(window.display.has_value(), "a load left the display as it was");
        checkInvariants(calc.state());
        checkConverts(calc.state(), "loaded operands do not convert");
        for (Key memory : {Key::MemoryF, Key::MemoryD, Key::MemoryM}) {
            window.display.reset();
            calc.pressKey(memory);
            check(window.display.has_value(), "a recall left the display as it was");
            check(!calc.state().inError, "a recall ended in the error state");
            checkConverts(calc.state(), "a recalled memory does not convert");
        }
    } catch (const zyg::CalcError& error) {
        zyg::fuzz::fail("an error reached the general error box", error.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<StateRecord> record = zyg::recordOfStateFile({data, size});
    check(record.has_value() == (size >= zyg::stateRecordSize),
          "a record read from too few bytes, or none from enough");
    if (!record) {
        return 0;
    }
    checkPacking(*record);
    const RecordFault fault = zyg::checkStateRecord(*record);
    const std::int32_t active = record->operands.activeOperand;
    check((fault == RecordFault::ActiveOperand) == (active != 1 && active != 2),
          "active operand judged wrongly");
    if (fault == RecordFault::Usable) {
        checkLoaded(*record);
    }
    return 0;
}
