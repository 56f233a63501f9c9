// SPDX-License-Identifier: GPL-3.0-or-later
// One row of the viscosity table file "viscosite.tab": four IEEE 754 doubles,
// little-endian, 32 bytes, no header and no padding. The window reads rows with
// unpackRow; the table generator writes them with packRow, so both sides share
// one definition of the byte layout whatever the byte order of the machine.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace zyg {

struct TableRow {
    double visco100 = 0;    // Y, kinematic viscosity at 100 degC: the search key
    double diffLH = 0;      // D = L - H
    double hValue = 0;      // H
    double fourthValue = 0; // L in the tables we generate; the window does not read it
};

inline constexpr std::size_t tableRowSize = 32;
using TableRowBytes = std::array<unsigned char, tableRowSize>;

namespace detail {

inline void packDouble(double value, unsigned char* out) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        out[i] = static_cast<unsigned char>(bits >> (8 * i));
    }
}

inline double unpackDouble(const unsigned char* in) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    }
    return std::bit_cast<double>(bits);
}

} // namespace detail

inline TableRowBytes packRow(const TableRow& row) {
    TableRowBytes bytes{};
    detail::packDouble(row.visco100, bytes.data());
    detail::packDouble(row.diffLH, bytes.data() + 8);
    detail::packDouble(row.hValue, bytes.data() + 16);
    detail::packDouble(row.fourthValue, bytes.data() + 24);
    return bytes;
}

inline TableRow unpackRow(const TableRowBytes& bytes) {
    return TableRow{detail::unpackDouble(bytes.data()), detail::unpackDouble(bytes.data() + 8),
                    detail::unpackDouble(bytes.data() + 16),
                    detail::unpackDouble(bytes.data() + 24)};
}

} // namespace zyg
