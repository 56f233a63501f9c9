// SPDX-License-Identifier: GPL-3.0-or-later
// Corrections against a fresh calculator: seeded random streams of keys,
// typed characters, pastes, memory keys, decimals, options, erased sheets and
// loads, many running into errors. A random entered number is corrected; the
// sheet, the display and the whole state must be what a fresh calculator fed
// the corrected stream gives. Corrections follow one another, and a
// correction back to the old number gives the stream's own sheet and state.
#include "engine/calculator.h"
#include "engine/errors.h"
#include "tests/engine/calculator_probe.h"
#include "tests/engine/command_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using zyg::Calculator;
using zyg::CorrectionOutcome;
using zyg::Key;
using zyg::stream::Command;
using zyg::stream::Window;

using Random = std::mt19937;

int below(Random& random, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

// A number as a person types it into a dialog or pastes it.
std::string randomNumber(Random& random) {
    static const std::array<const char*, 8> fixed = {
        "0", "1E99", "-7", "0,001", "99999999999999999999", "1 234,56", "2,5e-3", "1E-99"};
    if (below(random, 4) == 0) {
        return fixed[static_cast<std::size_t>(below(random, fixed.size()))];
    }
    std::string text = below(random, 4) == 0 ? "-" : "";
    for (int i = 0, n = 1 + below(random, 6); i < n; ++i) {
        text += static_cast<char>('0' + below(random, 10));
    }
    if (below(random, 3) == 0) {
        text += ',';
        for (int i = 0, n = 1 + below(random, 4); i < n; ++i) {
            text += static_cast<char>('0' + below(random, 10));
        }
    }
    if (below(random, 6) == 0) {
        text += below(random, 2) == 0 ? "E-" : "E";
        text += std::to_string(below(random, 100));
    }
    return text;
}

struct Session {
    Window window;
    Calculator calc{window};

    Session() = default;
    explicit Session(const std::vector<Command>& commands) {
        for (const Command& command : commands) {
            give(command);
        }
    }

    // As the window's guard: an error raised goes to a box, the next command goes on.
    void give(const Command& command) {
        try {
            zyg::stream::apply(calc, window, command);
        } catch (const zyg::CalcError& error) {
            window.boxes.emplace_back(error.what());
        }
    }
};

void expectSame(const Session& got, const Session& want, const std::string& where) {
    EXPECT_EQ(got.window.sheet, want.window.sheet) << where;
    EXPECT_EQ(got.window.display, want.window.display) << where;
    EXPECT_EQ(got.window.clearKeyEnabled, want.window.clearKeyEnabled) << where;
    EXPECT_TRUE(zyg::stream::sameState(got.calc, want.calc)) << where;
}

constexpr std::string_view typable = "0123456789,.+-*/=";
constexpr std::array<Key, 10> otherKeys = {Key::Comma,  Key::Sign, Key::Exponent, Key::ClearEntry,
                                           Key::Equals, Key::Plus, Key::Minus,    Key::Times,
                                           Key::Divide, Key::Reset};
constexpr std::array<Key, 9> rareKeys = {Key::Euro,    Key::Franc,   Key::SquareRoot,
                                         Key::Square,  Key::Pi,      Key::Store,
                                         Key::MemoryF, Key::MemoryD, Key::MemoryM};

// A VAT item, or a rate of the menu or any other, unlike the one set.
Command vatCommand(Random& random, const Calculator& calc) {
    constexpr std::array<int, 4> menuRates = {2000, 1000, 550, 210};
    const int roll = below(random, 10);
    if (roll < 6) {
        return {Command::Vat, roll % 2};
    }
    const int rate = roll < 9 ? menuRates[static_cast<std::size_t>(below(random, menuRates.size()))]
                              : below(random, zyg::VatRate::largestHundredths + 1);
    if (rate == calc.vatRate().hundredths()) {
        return {Command::Vat, 0};
    }
    return {Command::VatRate, rate};
}

// Only commands the calculator journals: pastes that read as one number.
Command randomCommand(Random& random, Calculator& calc) {
    const int roll = below(random, 200);
    if (roll < 70) {
        return {Command::Key, below(random, 10)};
    }
    if (roll < 110) {
        return {Command::Key, static_cast<int>(otherKeys[below(random, otherKeys.size())])};
    }
    if (roll < 128) {
        return {Command::Key, static_cast<int>(rareKeys[below(random, rareKeys.size())])};
    }
    if (roll < 135) {
        return vatCommand(random, calc);
    }
    if (roll < 155) {
        return {Command::Character, typable[below(random, typable.size())]};
    }
    if (roll < 162) {
        return {Command::Edit, below(random, 3)};
    }
    if (roll < 180) {
        std::string text = randomNumber(random);
        if (std::holds_alternative<zyg::PastedNumber>(zyg::readPastedNumber(text))) {
            return {Command::Paste, 0, text};
        }
        return {Command::Key, below(random, 10)};
    }
    if (roll < 188) {
        return {Command::Decimals, below(random, 5)};
    }
    if (roll < 191) {
        return below(random, 2) == 0 ? Command{Command::Boxes}
                                     : Command{Command::Habits, calc.todaysHabits() ? 0 : 1};
    }
    if (roll < 194 && calc.state().pendingOperator == zyg::Operator::Equals) {
        return {Command::Saved};
    }
    if (roll < 197) {
        return {Command::StartSpan};
    }
    if (calc.state().pendingOperator == zyg::Operator::Equals) {
        return {Command::Load, 0, {}, *calc.recordToSave()};
    }
    return {Command::Key, static_cast<int>(Key::Equals)};
}

// A line of the span whose number an entry made, if there is one.
std::optional<std::size_t> correctableLine(Random& random, const Session& session) {
    const Calculator& calc = session.calc;
    std::vector<std::size_t> lines;
    for (std::size_t line = 0; line < session.window.spanLines().size(); ++line) {
        if (!zyg::CalculatorProbe::entryCommandsOfLine(calc, line).empty()) {
            lines.push_back(line);
        }
    }
    if (lines.empty()) {
        return std::nullopt;
    }
    return lines[static_cast<std::size_t>(below(random, static_cast<int>(lines.size())))];
}

// Corrects the line, or a random one, of the session, to the text or a
// random one, and checks it against a fresh calculator fed the stream
// corrected as the journal corrects it. False when no line carries an
// entered number.
bool correctAndCompare(Random& random, Session& session, zyg::stream::Stream& stream,
                       const std::string& where, std::optional<std::size_t> line = {},
                       std::optional<std::string> text = {}) {
    if (!line) {
        line = correctableLine(random, session);
    }
    if (!line) {
        return false;
    }
    if (!text) {
        text = randomNumber(random);
    }
    const std::vector<std::size_t> entry =
        zyg::CalculatorProbe::entryCommandsOfLine(session.calc, *line);
    const std::optional<std::string> shown = session.calc.numberToCorrect(*line);
    EXPECT_TRUE(shown) << where;
    const bool readable = zyg::stream::pastedValue(*text).has_value();
    const CorrectionOutcome outcome = session.calc.correctEntry(*line, *text);
    EXPECT_EQ(outcome, readable ? CorrectionOutcome::Done : CorrectionOutcome::NotOneNumber)
        << where << " line " << *line << " to " << *text;
    if (outcome == CorrectionOutcome::Done) {
        stream.correct(entry, *text, shown.value_or(""));
    }
    expectSame(session, Session(stream.live()), where + " to " + *text);
    return true;
}

// Each stream starts with today's habits off, or set by its first command.
class CorrectionDifferential : public ::testing::TestWithParam<bool> {};

TEST_P(CorrectionDifferential, EqualsAFreshCalculatorFedTheCorrectedStream) {
    int corrected = 0;
    int restored = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        Random random(seed);
        Session session;
        zyg::stream::Stream stream;
        if (GetParam()) {
            const Command habits{Command::Habits, 1};
            stream.add(habits);
            session.give(habits);
        }
        for (int i = 0, n = 20 + below(random, 160); i < n; ++i) {
            const Command command = randomCommand(random, session.calc);
            stream.add(command);
            session.give(command);
        }
        const std::string where = "seed " + std::to_string(seed);
        const std::vector<std::string> sheet = session.window.sheet;
        const Session original(stream.live());

        const std::optional<std::size_t> line = correctableLine(random, session);
        if (!line) {
            continue;
        }
        const std::vector<std::size_t> entry =
            zyg::CalculatorProbe::entryCommandsOfLine(session.calc, *line);
        const std::optional<std::string> old = session.calc.numberToCorrect(*line);
        ASSERT_TRUE(old) << where;
        ASSERT_TRUE(correctAndCompare(random, session, stream, where, line));
        ++corrected;

        // Back to the old number, when the line still carries the pasted one
        // alone: the stream's own sheet and state, to the last character.
        const bool pastedAlone = *line < session.window.spanLines().size() &&
                                 zyg::CalculatorProbe::entryCommandsOfLine(session.calc, *line) ==
                                     std::vector<std::size_t>{entry.front()};
        if (pastedAlone && zyg::stream::pastedValue(*old)) {
            correctAndCompare(random, session, stream, where + " back", line, old);
            EXPECT_EQ(session.window.sheet, sheet) << where << " back to " << *old;
            expectSame(session, original, where + " back to " + *old);
            ++restored;
        }
        correctAndCompare(random, session, stream, where + ", twice");
        correctAndCompare(random, session, stream, where + ", three times");
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    std::printf("%d streams corrected, %d corrected back\n", corrected, restored);
    EXPECT_GT(corrected, 300) << "many streams carry an entered number";
    EXPECT_GT(restored, 300) << "many corrections are taken back";
}

INSTANTIATE_TEST_SUITE_P(TodaysHabits, CorrectionDifferential, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "On" : "Off");
                         });

} // namespace
