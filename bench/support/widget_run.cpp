// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/support/widget_run.h"

#include <QApplication>
#include <QByteArray>

namespace zyg::bench {

int runWithWidgets(int argc, char** argv, const std::function<void()>& freeHeld,
                   const std::function<void(const FigureReporter&)>& printFigures) {
    // The variable is set only when it is empty, so a platform the caller asks for is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The benchmark library takes the arguments; the toolkit gets none.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // The full argv goes to the benchmark library, which reads its own options from it.
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Called after Shutdown but before the application is destroyed, so held widgets can still be
    // freed safely.
    freeHeld();
    printFigures(reporter);
    return 0;
}

} // namespace zyg::bench
