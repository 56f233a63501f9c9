// SPDX-License-Identifier: GPL-3.0-or-later
// The system's requests to end the program (SIGTERM, and SIGINT from a
// terminal) end it as the Quit item does, so that the sheet is kept on the
// way out. A signal handler may do next to nothing: it only notes the
// request, which a timer on the user-interface thread picks up. A second
// signal of the same kind ends the program at once, as if none were handled,
// should the first not be taken up (the thread busy for good).
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <functional>

namespace zyg {

class EndSignals : public QObject {
    Q_OBJECT

public:
    // How soon a request is taken up.
    static constexpr std::chrono::milliseconds pollPeriod{200};

    // Handles the signals from now on until destroyed, and then gives them
    // their earlier handlers back. end: what the program does on a request.
    explicit EndSignals(std::function<void()> end, QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

public slots:
    // Runs end once a request has come.
    void takeRequest();

private:
    using SignalHandler = void (*)(int);

    std::function<void()> end_;
    SignalHandler previousTerm_ = SIG_DFL;
    SignalHandler previousInterrupt_ = SIG_DFL;
    QTimer timer_;
};

// A write past the file-size limit (RLIMIT_FSIZE) fails, so that the save,
// the export or the keep that made it takes its failure path (a box, or the
// next keep), where the system would otherwise end the program with
// SIGXFSZ. Only where the system has that signal.
void letOversizedWritesFail();

} // namespace zyg
