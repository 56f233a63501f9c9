// SPDX-License-Identifier: GPL-3.0-or-later
// Finding on a long sheet and exporting it for a spreadsheet:
// - a search from the top whose only match is the last line, against a plain
//   scan of the same lines for the same text (QString::contains, no case,
//   accents or number forms);
// - the export for a spreadsheet, against a save of the same sheet.
//
// Usage: bench_find [Google Benchmark options]   (offscreen platform)

#include "bench/support/widget_run.h"
#include "ui/sheet/sheet_csv.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_search.h"
#include "ui/sheet/sheet_view.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> folder;

// The lines of additions and results, the last one the only line that says
// "Loyer de mars".
QString sheetText(long lines) {
    QString text = zyg::SheetView::heading + u'\n';
    text.reserve(lines * 24);
    for (long i = 1; i + 1 < lines; ++i) {
        text += i % 2 ? QStringLiteral("+ 12345,67\n") : QStringLiteral("EGAL   = 123456789,12\n");
    }
    return text + QStringLiteral("Loyer de mars 1234,56");
}

std::unique_ptr<zyg::SheetView> sheetOf(long lines) {
    auto sheet = std::make_unique<zyg::SheetView>();
    sheet->setWholeText(sheetText(lines));
    return sheet;
}

void plainScan(benchmark::State& state) {
    const auto sheet = sheetOf(state.range(0));
    const QString sought = QStringLiteral("Loyer de mars 1234,56");
    for (auto _ : state) {
        int found = -1;
        for (QTextBlock block = sheet->document()->firstBlock(); block.isValid();
             block = block.next()) {
            if (block.text().contains(sought)) {
                found = block.blockNumber();
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}

void findLastLine(benchmark::State& state) {
    const auto sheet = sheetOf(state.range(0));
    for (auto _ : state) {
        const zyg::SheetSearch search(u"LOYER DE MARS 1 234.56");
        const int found = search.findLine(*sheet->document(), -1, zyg::SearchDirection::Forward);
        if (found != state.range(0) - 1) {
            state.SkipWithError("the last line was not found");
        }
    }
}

void savePair(benchmark::State& state) {
    const auto sheet = sheetOf(state.range(0));
    const zyg::StateRecord record;
    const QString name = folder->filePath(QStringLiteral("saved.zyg"));
    for (auto _ : state) {
        zyg::writeSheetPair(zyg::pairToSave(name), *sheet->document(), record);
    }
}

void exportForSpreadsheet(benchmark::State& state) {
    const auto sheet = sheetOf(state.range(0));
    const QString name = folder->filePath(QStringLiteral("tableur.csv"));
    for (auto _ : state) {
        if (zyg::exportSheetToCsv(*sheet->document(), name) != zyg::ExportOutcome::Exported) {
            state.SkipWithError("the export failed");
        }
    }
}

BENCHMARK(plainScan)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(findLastLine)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(savePair)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(exportForSpreadsheet)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    folder = std::make_unique<QTemporaryDir>();
    return zyg::bench::runWithWidgets(
        argc, argv, [] { folder.reset(); },
        [](const zyg::bench::FigureReporter& reporter) {
            using zyg::bench::TimeUnit;
            reporter.printSizes("Finding the last line", "findLastLine", "plainScan",
                                TimeUnit::Milliseconds);
            reporter.printSizes("Exporting for a spreadsheet", "exportForSpreadsheet", "savePair",
                                TimeUnit::Milliseconds);
        });
}
