// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of figures every benchmark prints: a time beside its baseline's,
// with the ratio of the two. bench/run shows them as they are and
// docs/benchmarks.md quotes them, so each kind of line keeps one format.
#pragma once

#include <string>

namespace zyg::bench {

enum class TimeUnit { Microseconds, Milliseconds };

// "NAME / BASELINE  RATIO": a CPU time over its baseline's, the names padded
// to the widths given so that the lines of one table line up.
void printRatio(const std::string& name, int nameWidth, const std::string& baseline,
                int baselineWidth, double ratio);

// The heading of a table by sheet size: "WHAT, relative to BASELINE:".
void printSizeHeading(const std::string& what, const std::string& baseline);
// One row of that table: "LINES lines: TIME UNIT  xRATIO".
void printSizeRow(long lines, double seconds, TimeUnit unit, double ratio);

// One line of a window benchmark: an action's medians, wall-clock and CPU,
// beside its baseline's, with both ratios.
void printBeside(const char* what, int whatWidth, double wallMs, double cpuMs, const char* baseline,
                 int baselineWidth, double baseWallMs, double baseCpuMs);

} // namespace zyg::bench
