// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls other than the keys and the menu items, for the
// parts that describe them and for tests and tools that look at them.
#pragma once

class QFrame;
class QLabel;
class QStatusBar;

namespace zyg {

class SheetView;

struct MainWindowControls {
    QLabel* picture = nullptr;
    QFrame* keypadFrame = nullptr;
    QLabel* display = nullptr;
    SheetView* sheet = nullptr;
    QStatusBar* statusLine = nullptr;
};

} // namespace zyg
