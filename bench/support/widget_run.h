// SPDX-License-Identifier: GPL-3.0-or-later
// The main of a benchmark program that needs the toolkit's widgets: the
// application on the offscreen platform unless another is asked for, the
// benchmark library's run with the figure report, then the figures.
#pragma once

#include "bench/support/figure_reporter.h"

#include <functional>

namespace zyg::bench {

// freeHeld runs once the benchmarks are over and the application is still
// there (sheets they kept, a temporary folder); printFigures then prints
// from the report.
int runWithWidgets(int argc, char** argv, const std::function<void()>& freeHeld,
                   const std::function<void(const FigureReporter&)>& printFigures);

} // namespace zyg::bench
