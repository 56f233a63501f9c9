// SPDX-License-Identifier: GPL-3.0-or-later
// Generates the viscosity table "viscosite.tab" read by the viscosity-index
// window from the basic values L and H of ASTM D2270.
//
//   zyg-make-table <basic-values.csv> <viscosite.tab>
//
// One row for every Y in steps of 0,01 mm2/s: from the first to the last row
// of the CSV by linear interpolation between its rows, then up to 500 by the
// standard's formulas for high viscosities. Each row holds Y, D = L - H, H, L.
// Y is the double that parseNumber gives for the two-decimal text ("8,86"), so
// that a value typed in the window compares equal to its row.

#include "engine/number_text.h"
#include "engine/table_row.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Viscosities are handled as whole hundredths of mm2/s.
constexpr long highestHundredths = 50000;

struct BasicValues {
    long hundredths; // Y * 100
    double l;
    double h;
};

double parseNumber(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return zyg::parseNumber(text);
}

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) {
        fields.push_back(field);
    }
    return fields;
}

BasicValues parseRow(const std::string& line) {
    const std::vector<std::string> fields = splitFields(line);
    if (fields.size() != 3) {
        throw std::runtime_error("expected Y,L,H in \"" + line + "\"");
    }
    const double y = parseNumber(fields[0]);
    const long hundredths = std::lround(y * 100);
    if (std::abs(y * 100 - static_cast<double>(hundredths)) > 1e-6) {
        throw std::runtime_error("Y is not a multiple of 0.01 in \"" + line + "\"");
    }
    return {hundredths, parseNumber(fields[1]), parseNumber(fields[2])};
}

// Comment lines start with "#"; the first other line is the header "Y,L,H".
std::vector<BasicValues> readBasicValues(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<BasicValues> rows;
    bool headerSeen = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        rows.push_back(parseRow(line));
        if (rows.size() > 1 && rows.back().hundredths <= rows[rows.size() - 2].hundredths) {
            throw std::runtime_error("Y must increase from row to row at \"" + line + "\"");
        }
    }
    if (rows.size() < 2) {
        throw std::runtime_error(path + " holds fewer than two rows");
    }
    return rows;
}

std::string twoDecimalText(long hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld,%02ld", hundredths / 100, hundredths % 100);
    return text;
}

// Linear interpolation between the two CSV rows around y; the fraction is
// taken from whole hundredths so that it is exact where it can be.
zyg::TableRow interpolatedRow(const std::vector<BasicValues>& rows, long hundredths, double y) {
    auto above =
        std::lower_bound(rows.begin(), rows.end(), hundredths,
                         [](const BasicValues& row, long value) { return row.hundredths < value; });
    double l = above->l;
    double h = above->h;
    if (above->hundredths != hundredths) {
        const BasicValues& below = *(above - 1);
        const double fraction = static_cast<double>(hundredths - below.hundredths) /
                                static_cast<double>(above->hundredths - below.hundredths);
        l = below.l + (above->l - below.l) * fraction;
        h = below.h + (above->h - below.h) * fraction;
    }
    return {y, l - h, h, l};
}

// The standard's formulas for Y above 70 mm2/s.
zyg::TableRow formulaRow(double y) {
    const double l = 0.8353 * y * y + 14.67 * y - 216;
    const double h = 0.1684 * y * y + 11.85 * y - 97;
    return {y, l - h, h, l};
}

void writeTable(const std::vector<BasicValues>& rows, const std::string& path) {
    const std::string partPath = path + ".part";
    std::ofstream out(partPath, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("cannot write " + partPath);
    }
    const long first = rows.front().hundredths;
    const long lastInterpolated = rows.back().hundredths;
    for (long hundredths = first; hundredths <= highestHundredths; ++hundredths) {
        const double y = zyg::parseNumber(twoDecimalText(hundredths));
        const zyg::TableRow row =
            hundredths <= lastInterpolated ? interpolatedRow(rows, hundredths, y) : formulaRow(y);
        const zyg::TableRowBytes bytes = zyg::packRow(row);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + partPath);
    }
    std::remove(path.c_str());
    if (std::rename(partPath.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot rename " + partPath + " to " + path);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zyg-make-table <basic-values.csv> <viscosite.tab>\n";
        return 2;
    }
    try {
        writeTable(readBasicValues(argv[1]), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "zyg-make-table: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
