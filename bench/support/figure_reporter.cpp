// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/support/figure_reporter.h"

#include <cstdio>

namespace zyg::bench {

FigureReporter::FigureReporter() : ConsoleReporter(OO_None) {}

// The median of repeated runs wins over the runs themselves, which come first.
void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    // The console lines are printed first; the times are kept afterwards.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        const std::string& name = run.run_name.function_name;
        const std::string& argument = run.run_name.args;
        // Adjusted CPU time is in the run's own unit, so 12.5 with a millisecond unit becomes 12.5
        // / 1000 = 0.0125 s.
        const double seconds =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // A median replaces whatever a repetition stored and marks the entry, so later iteration
        // runs for the same name and argument leave it alone; until a median arrives, each
        // iteration overwrites the last. Indexing medians_ inserts false for unseen pairs.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            seconds_[name][argument] = seconds;
            medians_[name][argument] = true;
        } else if (run.run_type == Run::RT_Iteration && !medians_[name][argument]) {
            seconds_[name][argument] = seconds;
        }
    }
}

std::vector<std::string> FigureReporter::names() const {
    std::vector<std::string> names;
    // Sorted because std::map orders its keys.
    for (const auto& [name, byArgument] : seconds_) {
        names.push_back(name);
    }
    return names;
}

double FigureReporter::seconds(const std::string& name) const {
    const auto found = seconds_.find(name);
    if (found == seconds_.end()) {
        return 0.0;
    }
    // Only the entry for an empty argument counts, so a benchmark run only with arguments gives 0
    // here.
    const auto plain = found->second.find(std::string());
    return plain == found->second.end() ? 0.0 : plain->second;
}

void FigureReporter::printRatio(const std::string& name, int nameWidth, const std::string& baseline,
                                int baselineWidth) const {
    const double measured = seconds(name);
    const double base = seconds(baseline);
    // Nothing is printed when either time is 0, that is, when either did not run.
    if (measured > 0 && base > 0) {
        zyg::bench::printRatio(name, nameWidth, baseline, baselineWidth, measured / base);
    }
}

std::map<long, double> FigureReporter::bySize(const std::string& name) const {
    std::map<long, double> sizes;
    const auto found = seconds_.find(name);
    if (found != seconds_.end()) {
        for (const auto& [argument, seconds] : found->second) {
            if (!argument.empty()) {
                // The argument text is read as a number with std::stol; the argument-less entry is
                // skipped.
                sizes[std::stol(argument)] = seconds;
            }
        }
    }
    return sizes;
}

void FigureReporter::printSizes(const std::string& what, const std::string& measured,
                                const std::string& baseline, TimeUnit unit) const {
    const std::map<long, double> base = bySize(baseline);
    printSizeHeading(what, baseline);
    for (const auto& [lines, seconds] : bySize(measured)) {
        const auto found = base.find(lines);
        // A size the baseline lacks, or at which it took no time, is left out; 30 ms against 20 ms
        // prints x1.50.
        if (found != base.end() && found->second > 0) {
            printSizeRow(lines, seconds, unit, seconds / found->second);
        }
    }
}

void FigureReporter::printSizesAgainst(long baseSize, const std::string& words,
                                       TimeUnit unit) const {
    for (const std::string& name : names()) {
        const std::map<long, double> sizes = bySize(name);
        const auto base = sizes.find(baseSize);
        // The benchmark's own time at baseSize is the divisor, so that row always shows x1.00.
        if (base == sizes.end() || base->second <= 0) {
            continue;
        }
        printSizeHeading(name, words);
        for (const auto& [lines, seconds] : sizes) {
            printSizeRow(lines, seconds, unit, seconds / base->second);
        }
    }
}

} // namespace zyg::bench
