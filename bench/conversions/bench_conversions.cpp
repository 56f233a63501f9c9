// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the number text conversions beside the standard conversions they
// build on, over the same values in the same run, with the ratios at the end.
//
// Usage: bench_conversions [Google Benchmark options]

#include "bench/support/figure_reporter.h"
#include "engine/number_text.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

// A mix of what the calculator meets: short typed numbers, full-precision
// results, and values across the whole range.
std::vector<double> sampleValues() {
    std::mt19937_64 random(20261216);
    std::vector<double> values;
    for (int i = 0; i < 1024; ++i) {
        double x = 0;
        switch (i % 3) {
        case 0: // 12,5 or 1234,56: a few digits
            x = static_cast<double>(random() % 1000000) / 100;
            break;
        case 1: // a quotient or a root: all 17 digits
            x = std::uniform_real_distribution<double>(1e-3, 1e9)(random);
            break;
        default:
            x = std::pow(10.0, std::uniform_real_distribution<double>(-300, 300)(random));
            break;
        }
        values.push_back(random() % 2 ? -x : x);
    }
    return values;
}

const std::vector<double> values = sampleValues();

std::vector<std::string> commaTexts() {
    std::vector<std::string> texts;
    for (double x : values) {
        texts.push_back(zyg::shortestText(x));
    }
    return texts;
}

std::vector<std::string> pointTexts() {
    std::vector<std::string> texts;
    char buffer[64];
    for (double x : values) {
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
        texts.emplace_back(buffer, r.ptr);
    }
    return texts;
}

void toCharsShortest(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (double x : values) {
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
            benchmark::DoNotOptimize(r.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void shortestTextOf(benchmark::State& state) {
    for (auto _ : state) {
        for (double x : values) {
            benchmark::DoNotOptimize(zyg::shortestText(x));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void formatWithMaskOf(benchmark::State& state, const char* mask) {
    for (auto _ : state) {
        for (double x : values) {
            benchmark::DoNotOptimize(zyg::formatWithMask(mask, x));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void fromChars(benchmark::State& state) {
    const std::vector<std::string> texts = pointTexts();
    for (auto _ : state) {
        for (const auto& text : texts) {
            double x = 0;
            std::from_chars(text.data(), text.data() + text.size(), x);
            benchmark::DoNotOptimize(x);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

void parseNumberOf(benchmark::State& state) {
    const std::vector<std::string> texts = commaTexts();
    for (auto _ : state) {
        for (const auto& text : texts) {
            benchmark::DoNotOptimize(zyg::parseNumber(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

// Keeps every benchmark's CPU time per iteration (the machine may be shared),
// the median of the repetitions when there are several, to print the ratios
// after the table.

} // namespace

int main(int argc, char** argv) {
    // Medians of several runs: other work on the machine disturbs single runs.
    for (auto* b : {
             benchmark::RegisterBenchmark("std::to_chars", toCharsShortest),
             benchmark::RegisterBenchmark("shortestText", shortestTextOf),
             benchmark::RegisterBenchmark("formatWithMask #0.##", formatWithMaskOf, "#0.##"),
             benchmark::RegisterBenchmark("formatWithMask #0.##E+00", formatWithMaskOf,
                                          "#0.##E+00"),
             benchmark::RegisterBenchmark("std::from_chars", fromChars),
             benchmark::RegisterBenchmark("parseNumber", parseNumberOf),
         }) {
        b->Repetitions(5)->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    zyg::bench::FigureReporter reporter; // plain text, to paste the figures as they are
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << "\nCPU time ratios over the same " << values.size() << " values:\n";
    reporter.printRatio("shortestText", 22, "std::to_chars", 16);
    reporter.printRatio("formatWithMask #0.##", 22, "std::to_chars", 16);
    reporter.printRatio("formatWithMask #0.##E+00", 22, "std::to_chars", 16);
    reporter.printRatio("parseNumber", 22, "std::from_chars", 16);
    std::cout.flush();
    benchmark::Shutdown();
    return 0;
}
