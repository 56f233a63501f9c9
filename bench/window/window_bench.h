// SPDX-License-Identifier: GPL-3.0-or-later
// What the window benchmarks share: the real main window on Qt's offscreen
// platform with scripted dialogs, long sheets made of the program's own kinds
// of line, waiting until the window answers again, medians, and the resident
// memory of the process (Linux).
//
// These benchmarks time whole user actions, some of them seconds long, and
// take medians of single actions, so they time them with a plain clock rather
// than a benchmark library's batches. Measurements of different sizes take
// turns, so that a busy machine slows them alike.
#pragma once

#include "bench/support/figures.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zyg::bench {

// Qt's notices (platform limits) are no figures.
inline void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

inline void useOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(quietMessages);
}

// Lines as a long working session leaves them: chains with their results,
// function lines and reset blocks, about 26 bytes a line in the sheet file.
inline QStringList sessionLines(long count) {
    static const QString separator = QStringLiteral("------------------------------------ ");
    static const QString wide = QString(52, u'-');
    QStringList lines;
    lines.reserve(count);
    if (count > 0) {
        lines.append(zyg::SheetView::heading);
    }
    for (long i = 0; lines.size() < count; ++i) {
        const QString n = QString::number(10000 + i % 89999);
        const QStringList block = {
            QStringLiteral(" %1,67").arg(n),
            QStringLiteral("+ 890,12"),
            separator,
            QStringLiteral("EGAL   = %1,79").arg(n),
            QStringLiteral("* 2"),
            separator,
            QStringLiteral("EGAL   = %1,58").arg(n),
            QStringLiteral("Conversion en Euro... 4035,55"),
            QString(),
            wide,
            QStringLiteral("                   REMISE A ZERO                    "),
            wide,
            QString(),
        };
        for (const QString& line : block) {
            if (lines.size() == count) {
                break;
            }
            lines.append(line);
        }
    }
    return lines;
}

// Runs the events that an action left behind (layout, repaint) until the
// window would take the next key.
inline void untilAnswering() {
    QCoreApplication::processEvents();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

inline double millisecondsOf(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Wall-clock and process CPU time of an action, in milliseconds. On a shared
// machine the CPU time is the steadier of the two.
class Stopwatch {
public:
    Stopwatch() : cpuStart_(std::clock()) { wall_.start(); }
    double wallMs() const { return millisecondsOf(wall_); }
    double cpuMs() const {
        return 1e3 * static_cast<double>(std::clock() - cpuStart_) / CLOCKS_PER_SEC;
    }

private:
    QElapsedTimer wall_;
    std::clock_t cpuStart_;
};

// Times of one kind of action.
struct Times {
    std::vector<double> wall;
    std::vector<double> cpu;
    void add(const Stopwatch& watch) {
        wall.push_back(watch.wallMs());
        cpu.push_back(watch.cpuMs());
    }
};

inline double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) {
        sum += v;
    }
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// One line of figures: the action's medians beside its baseline's, with the
// ratios, in the benchmarks' one format of that line.
inline void printBeside(const char* what, int whatWidth, const Times& measured,
                        const char* baselineName, int baselineWidth, const Times& baseline) {
    zyg::bench::printBeside(what, whatWidth, median(measured.wall), median(measured.cpu),
                            baselineName, baselineWidth, median(baseline.wall),
                            median(baseline.cpu));
}

// The resident set of this process, in MiB.
inline double residentMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// A main window of its own, shown and active as after start-up.
class Window {
public:
    Window() : window_(std::make_unique<zyg::MainWindow>(dialogs_)) {
        window_->show();
        activate();
    }

    zyg::MainWindow& mainWindow() { return *window_; }
    ScriptedDialogs& dialogs() { return dialogs_; }

    void activate() {
        window_->activateWindow();
        (void)QTest::qWaitForWindowActive(window_.get());
    }

    // One typed character, as zyg-replay types it: to the control that holds
    // the focus, then the events it leaves are run.
    void type(char ch) {
        QWidget* focus = window_->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window_.get(), ch);
        untilAnswering();
    }

    void typeText(const char* text) {
        for (const char* ch = text; *ch != '\0'; ++ch) {
            type(*ch);
        }
    }

    std::size_t boxesShown() const { return dialogs_.boxes().size(); }

private:
    ScriptedDialogs dialogs_;
    std::unique_ptr<zyg::MainWindow> window_;
};

} // namespace zyg::bench
