// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting the first number of a span of 100 000 steps through the main
// window, until it answers again (the window's handler, the calculator's new
// computation, the span's lines replaced on the sheet, the events left
// behind), beside loading a sheet of the same lines through the window, in
// the same run. A step is an amount and the operator after it, with a result
// every 50 amounts, typed as keys.
//
// Usage: bench_correction [REPEATS]   (offscreen platform; run it where
// image.bmp is, as bench/run does)
#include "bench/window/window_bench.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace zyg::bench;

constexpr int spanSteps = 100'000;

// Each key goes to the window's key handlers as in bench_keys; the events
// are run now and then only, so that typing the span takes seconds.
void typeSpan(Window& window) {
    QWidget* target = &window.mainWindow();
    window.mainWindow().setFocus();
    for (int step = 0; step < spanSteps; ++step) {
        for (const char ch : std::string("1234,5")) {
            QTest::keyClick(target, ch);
        }
        QTest::keyClick(target, step % 50 == 49 ? '=' : '+');
        if (step % 1000 == 0) {
            untilAnswering();
        }
    }
    untilAnswering();
}

void requireNoBox(Window& window, const char* what) {
    if (window.boxesShown() != 0) {
        std::fprintf(stderr, "%s: the window showed a box: %s\n", what,
                     qPrintable(window.dialogs().boxes().front().text));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatform();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 7;

    Window corrected;
    const Stopwatch typing;
    typeSpan(corrected);
    const double typingSeconds = typing.wallMs() / 1e3;
    requireNoBox(corrected, "typing");
    zyg::SheetView& sheet = *corrected.mainWindow().controls().sheet;
    const int lines = sheet.lineCount();

    // The same lines, saved once, are what the other window loads.
    QTemporaryDir folder;
    const QString pair = folder.filePath(QStringLiteral("span.zyg"));
    corrected.dialogs().queueFile(pair);
    corrected.mainWindow().activateMenuItem(
        corrected.mainWindow().menuItem(zyg::MenuCommand::Save));
    untilAnswering();
    requireNoBox(corrected, "save");
    Window loaded;

    Times correction;
    Times load;
    for (int i = 0; i < repeats; ++i) {
        corrected.activate();
        sheet.putCaretOnLine(1); // the first amount, after the heading
        corrected.dialogs().queueNumber(i % 2 == 0 ? QStringLiteral("4321,5")
                                                   : QStringLiteral("1234,5"));
        const Stopwatch correcting;
        corrected.mainWindow().activateMenuItem(
            corrected.mainWindow().menuItem(zyg::MenuCommand::CorrectNumber));
        untilAnswering();
        correction.add(correcting);
        requireNoBox(corrected, "correction");
        if (sheet.lineCount() != lines) {
            std::fprintf(stderr, "correction: %d lines instead of %d\n", sheet.lineCount(), lines);
            return 1;
        }

        loaded.activate();
        loaded.dialogs().queueFile(pair);
        const Stopwatch loading;
        loaded.mainWindow().activateMenuItem(loaded.mainWindow().menuItem(zyg::MenuCommand::Load));
        untilAnswering();
        load.add(loading);
        requireNoBox(loaded, "load");
    }

    std::printf("Correcting the first number of %d steps (%d lines; typed in %.1f s), medians of "
                "%d:\n",
                spanSteps, lines, typingSeconds, repeats);
    printBeside("correction", 12, correction, "load", 12, load);
    return 0;
}
