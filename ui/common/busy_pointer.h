// SPDX-License-Identifier: GPL-3.0-or-later
// The busy pointer over every window of the program for as long as one of
// these lives: the work runs on the one thread, and the windows would look
// as if they had stopped answering.
#pragma once

#include <QApplication>
#include <QCursor>

namespace zyg {

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace zyg
