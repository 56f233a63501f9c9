// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/print_actions.h"

#include "tools/replay/replay.h"
#include "tools/scripted/scripted_dialogs.h"

#include <QTextStream>

namespace zyg {

namespace {

// An empty argument gives 0 steps, so a bare "cancel" cancels the next progress dialog before its
// first page; "3" gives 3, while "-1" or "x" throw. Both the check and the run call this, so run
// never sees a bad count.
int stepsOf(const QString& argument) {
    if (argument.isEmpty()) {
        return 0;
    }
    bool ok = false;
    const int steps = argument.toInt(&ok);
    if (!ok || steps < 0) {
        throw ScriptError("cancel takes a number of pages, 0 or more");
    }
    return steps;
}

} // namespace

void addPrintActions(Replay& replay, ScriptedDialogs& dialogs) {
    replay.addAction(QStringLiteral("print"),
                     {[](const QString& path) {
                          if (path.isEmpty()) {
                              throw ScriptError("print needs a file name or -");
                          }
                      },
                      [&dialogs](const QString& path) { dialogs.queuePrintFile(path); }});
    // The check parses and discards the count so a malformed one stops the script at parse time,
    // before any line has played.
    replay.addAction(
        QStringLiteral("cancel"),
        {[](const QString& argument) { (void)stepsOf(argument); },
         [&dialogs](const QString& argument) { dialogs.queueProgressCancel(stepsOf(argument)); }});
    // Written after the standard sections, one line for each progress in the order ScriptedDialogs
    // keeps them, e.g. progress "TEXT": 2 of 5 pages, cancelled.
    replay.addSection([&dialogs](QTextStream& out) {
        for (const ScriptedDialogs::Progress& progress : dialogs.progresses()) {
            out << "progress \"" << progress.text << "\": " << progress.reached << " of "
                << progress.total << " pages, " << (progress.cancelled ? "cancelled" : "done")
                << '\n';
        }
    });
}

} // namespace zyg
