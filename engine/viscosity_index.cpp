// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/viscosity_index.h"

#include "engine/errors.h"
#include "engine/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zyg {

namespace {

constexpr std::string_view resultMask = "#0.0##";

bool byY(const TableRow& a, const TableRow& b) {
    return a.visco100 < b.visco100;
}

// C++ arithmetic gives infinities and NaNs silently; the window reports them as
// the floating-point errors they are.
double checkedResult(double value) {
    if (std::isnan(value)) {
        throw FloatInvalidOperation();
    }
    if (std::isinf(value)) {
        throw FloatOverflow();
    }
    return value;
}

double checkedLog10(double x) {
    checkedResult(x);
    if (x == 0) {
        throw FloatDivisionByZero();
    }
    if (x < 0) {
        throw FloatInvalidOperation();
    }
    return std::log10(x);
}

double checkedDivide(double numerator, double denominator) {
    if (denominator == 0) {
        if (numerator == 0) {
            throw FloatInvalidOperation();
        }
        throw FloatDivisionByZero();
    }
    return checkedResult(numerator / denominator);
}

std::string formatResult(double value) {
    return formatWithMask(resultMask, value);
}

// Each line goes into the result as soon as its value is known, so that the
// lines before a failing formula are kept.
void listResults(const TableRow& row, double u, ViscosityIndexResult& result) {
    const double h = row.hValue;
    result.lines.push_back("H TROUVE : " + shortestText(h));

    const double n = checkedDivide(checkedLog10(h) - checkedLog10(u), checkedLog10(row.visco100));
    result.lines.push_back("N CALCULE : " + formatResult(n));

    const double vi = checkedResult((checkedResult(std::pow(10.0, n)) - 1) / 0.00715 + 100);
    result.lines.push_back("VI CALCULE :" + formatResult(vi));
    if (vi >= 100) {
        return;
    }
    result.lowIndex = true;
    const double d = row.diffLH;
    const double vi2 = checkedResult(checkedDivide(d + h - u, d) * 100);
    result.vi2Line = "VI2 CALCULE : " + formatResult(vi2);
}

} // namespace

ViscosityTable::ViscosityTable(std::vector<TableRow> rows) : rows_(std::move(rows)) {
    // A NaN key equals nothing, so its row can never be found; left in, it
    // would break the order that the search relies on.
    std::erase_if(rows_, [](const TableRow& row) { return std::isnan(row.visco100); });
    std::stable_sort(rows_.begin(), rows_.end(), byY);
}

const TableRow* ViscosityTable::find(double y) const {
    const auto first = std::lower_bound(rows_.begin(), rows_.end(), TableRow{y, 0, 0, 0}, byY);
    if (first == rows_.end() || first->visco100 != y) {
        return nullptr;
    }
    return &*first;
}

ViscosityIndexResult computeViscosityIndex(std::string_view visco100, std::string_view visco40,
                                           const ViscosityTable& table) {
    ViscosityIndexResult result;
    double y = 0;
    double u = 0;
    try {
        y = parseNumber(visco100);
        u = parseNumber(visco40);
    } catch (const NotANumber&) {
        result.resetEdits = true;
        return result;
    }
    const TableRow* row = table.find(y);
    if (row == nullptr) {
        return result;
    }
    result.found = true;
    try {
        listResults(*row, u, result);
    } catch (const CalcError&) {
        result.calculationError = true;
        result.resetEdits = true;
    }
    return result;
}

} // namespace zyg
