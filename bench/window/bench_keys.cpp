// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of a key typed into the main window as the sheet grows: digits,
// operators and "=" go as key events through the toolkit's routing to the
// window's handlers, exactly as zyg-replay types them, on sheets of 0,
// 100 000 and 1 000 000 lines. Each key is timed twice: until its handlers
// have run, and until the window has also drawn the result (display and
// sheet) and would take the next key. The empty sheet is the baseline.
//
// Usage: bench_keys [KEYS_PER_SIZE]   (offscreen platform; run it where
// image.bmp is, as bench/run does)
#include "bench/window/window_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

using namespace zyg::bench;

// Chains whose values stay small, so that no entry limit is reached.
constexpr const char* keyStream = "12+34*5-6/7=";

// Microseconds per key; drawn also by kind of key.
struct Measured {
    std::vector<double> handled;
    std::vector<double> drawn;
    std::map<char, std::vector<double>> drawnByKind;
};

// '0' for a digit, the key itself otherwise.
char kindOf(char key) {
    return key >= '0' && key <= '9' ? '0' : key == '=' ? '=' : '+';
}

class SizedWindow {
public:
    explicit SizedWindow(long lines) : lines_(lines) {
        window_.mainWindow().controls().sheet->setLines(sessionLines(lines));
        untilAnswering();
        boxesBefore_ = window_.boxesShown();
    }

    long lines() const { return lines_; }

    void typeKeys(int count, bool keep) {
        window_.activate();
        for (int i = 0; i < count; ++i) {
            const char ch = keyStream[next_++ % std::strlen(keyStream)];
            QWidget* focus = window_.mainWindow().focusWidget();
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(focus != nullptr ? focus : &window_.mainWindow(), ch);
            const double handled = static_cast<double>(timer.nsecsElapsed()) / 1e3;
            untilAnswering();
            const double drawn = static_cast<double>(timer.nsecsElapsed()) / 1e3;
            if (keep) {
                measured_.handled.push_back(handled);
                measured_.drawn.push_back(drawn);
                measured_.drawnByKind[kindOf(ch)].push_back(drawn);
            }
        }
    }

    const Measured& measured() const { return measured_; }
    std::size_t boxesDuringRun() const { return window_.boxesShown() - boxesBefore_; }

private:
    long lines_;
    Window window_;
    Measured measured_;
    std::size_t next_ = 0;
    std::size_t boxesBefore_ = 0;
};

void printRow(const char* what, long lines, const std::vector<double>& values, double baseline) {
    const double med = median(values);
    std::printf("  %-22s %9ld %9.1f us %9.1f us   x%.2f\n", what, lines, med, mean(values),
                baseline > 0 ? med / baseline : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatform();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const int keysPerSize = argc > 1 ? std::atoi(argv[1]) : 6000;
    constexpr int rounds = 6;

    std::vector<std::unique_ptr<SizedWindow>> windows;
    for (long lines : {0L, 100'000L, 1'000'000L}) {
        windows.push_back(std::make_unique<SizedWindow>(lines));
    }
    for (auto& window : windows) {
        window->typeKeys(200, false); // warm-up
    }
    for (int round = 0; round < rounds; ++round) {
        for (auto& window : windows) {
            window->typeKeys(keysPerSize / rounds, true);
        }
    }

    std::printf("Keys typed into the main window (\"%s\" over and over), %d keys a size:\n",
                keyStream, keysPerSize);
    std::printf("  %-22s %9s %12s %12s   %s\n", "", "lines", "median", "mean",
                "median to the empty sheet");
    const Measured& empty = windows.front()->measured();
    for (const auto& window : windows) {
        printRow("handled", window->lines(), window->measured().handled, median(empty.handled));
    }
    for (const auto& window : windows) {
        printRow("handled and drawn", window->lines(), window->measured().drawn,
                 median(empty.drawn));
    }
    std::printf("  handled and drawn, median by kind of key:\n");
    for (const auto& window : windows) {
        const auto& byKind = window->measured().drawnByKind;
        std::printf("  %9ld lines: digit %7.1f us, operator %7.1f us, \"=\" %7.1f us\n",
                    window->lines(), median(byKind.at('0')), median(byKind.at('+')),
                    median(byKind.at('=')));
    }
    for (const auto& window : windows) {
        if (window->boxesDuringRun() != 0) {
            std::printf("  note: %zu boxes shown on the sheet of %ld lines\n",
                        window->boxesDuringRun(), window->lines());
        }
    }
    return 0;
}
