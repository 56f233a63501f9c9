// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/sheet_actions.h"

#include "tools/replay/replay.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_view.h"

#include <QTextStream>

namespace zyg {

namespace {

// Line numbers start at 1: "1" is accepted, while "0", "-2", "" or "x" are refused; the upper
// bound is checked only at run time.
int lineNumberOf(const QString& argument) {
    bool ok = false;
    const int line = argument.toInt(&ok);
    if (!ok || line < 1) {
        throw ScriptError("line needs a line number from 1");
    }
    return line;
}

} // namespace

void addSheetActions(Replay& replay, ScriptedDialogs& dialogs) {
    replay.addAction(QStringLiteral("line"),
                     {[](const QString& argument) { (void)lineNumberOf(argument); },
                      [&replay](const QString& argument) {
                          // The sheet's length depends on what earlier lines did, so it can only
                          // be checked when the step plays; the script name "Memo1" is cast to the
                          // sheet without a test.
                          const int line = lineNumberOf(argument);
                          auto* sheet =
                              qobject_cast<SheetView*>(replay.find(QStringLiteral("Memo1")));
                          if (line > sheet->lineCount()) {
                              throw ScriptError("the sheet has " +
                                                std::to_string(sheet->lineCount()) + " lines");
                          }
                          sheet->putCaretOnLine(line - 1);
                      }});
    // "-" is queued like any other text; the dialog side gives it its meaning.
    replay.addAction(QStringLiteral("number"),
                     {[](const QString& argument) {
                          if (argument.isEmpty()) {
                              throw ScriptError("number needs TEXT or -");
                          }
                      },
                      [&dialogs](const QString& argument) { dialogs.queueNumber(argument); }});
    replay.addAction(QStringLiteral("rate"),
                     {[](const QString& argument) {
                          if (argument.isEmpty()) {
                              throw ScriptError("rate needs TEXT or -");
                          }
                      },
                      [&dialogs](const QString& argument) { dialogs.queueVatRate(argument); }});
    // Rate dialogs are written before number dialogs, each in the order ScriptedDialogs keeps
    // them.
    replay.addSection([&dialogs](QTextStream& out) {
        for (const QString& shown : dialogs.vatRateDialogsShown()) {
            out << "rate dialog: " << shown << '\n';
        }
    });
    replay.addSection([&dialogs](QTextStream& out) {
        for (const ScriptedDialogs::NumberDialog& shown : dialogs.numberDialogsShown()) {
            out << "number dialog: " << shown.number;
            // The refusal text goes through Replay::shown so a reason with line breaks stays on
            // the number dialog's one line.
            if (!shown.refusal.isEmpty()) {
                out << QStringLiteral(" (refusé: ") << Replay::shown(shown.refusal) << ')';
            }
            out << '\n';
        }
    });
}

} // namespace zyg
