// SPDX-License-Identifier: GPL-3.0-or-later
// The state file of a saved sheet: one record of 112 bytes holding the three
// memories, the two operand texts, the active operand and the chain flag.
// Numbers are little-endian, doubles IEEE 754 binary64. The record is packed
// byte by byte, never by copying a struct's memory, so its layout does not
// depend on the compiler. Standard library only: a fuzzer can call it as is.
//
//   offset  size  content
//        0     8  memory F
//        8     8  memory D
//       16     8  memory M
//       24     1  length of operand 1 (0 to 25)
//       25    25  characters of operand 1; zeros past its length
//       50     1  length of operand 2
//       51    25  characters of operand 2; zeros past its length
//       76    30  reserved, zeros
//      106     4  active operand, signed 32-bit (1 or 2)
//      110     1  reserved, zero
//      111     1  chain flag: 0 false, anything else true (written as 1)
#pragma once

#include "engine/operands.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace zyg {

inline constexpr std::size_t stateRecordSize = 112;
using StateRecordBytes = std::array<std::uint8_t, stateRecordSize>;

struct StateRecord {
    double memoryF = 0.0;
    double memoryD = 0.0;
    double memoryM = 0.0;
    // Only the two operand texts and activeOperand are stored.
    OperandRecord operands;
    bool chainStart = false;
};

StateRecordBytes packStateRecord(const StateRecord& record);
// Reads the first 112 bytes; bytes after them are ignored. Lengths are kept
// as stored (a load takes a length above 25 as 25); characters past a
// length are no part of the text and come back as zeros.
StateRecord unpackStateRecord(std::span<const std::uint8_t, stateRecordSize> bytes);
// A state file's bytes as a load reads them: the record is its first 112
// bytes, whatever follows is ignored, and a shorter file holds none.
std::optional<StateRecord> recordOfStateFile(std::span<const std::uint8_t> bytes);

// Why a record cannot be put into the engine, or Usable.
enum class RecordFault { Usable, ActiveOperand, Operand1, Operand2, Memory };
// A record is usable when its active operand is 1 or 2, both operand texts
// have a form the calculator gives them (sign slot, digits, comma, exponent,
// blanks after) and read as finite numbers every way the engine reads them
// (as stored, with its comma mended, and as the calculator
// writes the value and reads it back), and the memories are
// finite numbers (a memory key would put any other into an operand as a text
// that no conversion reads).
RecordFault checkStateRecord(const StateRecord& record);

// A record that passes checkStateRecord, made from any: an operand that
// cannot be read is cleared, a memory that cannot be written becomes zero,
// an active operand other than 1 or 2 becomes 2; the rest is kept as it is.
// The calculator's own texts pass in the middle of an entry too (a comma is
// completed as it is typed, an exponent starts as "E+0"), so this only
// guards the record that the program keeps against what a load refuses.
StateRecord usableStateRecord(StateRecord record);

} // namespace zyg
