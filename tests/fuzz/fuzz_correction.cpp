// SPDX-License-Identifier: GPL-3.0-or-later
// Corrections of the calculator core's entries, driven by the input: each
// byte picks a key, a typed character, an editing key, a paste, a menu
// command, an erased sheet, a load, or a correction of a sheet line with a
// text drawn from the input. After a correction the sheet, the display and
// the whole state must be what a fresh calculator fed the corrected stream
// gives; a refused one changes nothing. No error may reach the window's
// general error box, as in the engine's own target.
#include "engine/calculator.h"
#include "engine/errors.h"
#include "tests/engine/calculator_probe.h"
#include "tests/engine/command_stream.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zyg::Calculator;
using zyg::CorrectionOutcome;
using zyg::Key;
using zyg::fuzz::check;
using zyg::fuzz::InputBytes;
using zyg::stream::Command;
using zyg::stream::Window;

// ZYG_FUZZ_TRACE=1 prints each correction and what became of it.
const bool trace = std::getenv("ZYG_FUZZ_TRACE") != nullptr;

constexpr int keyCount = static_cast<int>(Key::MemoryM) + 1;
constexpr std::string_view typable = "0123456789,.+-*/=";
// The characters of a number typed into a dialog, and a few that are none.
constexpr std::string_view numberCharacters = "0123456789012345678,,--E +.e'x";

enum Action : std::uint8_t {
    FirstKey,
    TypedCharacter = FirstKey + keyCount, // next byte: the character
    EditKey,                              // next byte: which
    Paste,                                // next bytes: the text
    Decimals,                             // next byte: the option
    InformationBoxes,
    Saved,
    StartSpan,
    Load,
    Correct,      // next bytes: the line, the text
    TodaysHabits, // the option set when clear, cleared when set
    Vat,          // next byte: the way
    VatRate,      // next two bytes: the rate in hundredths of a percent, up to 100 %
    ActionCount
};

std::string textFrom(InputBytes& input) {
    std::string text;
    for (int n = input.next() % 9; n > 0; --n) {
        text += numberCharacters[input.next() % numberCharacters.size()];
    }
    return text;
}

struct Session {
    Window window;
    Calculator calc{window};

    void give(const Command& command) {
        try {
            zyg::stream::apply(calc, window, command);
        } catch (const zyg::CalcError& error) {
            zyg::fuzz::fail("an error reached the general error box", error.what());
        }
    }
};

// A command the calculator journals, or none for a paste it refuses.
bool commandFrom(Action action, InputBytes& input, Calculator& calc, Command& command) {
    if (action < TypedCharacter) {
        command = {Command::Key, action - FirstKey};
        return true;
    }
    switch (action) {
    case TypedCharacter:
        command = {Command::Character, typable[input.next() % typable.size()]};
        return true;
    case EditKey:
        command = {Command::Edit, input.next() % 3};
        return true;
    case Paste:
        command = {Command::Paste, 0, textFrom(input)};
        return std::holds_alternative<zyg::PastedNumber>(zyg::readPastedNumber(command.text));
    case Decimals:
        command = {Command::Decimals, input.next() % 5};
        return true;
    case InformationBoxes:
        command = {Command::Boxes};
        return true;
    case Saved:
        command = {Command::Saved};
        return calc.state().pendingOperator == zyg::Operator::Equals;
    case StartSpan:
        command = {Command::StartSpan};
        return true;
    case TodaysHabits:
        command = {Command::Habits, calc.todaysHabits() ? 0 : 1};
        return true;
    case Vat:
        command = {Command::Vat, input.next() % 2};
        return true;
    case VatRate: {
        // A rate equal to the one set changes nothing and is not journaled.
        const unsigned drawn = input.next() * 256u + input.next();
        const auto hundredths = static_cast<int>(drawn % (zyg::VatRate::largestHundredths + 1));
        command = {Command::VatRate, hundredths};
        return hundredths != calc.vatRate().hundredths();
    }
    default: // a load of the pair a save would write
        if (calc.state().pendingOperator != zyg::Operator::Equals) {
            return false;
        }
        command = {Command::Load, 0, {}, *calc.recordToSave()};
        return true;
    }
}

void correct(InputBytes& input, Session& session, zyg::stream::Stream& stream) {
    const std::size_t line = input.next() % (session.window.spanLines().size() + 1);
    const std::string text = textFrom(input);
    const std::vector<std::size_t> entry =
        zyg::CalculatorProbe::entryCommandsOfLine(session.calc, line);
    const std::size_t boxes = session.window.boxes.size();
    const std::string shown = session.calc.numberToCorrect(line).value_or("");
    session.window.boxes.resize(boxes);
    const std::vector<std::string> sheet = session.window.sheet;
    const CorrectionOutcome outcome = session.calc.correctEntry(line, text);
    if (trace) {
        std::fprintf(stderr, "correct line %zu to \"%s\": outcome %d, %zu lines in the span\n",
                     line, text.c_str(), static_cast<int>(outcome),
                     session.window.spanLines().size());
    }
    if (outcome != CorrectionOutcome::Done) {
        check(session.window.sheet == sheet, "a refused correction changed the sheet", text);
        return;
    }
    check(!entry.empty(), "a correction done on a line without an entry", text);
    stream.correct(entry, text, shown);
    Session fresh;
    for (const Command& command : stream.live()) {
        fresh.give(command);
    }
    check(session.window.sheet == fresh.window.sheet, "the sheet differs from a fresh run", text);
    check(session.window.display == fresh.window.display, "the display differs", text);
    check(session.window.clearKeyEnabled == fresh.window.clearKeyEnabled, "the C key differs");
    check(zyg::stream::sameState(session.calc, fresh.calc), "the state differs", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputBytes input(data, size);
    Session session;
    zyg::stream::Stream stream;
    while (!input.empty()) {
        const auto action = static_cast<Action>(input.next() % ActionCount);
        if (action == Correct) {
            correct(input, session, stream);
            continue;
        }
        Command command;
        if (commandFrom(action, input, session.calc, command)) {
            stream.add(command);
            session.give(command);
        }
    }
    return 0;
}
