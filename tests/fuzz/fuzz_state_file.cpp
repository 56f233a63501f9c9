// The state file of a saved sheet as a load reads it, on any bytes: the
// reader gives a record or none and never reads past the bytes; a record
// packs and reads back the same; a record the load accepts goes into a
// calculator whose invariants hold, whose operands convert, and whose
// memories can be recalled onto the display.
#include "calculette.h"
#include "errors.h"
#include "fuzz_check.h"
#include "number_text.h"
#include "state_record.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace {

using zyg::calculette;
using zyg::OperandText;
using zyg::RecordFault;
using zyg::StateRecord;
using zyg::fuzz::check;

// A loaded calculator may show only the engine's own messages.
class Messages : public zyg::CalcMessages {
public:
    void message(const std::string& text) override {
        check(text == "NOMBRE TROP GRAND", "unexpected message", text);
    }
    void information(const std::string& text) override {
        zyg::fuzz::fail("unexpected information", text);
    }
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

void checkConverts(calculette& calc, const char* what) {
    try {
        const std::optional<std::string> text = calc.displayText();
        if (text) {
            zyg::StrToFloat(*text);
        }
        for (int n : {1, 2}) {
            check(std::isfinite(calc.operandValue(n)), what, "an operand is not finite");
        }
    } catch (const zyg::CalcError& error) {
        zyg::fuzz::fail(what, error.what());
    }
}

void checkInvariants(const calculette& calc) {
    check(calc.activeOperand == 2, "a loaded calculator works on operand 2");
    check(calc.cursor == calc.cursorLimit + 1, "entry not closed after a load");
    check(calc.cursorLimit <= OperandText::capacity, "cursorLimit above 25");
    check(calc.operand1.length <= OperandText::capacity, "operand 1 longer than 25");
    check(calc.operand2.length <= OperandText::capacity, "operand 2 longer than 25");
}

// Loads the record as the window does, then recalls each memory as the
// memory keys do, onto the display.
void checkLoaded(const StateRecord& record) {
    Messages messages;
    calculette calc(&messages);
    calc.initialise();
    calc.chainStart = true;
    calc.messagesOn = true;
    zyg::restoreState(calc, record);
    checkInvariants(calc);
    checkConverts(calc, "loaded operands do not convert");
    for (double memory : {calc.memoryF, calc.memoryD, calc.memoryM}) {
        calc.setOperandValue(calc.getPosition(1), memory);
        calc.setPosition(2, 23);
        checkConverts(calc, "a recalled memory does not convert");
        if (calc.opState == 'F') {
            calc.reset(1); // "NOMBRE TROP GRAND", as the window ends it
        }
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
