// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/support/figures.h"

#include <cstdio>

namespace zyg::bench {

void printRatio(const std::string& name, int nameWidth, const std::string& baseline,
                int baselineWidth, double ratio) {
    // %-*s left-aligns each name and pads it to the given width, and the ratio gets two decimals.
    std::printf("%-*s / %-*s %6.2f\n", nameWidth, name.c_str(), baselineWidth, baseline.c_str(),
                ratio);
}

void printSizeHeading(const std::string& what, const std::string& baseline) {
    std::printf("\n%s, relative to %s:\n", what.c_str(), baseline.c_str());
}

void printSizeRow(long lines, double seconds, TimeUnit unit, double ratio) {
    const bool micro = unit == TimeUnit::Microseconds;
    // Seconds are scaled to the unit chosen: 0.0125 s prints as 12.5 ms, or as 12500.0 us.
    std::printf("  %8ld lines: %9.1f %s  x%.2f\n", lines, seconds * (micro ? 1e6 : 1e3),
                micro ? "us" : "ms", ratio);
}

void printBeside(const char* what, int whatWidth, double wallMs, double cpuMs, const char* baseline,
                 int baselineWidth, double baseWallMs, double baseCpuMs) {
    // Both ratios divide this action's medians by the baseline's, wall-clock by wall-clock and CPU
    // by CPU.
    std::printf(
        "  %-*s %8.1f ms (CPU %8.1f ms)   %-*s %8.1f ms (CPU %8.1f ms)   x%.2f (CPU x%.2f)\n",
        whatWidth, what, wallMs, cpuMs, baselineWidth, baseline, baseWallMs, baseCpuMs,
        wallMs / baseWallMs, cpuMs / baseCpuMs);
}

} // namespace zyg::bench
