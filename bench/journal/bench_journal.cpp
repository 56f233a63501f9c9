// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the journal that corrections work from, in the calculator core
// alone: a key with the journal against the same key without it, and
// correcting the first number of a span of 100 000 steps against typing those
// steps, and correcting a span of pastes padded with blanks, all measured in
// the same run with the ratios at the end.
//
// Usage: bench_journal [Google Benchmark options]
#include "bench/support/figure_reporter.h"
#include "engine/calculator.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zyg::Calculator;
using zyg::Key;

// What the window would be told, dropped: the core's own cost is measured.
class Silent : public zyg::CalculatorEvents {
public:
    void displayChanged(const std::string&) override {}
    void sheetLineAppended(const std::string&) override {}
    void noticeShown(zyg::NoticeKind, const std::string&) override {}
    void clearKeyEnabledChanged(bool) override {}
    void spanLinesReplaced(const std::vector<std::string>& lines) override {
        benchmark::DoNotOptimize(lines.data());
    }
};

Key keyOf(char ch) {
    switch (ch) {
    case '+':
        return Key::Plus;
    case '-':
        return Key::Minus;
    case '*':
        return Key::Times;
    case '/':
        return Key::Divide;
    case '=':
        return Key::Equals;
    case ',':
        return Key::Comma;
    default:
        return static_cast<Key>(ch - '0');
    }
}

// The keys' benchmark of the window types the same chains.
constexpr std::string_view keyStream = "12+34*5-6/7=";

// A span is started now and then so that the journal's memory stays that of
// a long working session, not of the benchmark's millions of keys.
void keys(benchmark::State& state, zyg::Journaling journaling) {
    Silent events;
    Calculator calc(events, journaling);
    std::size_t next = 0;
    for (auto _ : state) {
        calc.pressKey(keyOf(keyStream[next % keyStream.size()]));
        if (++next % 1'000'000 == 0) {
            calc.startSpan();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// A long addition of amounts, with a result every 50 amounts: one step is an
// amount and the operator after it.
constexpr int spanSteps = 100'000;

void typeSteps(Calculator& calc) {
    for (int step = 0; step < spanSteps; ++step) {
        for (const char ch : std::string_view("1234,5")) {
            calc.pressKey(keyOf(ch));
        }
        calc.pressKey(step % 50 == 49 ? Key::Equals : Key::Plus);
    }
}

void typingTheSpan(benchmark::State& state) {
    Silent events;
    for (auto _ : state) {
        Calculator calc(events);
        typeSteps(calc);
        benchmark::DoNotOptimize(calc.state());
    }
}

void correctingItsFirstNumber(benchmark::State& state) {
    Silent events;
    Calculator calc(events);
    typeSteps(calc);
    bool other = false;
    for (auto _ : state) {
        other = !other;
        if (calc.correctEntry(0, other ? "4321,5" : "1234,5") != zyg::CorrectionOutcome::Done) {
            state.SkipWithError("the correction was refused");
            break;
        }
    }
}

// Amounts pasted from a text that pads each with a megabyte of blanks: the
// journal keeps the number each paste entered, not the text it came in.
constexpr int paddedPastes = 50;

void correctingAPaddedPaste(benchmark::State& state) {
    Silent events;
    Calculator calc(events);
    const std::string blanks(1 << 20, ' ');
    for (int paste = 0; paste < paddedPastes; ++paste) {
        calc.pasteNumber("1234,5" + blanks);
        calc.pressKey(Key::Plus);
    }
    bool other = false;
    for (auto _ : state) {
        other = !other;
        if (calc.correctEntry(0, other ? "4321,5" + blanks : "1234,5" + blanks) !=
            zyg::CorrectionOutcome::Done) {
            state.SkipWithError("the correction was refused");
            break;
        }
    }
}

// The CPU time of every benchmark, the median of its repetitions, to print
// the ratios after the table.

} // namespace

int main(int argc, char** argv) {
    // Medians of several runs: other work on the machine disturbs single runs.
    for (auto* b : {
             benchmark::RegisterBenchmark("key without journal", keys, zyg::Journaling::Off),
             benchmark::RegisterBenchmark("key with journal", keys, zyg::Journaling::On),
         }) {
        b->Repetitions(7)->ReportAggregatesOnly(true);
    }
    for (auto* b : {
             benchmark::RegisterBenchmark("typing 100000 steps", typingTheSpan),
             benchmark::RegisterBenchmark("correcting the first of them", correctingItsFirstNumber),
             benchmark::RegisterBenchmark("correcting the first of 50 padded pastes",
                                          correctingAPaddedPaste),
         }) {
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    }
    // The runs of the two keys' benchmarks alternate, so that a change in the
    // machine's load falls on both.
    std::vector<char*> args(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleaving.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    zyg::bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << "\nCPU time ratios (medians):\n";
    reporter.printRatio("key with journal", 34, "key without journal", 28);
    reporter.printRatio("correcting the first of them", 34, "typing 100000 steps", 28);
    std::cout.flush();
    benchmark::Shutdown();
    return 0;
}
