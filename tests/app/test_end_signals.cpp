// SPDX-License-Identifier: GPL-3.0-or-later
// The end signals, each case in a child process of its own that starts with
// the system's handlers: no earlier handling left over by another case can
// stand in for the one under test. The children run no event loop.
#include "app/end_signals.h"

#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the child's end of the program does: an exit status of its own.
constexpr int endedAsAsked = 7;
constexpr int stillRunning = 3;

struct Outcome {
    bool signalled = false;
    int number = 0; // the signal, or the exit status
};

// Runs work in a child with SIGTERM and SIGINT as the system sets them and
// an EndSignals that ends the child with endedAsAsked; a child that comes
// back from work exits with stillRunning.
Outcome inAChild(const std::function<void(zyg::EndSignals&)>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        zyg::EndSignals handling([] { std::_Exit(endedAsAsked); });
        work(handling);
        std::_Exit(stillRunning);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "no child process";
        return {};
    }
    if (WIFSIGNALED(status)) {
        return {true, WTERMSIG(status)};
    }
    return {false, WEXITSTATUS(status)};
}

class EndSignal : public ::testing::TestWithParam<int> {};

// The request is noted, and taken up where the event loop would poll it.
TEST_P(EndSignal, OneIsTakenUpAsTheEndOfTheProgram) {
    const int signal = GetParam();
    const Outcome noted = inAChild([signal](zyg::EndSignals&) { std::raise(signal); });
    EXPECT_FALSE(noted.signalled) << "ended by signal " << noted.number;
    EXPECT_EQ(noted.number, stillRunning);

    const Outcome taken = inAChild([signal](zyg::EndSignals& handling) {
        std::raise(signal);
        handling.takeRequest();
    });
    EXPECT_FALSE(taken.signalled) << "ended by signal " << taken.number;
    EXPECT_EQ(taken.number, endedAsAsked);
}

// A program too busy to take the first request up ends at the second.
TEST_P(EndSignal, ASecondEndsABusyProgramAtOnce) {
    const int signal = GetParam();
    const Outcome twice = inAChild([signal](zyg::EndSignals&) {
        std::raise(signal);
        std::raise(signal);
    });
    EXPECT_TRUE(twice.signalled) << "exit status " << twice.number;
    EXPECT_EQ(twice.number, signal);
}

// Without a request, nothing is taken up.
TEST_P(EndSignal, NoneIsNoEnd) {
    const Outcome none = inAChild([](zyg::EndSignals& handling) { handling.takeRequest(); });
    EXPECT_FALSE(none.signalled);
    EXPECT_EQ(none.number, stillRunning);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

// A write past the file-size limit fails instead of ending the program.
TEST(EndSignals, AWritePastTheFileSizeLimitDoesNotEndTheProgram) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        zyg::letOversizedWritesFail();
        std::raise(SIGXFSZ);
        std::_Exit(stillRunning);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), stillRunning);
}

} // namespace
