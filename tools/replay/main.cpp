// SPDX-License-Identifier: GPL-3.0-or-later
// zyg-replay [--trace] [SCRIPT]: builds the program's windows on Qt's
// offscreen platform, plays the script (or standard input) and prints the
// display, the status text, the sheet and every box shown.
#include "app/application.h"
#include "tools/replay/clipboard_actions.h"
#include "tools/replay/print_actions.h"
#include "tools/replay/replay.h"
#include "tools/replay/sheet_actions.h"
#include "tools/replay/show_actions.h"
#include "tools/replay/viscosity_actions.h"
#include "tools/scripted/scripted_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <cstdio>

namespace {

bool readScript(const QString& path, QStringList& lines) {
    QFile file;
    const bool opened = path.isEmpty() ? file.open(stdin, QIODevice::ReadOnly)
                                       : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        return false;
    }
    lines = QString::fromUtf8(file.readAll()).split(u'\n');
    return true;
}

// Qt's own notices (platform limits, keys a control did not take) are no
// part of what a person sees.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(quietMessages);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // The toolkit keeps its own English texts here, unlike in the program: the
    // system's reasons in the file error boxes are the toolkit's texts, and
    // the scenarios compare them as they were written.
    QApplication::setApplicationName(QString::fromLatin1(zyg::applicationTitle));

    bool trace = false;
    QString scriptPath;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--trace")) {
            trace = true;
        } else if (scriptPath.isEmpty() && !argument.startsWith(u'-')) {
            scriptPath = argument;
        } else {
            std::fprintf(stderr, "usage: zyg-replay [--trace] [SCRIPT]\n");
            return 2;
        }
    }
    QStringList script;
    if (!readScript(scriptPath, script)) {
        std::fprintf(stderr, "zyg-replay: cannot read %s\n", qPrintable(scriptPath));
        return 2;
    }

    zyg::ScriptedDialogs dialogs;
    zyg::Application windows(dialogs);
    windows.showMainWindow();
    windows.mainWindow().activateWindow();
    (void)QTest::qWaitForWindowActive(&windows.mainWindow());

    QTextStream out(stdout);
    int status = 0;
    {
        zyg::Replay replay(windows, dialogs);
        zyg::addViscosityActions(replay);
        zyg::addInspectActions(replay);
        zyg::addPrintActions(replay, dialogs);
        zyg::addClipboardActions(replay);
        zyg::addSheetActions(replay, dialogs);
        try {
            replay.play(script, out, trace);
            replay.writeResults(out);
        } catch (const zyg::ScriptError& error) {
            out.flush();
            std::fprintf(stderr, "zyg-replay: %s\n", error.what());
            status = 2;
        }
    }
    out.flush();
    return status;
}
