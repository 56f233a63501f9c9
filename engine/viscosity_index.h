// SPDX-License-Identifier: GPL-3.0-or-later
// The viscosity index of an oil (ASTM D2270) from its kinematic viscosities at
// 100 degC and 40 degC, as the viscosity-index window lists it, and the table
// of basic values it looks the first one up in.
#pragma once

#include "engine/table_row.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyg {

// The rows of a table file, searched by their Y (visco100).
class ViscosityTable {
public:
    ViscosityTable() = default;
    // The rows in the order of the file.
    explicit ViscosityTable(std::vector<TableRow> rows);

    // The first row of the file whose Y equals y exactly (no tolerance), or null.
    const TableRow* find(double y) const;
    // The rows that a search can find.
    std::size_t size() const { return rows_.size(); }

private:
    std::vector<TableRow> rows_; // by Y; rows of equal Y in the order of the file
};

// What a press of "VI CALCULER" shows, in this order.
struct ViscosityIndexResult {
    // A row matched the viscosity at 100 degC. Without one the window says that
    // nothing was found and keeps its list.
    bool found = false;
    // Both edits become "0": a text that is no number (before the "nothing
    // found" notice), or a calculation error (after its box).
    bool resetEdits = false;
    // The list's new content: the H, N and VI lines, as far as they were computed.
    std::vector<std::string> lines;
    // VI is below 100: the notice is shown after the lines above, then the
    // index of the formula for low indexes is computed.
    bool lowIndex = false;
    std::optional<std::string> vi2Line;
    // A formula failed (logarithm of zero or of a negative number, a division
    // by zero, a result beyond the double range) after the lines computed so far.
    bool calculationError = false;
};

// visco100 and visco40 are the texts of the two edits, as typed.
ViscosityIndexResult computeViscosityIndex(std::string_view visco100, std::string_view visco40,
                                           const ViscosityTable& table);

} // namespace zyg
