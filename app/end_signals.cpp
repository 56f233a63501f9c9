// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/end_signals.h"

#include <utility>

namespace zyg {

namespace {

// The one thing that a signal handler may portably write.
volatile std::sig_atomic_t endRequested = 0;

void noteEndRequest(int signal) {
    endRequested = 1;
    // A second request is not waited for (resetting the handler of the signal
    // being handled is allowed in a handler).
    std::signal(signal, SIG_DFL);
}

using SignalHandler = void (*)(int);

// A signal that the program was started with ignored (SIGINT for a program
// started in the background) stays ignored. Gives the earlier handler.
SignalHandler handle(int signal) {
    const SignalHandler previous = std::signal(signal, noteEndRequest);
    if (previous == SIG_IGN) {
        std::signal(signal, SIG_IGN);
    }
    return previous;
}

void giveBack(int signal, SignalHandler previous) {
    std::signal(signal, previous == SIG_ERR ? SIG_DFL : previous);
}

} // namespace

void letOversizedWritesFail() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

EndSignals::EndSignals(std::function<void()> end, QObject* parent)
    : QObject(parent), end_(std::move(end)) {
    endRequested = 0;
    previousTerm_ = handle(SIGTERM);
    previousInterrupt_ = handle(SIGINT);
    connect(&timer_, &QTimer::timeout, this, &EndSignals::takeRequest);
    timer_.start(pollPeriod);
}

EndSignals::~EndSignals() {
    giveBack(SIGTERM, previousTerm_);
    giveBack(SIGINT, previousInterrupt_);
}

void EndSignals::takeRequest() {
    if (endRequested == 0) {
        return;
    }
    endRequested = 0;
    timer_.stop();
    end_();
}

} // namespace zyg
