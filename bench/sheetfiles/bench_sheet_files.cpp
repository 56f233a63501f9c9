// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving a long sheet beside what its parts cost on their own:
// loading against the text area taking the same text (the least a load can
// cost), saving against writing the same bytes in one piece.
//
// Usage: bench_sheet_files [Google Benchmark options]   (offscreen platform)

#include "bench/support/widget_run.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_view.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Created in main before any benchmark runs and reset through freeHeld once they are over, while
// the application still exists; the pairs written into it are shared by every benchmark of the
// run.
std::unique_ptr<QTemporaryDir> folder;

// Builds a heading line and then lines - 1 lines with CRLF endings, alternating an amount (odd i)
// and a result (even i), so lines = 3 gives the heading, " 12345,67" and "EGAL   = 123456789,12";
// the reserve allows about 24 characters a line.
QString sheetText(long lines) {
    QString text = zyg::SheetView::heading + QStringLiteral("\r\n");
    text.reserve(lines * 24);
    for (long i = 1; i < lines; ++i) {
        text +=
            i % 2 ? QStringLiteral(" 12345,67\r\n") : QStringLiteral("EGAL   = 123456789,12\r\n");
    }
    return text;
}

// A pair of this many lines, written once.
QString pairOf(long lines) {
    // The line count is in the file name, so each size is written once per folder, and loadPair
    // and writeBytes at the same size read the same file.
    const QString name = folder->filePath(QStringLiteral("sheet%1.zyg").arg(lines));
    if (!QFile::exists(name)) {
        zyg::SheetView sheet;
        sheet.setWholeText(sheetText(lines));
        zyg::StateRecord state;
        state.operands.operand1.assign(" 0");
        state.operands.operand2.assign(" 0");
        state.operands.activeOperand = 2;
        zyg::writeSheetPair(zyg::pairToSave(name), *sheet.document(), state);
    }
    return name;
}

void textAreaTakesText(benchmark::State& state) {
    // The text area is given LF endings, so the CRLFs of the sheet text are replaced before the
    // loop and the conversion is not timed.
    const QString text =
        sheetText(state.range(0)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    zyg::SheetView sheet;
    for (auto _ : state) {
        sheet.setPlainText(text);
    }
}

void loadPair(benchmark::State& state) {
    // The pair is written before the loop, so only the reading and the handing over to the sheet
    // are timed.
    const QString name = pairOf(state.range(0));
    zyg::SheetView sheet;
    for (auto _ : state) {
        const zyg::LoadedSheet loaded = zyg::readSheetPair(zyg::pairToLoad(name));
        sheet.setWholeText(loaded.text);
    }
}

void writeBytes(benchmark::State& state) {
    // The pair's bytes are read once here; each iteration then opens the output for writing,
    // writes them in one call, and closes the file when out leaves scope.
    QFile source(pairOf(state.range(0)));
    source.open(QIODevice::ReadOnly);
    const QByteArray bytes = source.readAll();
    const QString name = folder->filePath(QStringLiteral("bytes.zyg"));
    for (auto _ : state) {
        QFile out(name);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }
}

void savePair(benchmark::State& state) {
    zyg::SheetView sheet;
    sheet.setWholeText(sheetText(state.range(0)));
    // A default-constructed record; the sheet is filled once, and every iteration overwrites the
    // same saved.zyg.
    const zyg::StateRecord record;
    const QString name = folder->filePath(QStringLiteral("saved.zyg"));
    for (auto _ : state) {
        zyg::writeSheetPair(zyg::pairToSave(name), *sheet.document(), record);
    }
}

// Each benchmark runs at 10 000 and 1 000 000 lines, and printSizes pairs the rows of two
// benchmarks by these argument values.
BENCHMARK(textAreaTakesText)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadPair)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(writeBytes)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(savePair)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    folder = std::make_unique<QTemporaryDir>();
    return zyg::bench::runWithWidgets(
        argc, argv, [] { folder.reset(); },
        [](const zyg::bench::FigureReporter& reporter) {
            using zyg::bench::TimeUnit;
            // Each line count of loadPair is divided by textAreaTakesText at the same count.
            reporter.printSizes("Loading a pair", "loadPair", "textAreaTakesText",
                                TimeUnit::Milliseconds);
            reporter.printSizes("Saving a pair", "savePair", "writeBytes", TimeUnit::Milliseconds);
        });
}
