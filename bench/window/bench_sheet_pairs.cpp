// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading long sheets through the main window's menu items, each
// beside the least that its work can cost, in the same run:
//   save: the window writes the pair; baselines: the standard library copies
//         the saved pair, and copies it and has the copies written to the
//         disk, as the save does before it renames its files;
//   load: the window reads and checks the pair, shows the sheet and answers
//         again; baseline: a bare text area of the sheet's kind takes the
//         same text at once and answers again;
//   memory: the resident memory that holding the loaded sheet adds to the
//         window, against what the same text adds to the bare text area
//         (each in a process of its own);
//   export: the window writes the loaded sheet as a PDF through its menu
//         item; baseline: the load of the same sheet through the window.
// Sheets of 100 000 and 1 000 000 lines (the second about 26 MB on disk).
//
// Usage: bench_sheet_pairs   (offscreen platform; run it where image.bmp is,
// as bench/run does)
#include "bench/window/window_bench.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/windows1252.h"

#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

using namespace zyg::bench;

std::string bytesOf(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The standard library's copy of a file, through its stream buffers.
void copyFile(const QString& from, const QString& to) {
    std::ifstream in(from.toStdString(), std::ios::binary);
    std::ofstream out(to.toStdString(), std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
}

// What a save does on top of writing before it renames its files: their data
// is on the disk (POSIX; the standard library has no such call).
void syncToDisk(const QString& path) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY);
    ::fdatasync(fd);
    ::close(fd);
}

// The text a bare text area is given: the file's characters with its line
// ends as the text area's own.
QString plainTextOf(const QString& sheetPath) {
    const std::string bytes = bytesOf(sheetPath);
    QString text = zyg::fromWindows1252(QByteArrayView(bytes.data(), bytes.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text;
}

// A plain text area of the sheet's size with the sheet's scroll bar. (With a
// scroll bar that comes and goes, the text area lays out every line to know
// whether it needs one, and holds nearly three times the memory.)
QPlainTextEdit* bareTextArea() {
    auto* area = new QPlainTextEdit;
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->resize(290, 359);
    area->show();
    untilAnswering();
    return area;
}

void requireNoBox(Window& window, const char* what) {
    if (window.boxesShown() != 0) {
        std::fprintf(stderr, "%s: the window showed a box: %s\n", what,
                     qPrintable(window.dialogs().boxes().front().text));
        std::exit(1);
    }
}

// The resident memory that holding a sheet adds to a process: as the system
// sees it, and once the allocator has given back what the load freed (so
// that only what the sheet holds is left).
struct Added {
    double asSeen = 0;
    double held = 0;
    double process = 0;
};

struct Figures {
    long lines = 0;
    double megabytes = 0;
    Times save, copy, syncedCopy, load, bare, exportPdf;
    int pages = 0;
    double pdfMegabytes = 0;
    Added windowMemory, bareMemory; // added by the loaded sheet
};

void measureSaving(Figures& figures, const QString& folder, int repeats) {
    const QString name = QStringLiteral("%1/sheet%2.zyg").arg(folder).arg(figures.lines);
    Window window;
    window.typeText("1="); // a result on the display: the window saves only then
    window.mainWindow().controls().sheet->setLines(sessionLines(figures.lines));
    untilAnswering();
    const QString copy = QStringLiteral("%1/copy.zyg").arg(folder);
    for (int i = 0; i < repeats; ++i) {
        window.dialogs().queueFile(name);
        const Stopwatch saving;
        window.mainWindow().activateMenuItem(window.mainWindow().menuItem(zyg::MenuCommand::Save));
        untilAnswering();
        figures.save.add(saving);
        requireNoBox(window, "save");
        figures.megabytes = static_cast<double>(QFileInfo(name).size()) / 1e6;

        for (Times* times : {&figures.copy, &figures.syncedCopy}) {
            const Stopwatch copying;
            for (const QString& suffix : {QString(), QStringLiteral("1.zy")}) {
                copyFile(name + suffix, copy + suffix);
                if (times == &figures.syncedCopy) {
                    syncToDisk(copy + suffix);
                }
            }
            times->add(copying);
        }
    }
}

void measureLoading(Figures& figures, const QString& folder, int repeats) {
    const QString name = QStringLiteral("%1/sheet%2.zyg").arg(folder).arg(figures.lines);
    Window window;
    std::unique_ptr<QPlainTextEdit> area(bareTextArea());
    const QString text = plainTextOf(name);
    for (int i = 0; i < repeats; ++i) {
        window.activate();
        window.dialogs().queueFile(name);
        const Stopwatch loading;
        window.mainWindow().activateMenuItem(window.mainWindow().menuItem(zyg::MenuCommand::Load));
        untilAnswering();
        figures.load.add(loading);
        requireNoBox(window, "load");
        if (window.mainWindow().controls().sheet->lineCount() != figures.lines) {
            std::fprintf(stderr, "load: %d lines instead of %ld\n",
                         window.mainWindow().controls().sheet->lineCount(), figures.lines);
            std::exit(1);
        }

        area->activateWindow();
        const Stopwatch taking;
        area->setPlainText(text);
        untilAnswering();
        figures.bare.add(taking);
    }
}

void measureExporting(Figures& figures, const QString& folder, int repeats) {
    const QString name = QStringLiteral("%1/sheet%2.zyg").arg(folder).arg(figures.lines);
    const QString pdf = QStringLiteral("%1/sheet%2.pdf").arg(folder).arg(figures.lines);
    Window window;
    window.dialogs().queueFile(name);
    window.mainWindow().activateMenuItem(window.mainWindow().menuItem(zyg::MenuCommand::Load));
    untilAnswering();
    for (int i = 0; i < repeats; ++i) {
        window.dialogs().queueFile(pdf);
        const Stopwatch exporting;
        window.mainWindow().activateMenuItem(
            window.mainWindow().menuItem(zyg::MenuCommand::Export));
        untilAnswering();
        figures.exportPdf.add(exporting);
        requireNoBox(window, "export");
    }
    figures.pages = window.dialogs().progresses().back().total;
    figures.pdfMegabytes = static_cast<double>(QFileInfo(pdf).size()) / 1e6;
}

// Runs this program again to hold one sheet in a fresh process.
Added memoryOf(const char* holder, const QString& sheet) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), QString::fromLatin1(holder), sheet});
    child.waitForFinished(-1);
    double before = 0;
    double after = 0;
    double trimmed = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf", &before, &after,
                    &trimmed) != 3) {
        std::fprintf(stderr, "memory of %s: no figures\n", holder);
        std::exit(1);
    }
    return {after - before, trimmed - before, after};
}

void printMemory(double before) {
    const double after = residentMebibytes();
    malloc_trim(0);
    std::printf("%.1f %.1f %.1f\n", before, after, residentMebibytes());
}

// The child's part: prints the resident memory before the sheet, with it, and
// with it once the freed memory is given back.
int holdSheet(const char* holder, const QString& sheet) {
    if (std::strcmp(holder, "window") == 0) {
        Window window;
        malloc_trim(0);
        const double before = residentMebibytes();
        window.dialogs().queueFile(sheet);
        window.mainWindow().activateMenuItem(window.mainWindow().menuItem(zyg::MenuCommand::Load));
        untilAnswering();
        printMemory(before);
        return window.boxesShown() == 0 ? 0 : 1;
    }
    std::unique_ptr<QPlainTextEdit> area(bareTextArea());
    malloc_trim(0);
    const double before = residentMebibytes();
    area->setPlainText(plainTextOf(sheet));
    untilAnswering();
    printMemory(before);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatform();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--memory") == 0) {
        return holdSheet(argv[2], QString::fromLocal8Bit(argv[3]));
    }

    QTemporaryDir folder;
    std::vector<Figures> all;
    for (long lines : {100'000L, 1'000'000L}) {
        Figures figures;
        figures.lines = lines;
        const int repeats = lines > 100'000 ? 3 : 7;
        measureSaving(figures, folder.path(), repeats);
        measureLoading(figures, folder.path(), repeats);
        measureExporting(figures, folder.path(), repeats);
        const QString sheet = QStringLiteral("%1/sheet%2.zyg").arg(folder.path()).arg(lines);
        figures.windowMemory = memoryOf("window", sheet);
        figures.bareMemory = memoryOf("widget", sheet);
        all.push_back(figures);
    }

    std::printf("Sheet files through the window (medians; ratios to the baseline beside):\n");
    for (const Figures& f : all) {
        std::printf("  %ld lines, %.1f MB:\n", f.lines, f.megabytes);
        printBeside("save", 5, f.save, "std copy of the pair", 27, f.copy);
        printBeside("save", 5, f.save, "std copy, synced to disk", 27, f.syncedCopy);
        printBeside("load", 5, f.load, "bare text area takes text", 27, f.bare);
        printBeside("pdf", 5, f.exportPdf, "load through the window", 27, f.load);
        std::printf("        the PDF: %d pages, %.1f MB\n", f.pages, f.pdfMegabytes);
        std::printf("  %-5s %8.1f MiB held (as seen %6.1f)   %-27s %7.1f MiB held (as seen %6.1f)"
                    "   x%.2f (as seen x%.2f)\n",
                    "mem", f.windowMemory.held, f.windowMemory.asSeen, "bare text area holds text",
                    f.bareMemory.held, f.bareMemory.asSeen, f.windowMemory.held / f.bareMemory.held,
                    f.windowMemory.asSeen / f.bareMemory.asSeen);
        std::printf(
            "        whole processes with the sheet: window %.1f MiB, bare text area %.1f MiB\n",
            f.windowMemory.process, f.bareMemory.process);
    }
    return 0;
}
