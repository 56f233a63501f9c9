// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state_record.h"

#include "engine/errors.h"
#include "engine/number_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

namespace zyg {

namespace {

constexpr std::size_t memoryFOffset = 0;
constexpr std::size_t memoryDOffset = 8;
constexpr std::size_t memoryMOffset = 16;
constexpr std::size_t operand1Offset = 24;
constexpr std::size_t operand2Offset = 50;
constexpr std::size_t activeOperandOffset = 106;
constexpr std::size_t chainStartOffset = 111;

using Bytes = std::span<std::uint8_t, stateRecordSize>;
using ConstBytes = std::span<const std::uint8_t, stateRecordSize>;

void putUint(Bytes out, std::size_t offset, std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        out[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint64_t getUint(ConstBytes in, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint64_t>(in[offset + i]) << (8 * i);
    }
    return value;
}

void putDouble(Bytes out, std::size_t offset, double value) {
    putUint(out, offset, std::bit_cast<std::uint64_t>(value), 8);
}

double getDouble(ConstBytes in, std::size_t offset) {
    return std::bit_cast<double>(getUint(in, offset, 8));
}

std::size_t textLength(const OperandText& text) {
    return std::min<std::size_t>(text.length, OperandText::capacity);
}

void putOperand(Bytes out, std::size_t offset, const OperandText& text) {
    const std::size_t length = textLength(text);
    out[offset] = static_cast<std::uint8_t>(length);
    for (std::size_t i = 0; i < length; ++i) {
        out[offset + 1 + i] = static_cast<std::uint8_t>(text.chars[i]);
    }
}

OperandText getOperand(ConstBytes in, std::size_t offset) {
    OperandText text;
    text.length = in[offset];
    const std::size_t length = textLength(text);
    for (std::size_t i = 0; i < length; ++i) {
        text.chars[i] = static_cast<char>(in[offset + 1 + i]);
    }
    return text;
}

// The forms the calculator gives an operand text, typed, written or cleared:
// the sign slot, a digit, maybe more digits, a comma with digits and an
// exponent ("E", a sign and digits, the last two possibly still to come),
// then blanks. Entry goes on from such a text; from another (blanks before
// the first digit, say) it could make one that no longer converts.
bool hasOperandForm(std::string_view text) {
    std::size_t at = 1;
    const auto skip = [&](auto belongs) {
        const std::size_t from = at;
        while (at < text.size() && belongs(text[at])) {
            ++at;
        }
        return at - from;
    };
    const auto is = [&](char wanted) { return [wanted](char ch) { return ch == wanted; }; };
    if (text.empty() || (text[0] != ' ' && text[0] != '-') || skip(isDigit) == 0) {
        return false;
    }
    if (skip(is(',')) == 1) {
        skip(isDigit);
    }
    if (skip(is('E')) == 1) {
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        skip(isDigit);
    }
    skip(is(' '));
    return at == text.size();
}

// An operand text the calculator can take: in an operand's form, reading as
// a finite number as stored (the display reads operand 1 so while operand 2
// is zero) and once its comma is mended; a text that does not convert, or
// lies beyond the double range, would raise; so would one whose value the
// calculator writes back as a text beyond that range.
bool operandReads(OperandText text) {
    text.length = static_cast<std::uint8_t>(textLength(text));
    if (!hasOperandForm(text.text())) {
        return false;
    }
    try {
        const double stored = parseNumber(text.text());
        const double mended = mendedValue(text);
        return fitsWhenWritten(stored) && fitsWhenWritten(mended);
    } catch (const CalcError&) {
        return false;
    }
}

} // namespace

StateRecordBytes packStateRecord(const StateRecord& record) {
    StateRecordBytes bytes{};
    const Bytes out(bytes);
    putDouble(out, memoryFOffset, record.memoryF);
    putDouble(out, memoryDOffset, record.memoryD);
    putDouble(out, memoryMOffset, record.memoryM);
    putOperand(out, operand1Offset, record.operands.operand1);
    putOperand(out, operand2Offset, record.operands.operand2);
    putUint(out, activeOperandOffset, static_cast<std::uint32_t>(record.operands.activeOperand), 4);
    out[chainStartOffset] = record.chainStart ? 1 : 0;
    return bytes;
}

StateRecord unpackStateRecord(std::span<const std::uint8_t, stateRecordSize> bytes) {
    StateRecord record;
    record.memoryF = getDouble(bytes, memoryFOffset);
    record.memoryD = getDouble(bytes, memoryDOffset);
    record.memoryM = getDouble(bytes, memoryMOffset);
    record.operands.operand1 = getOperand(bytes, operand1Offset);
    record.operands.operand2 = getOperand(bytes, operand2Offset);
    record.operands.activeOperand = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(getUint(bytes, activeOperandOffset, 4)));
    record.chainStart = bytes[chainStartOffset] != 0;
    return record;
}

std::optional<StateRecord> recordOfStateFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < stateRecordSize) {
        return std::nullopt;
    }
    return unpackStateRecord(bytes.first<stateRecordSize>());
}

RecordFault checkStateRecord(const StateRecord& record) {
    const std::int32_t active = record.operands.activeOperand;
    if (active != 1 && active != 2) {
        return RecordFault::ActiveOperand;
    }
    if (!operandReads(record.operands.operand1)) {
        return RecordFault::Operand1;
    }
    if (!operandReads(record.operands.operand2)) {
        return RecordFault::Operand2;
    }
    for (double memory : {record.memoryF, record.memoryD, record.memoryM}) {
        if (!fitsWhenWritten(memory)) {
            return RecordFault::Memory;
        }
    }
    return RecordFault::Usable;
}

StateRecord usableStateRecord(StateRecord record) {
    // Each round mends what the check found first, for good.
    for (;;) {
        switch (checkStateRecord(record)) {
        case RecordFault::Usable:
            return record;
        case RecordFault::ActiveOperand:
            record.operands.activeOperand = secondOperand;
            break;
        case RecordFault::Operand1:
            record.operands.operand1 = OperandText::cleared();
            break;
        case RecordFault::Operand2:
            record.operands.operand2 = OperandText::cleared();
            break;
        case RecordFault::Memory:
            for (double* memory : {&record.memoryF, &record.memoryD, &record.memoryM}) {
                if (!fitsWhenWritten(*memory)) {
                    *memory = 0.0;
                }
            }
            break;
        }
    }
}

} // namespace zyg
