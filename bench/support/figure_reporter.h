// SPDX-License-Identifier: GPL-3.0-or-later
// The console report of a benchmark library run that also keeps each
// benchmark's CPU time, to print the figures against their baselines once the
// run is over.
#pragma once

#include "bench/support/figures.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace zyg::bench {

class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // The names of the benchmarks timed, in sorted order.
    std::vector<std::string> names() const;
    // The CPU time of a benchmark without arguments, in seconds: the median of
    // its repetitions, or its one run; 0 when it did not run.
    double seconds(const std::string& name) const;

    // "NAME / BASELINE  RATIO", when both ran.
    void printRatio(const std::string& name, int nameWidth, const std::string& baseline,
                    int baselineWidth) const;
    // A benchmark by sheet size against another at the same size, under
    // "WHAT, relative to BASELINE:"; sizes the baseline lacks are left out.
    void printSizes(const std::string& what, const std::string& measured,
                    const std::string& baseline, TimeUnit unit) const;
    // Each benchmark by sheet size against its own time at the size given,
    // under "NAME, relative to WORDS:"; one without that size is left out.
    void printSizesAgainst(long baseSize, const std::string& words, TimeUnit unit) const;

private:
    // By benchmark name, then by argument ("" for none).
    std::map<std::string, std::map<std::string, double>> seconds_;
    std::map<std::string, std::map<std::string, bool>> medians_;

    std::map<long, double> bySize(const std::string& name) const;
};

} // namespace zyg::bench
