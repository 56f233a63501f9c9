// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of appending one line to the calculation sheet, shown on screen, as
// the sheet grows: a sheet of one line is the baseline, and the ratios of CPU
// time at the end (the machine may be shared) show that a long sheet appends
// about as fast as a short one.
//
// Usage: bench_sheet [Google Benchmark options]   (runs on the offscreen platform)

#include "bench/support/widget_run.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

QStringList sheetOf(long lines) {
    QStringList result;
    result.reserve(lines);
    result.append(zyg::SheetView::heading);
    for (long i = 1; i < lines; ++i) {
        result.append(i % 2 ? QStringLiteral(" 12345,67") : QStringLiteral("+ 3"));
    }
    return result;
}

// One shown sheet per size, filled once and reused by both benchmarks; they
// go before the application does.
std::map<long, std::unique_ptr<zyg::SheetView>> sheets;

zyg::SheetView& sheetWith(long lines) {
    auto& sheet = sheets[lines];
    if (!sheet) {
        sheet = std::make_unique<zyg::SheetView>();
        sheet->resize(290, 359);
        sheet->setLines(sheetOf(lines));
        sheet->show();
        QApplication::processEvents();
    }
    return *sheet;
}

const QString resultLine = QStringLiteral("EGAL   = 123456789,12");

// The append itself: the line goes in, is laid out and the caret follows it.
void appendLine(benchmark::State& state) {
    zyg::SheetView& sheet = sheetWith(state.range(0));
    for (auto _ : state) {
        sheet.appendLine(resultLine);
    }
    QApplication::processEvents();
    state.SetItemsProcessed(state.iterations());
}

// The append and the repaint that follows it on screen.
void appendAndPaint(benchmark::State& state) {
    zyg::SheetView& sheet = sheetWith(state.range(0));
    for (auto _ : state) {
        sheet.appendLine(resultLine);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(appendLine)->Arg(1)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(appendAndPaint)->Arg(1)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return zyg::bench::runWithWidgets(
        argc, argv, [] { sheets.clear(); },
        [](const zyg::bench::FigureReporter& reporter) {
            reporter.printSizesAgainst(1, "a sheet of 1 line", zyg::bench::TimeUnit::Microseconds);
        });
}
