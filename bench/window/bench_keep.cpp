// SPDX-License-Identifier: GPL-3.0-or-later
// The keep at quit of a long sheet: what the program does on its way out
// when the sheet changed (SheetKeeper::keepIfChanged, run by the end of the
// event loop: a new keep in the run's slot, the one before removed), beside a save of the same
// sheet through the save item in the same run, the least that writing the same pair costs through
// the window. Each keep and each save follows a change (a line typed onto the sheet), as a keep
// only writes after one. Sheets of 100 000 and 1 000 000 lines.
//
// Usage: bench_keep   (offscreen platform; run it where image.bmp is, as
// bench/run does)
#include "bench/window/window_bench.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_keep.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace zyg::bench;

struct Figures {
    long lines = 0;
    double megabytes = 0;
    Times keep, save;
};

void requireNoBox(Window& window, const char* what) {
    if (window.boxesShown() != 0) {
        std::fprintf(stderr, "%s: the window showed a box: %s\n", what,
                     qPrintable(window.dialogs().boxes().front().text));
        std::exit(1);
    }
}

void measure(Figures& figures, const QString& folder, int repeats) {
    Window window;
    window.typeText("1="); // a result on the display: the window saves only then
    window.mainWindow().controls().sheet->setLines(sessionLines(figures.lines));
    untilAnswering();
    zyg::SheetKeeper& keeper = window.mainWindow().sheetKeeper();
    const QString saved = QStringLiteral("%1/saved%2.zyg").arg(folder).arg(figures.lines);
    for (int i = 0; i < repeats; ++i) {
        window.typeText("+1=");
        const Stopwatch keeping;
        const bool kept = keeper.keepIfChanged();
        figures.keep.add(keeping);
        if (!kept || keeper.changedSinceKept()) {
            std::fprintf(stderr, "keep: the pair was not written\n");
            std::exit(1);
        }

        window.typeText("+1=");
        window.dialogs().queueFile(saved);
        const Stopwatch saving;
        window.mainWindow().activateMenuItem(window.mainWindow().menuItem(zyg::MenuCommand::Save));
        untilAnswering();
        figures.save.add(saving);
        requireNoBox(window, "save");
    }
    figures.megabytes =
        static_cast<double>(
            QFileInfo(keeper.lastKeep().value_or(zyg::SheetFilePair{}).sheetPath).size()) /
        1e6;
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatform();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    (void)argc;
    QTemporaryDir folder;
    qputenv("XDG_STATE_HOME", folder.filePath(QStringLiteral("state")).toLocal8Bit());

    std::vector<Figures> all;
    for (long lines : {100'000L, 1'000'000L}) {
        Figures figures;
        figures.lines = lines;
        measure(figures, folder.path(), lines > 100'000 ? 5 : 9);
        all.push_back(figures);
    }

    std::printf("The keep at quit (medians; the save of the same sheet through the window as "
                "the baseline):\n");
    for (const Figures& f : all) {
        const double wall = median(f.keep.wall);
        const double cpu = median(f.keep.cpu);
        const double baseWall = median(f.save.wall);
        const double baseCpu = median(f.save.cpu);
        std::printf("  %8ld lines, %5.1f MB: keep %7.1f ms (CPU %7.1f ms)   save %7.1f ms "
                    "(CPU %7.1f ms)   x%.2f (CPU x%.2f)\n",
                    f.lines, f.megabytes, wall, cpu, baseWall, baseCpu, wall / baseWall,
                    cpu / baseCpu);
    }
    std::printf("  target: a keep of 1 000 000 lines within 500 ms\n");
    return 0;
}
