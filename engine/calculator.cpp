// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core's dispatch: every command journaled where it is run,
// the keys handed to the parts they work on; its options, saving and
// loading.
#include "engine/calculator.h"

#include "engine/entry_keys.h"
#include "engine/function_keys.h"
#include "engine/memory_keys.h"
#include "engine/number_text.h"
#include "engine/operator_keys.h"
#include "engine/paste_entry.h"
#include "engine/sheet_lines.h"
#include "engine/texts.h"

#include <variant>

namespace zyg {

namespace {

bool isDigitKey(Key key) {
    return key >= Key::Digit0 && key <= Key::Digit9;
}

// Assumes a digit key, since it counts on Digit0 to Digit9 lying in order, as isDigitKey does:
// Digit7 is 7 steps past Digit0, giving '0' + 7 = '7'.
char digitOf(Key key) {
    return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Digit0)));
}

// A '.' counts as entry as well; characterTyped turns it into ',' before it reaches the entry.
bool isEntryCharacter(char ch) {
    return isDigit(ch) || ch == ',' || ch == '.';
}

bool isOperatorCharacter(char ch) {
    return operatorOfCharacter(ch).has_value();
}

// Any key other than the four operators maps to Equals; keyPressed calls this only for Equals and
// the four operators.
Operator operatorOf(Key key) {
    switch (key) {
    case Key::Plus:
        return Operator::Plus;
    case Key::Minus:
        return Operator::Minus;
    case Key::Times:
        return Operator::Times;
    case Key::Divide:
        return Operator::Divide;
    default:
        return Operator::Equals;
    }
}

// Any key other than MemoryF and MemoryD maps to M, so the default branch of keyPressed treats
// every key it does not name as memory M.
Memory memoryOf(Key key) {
    switch (key) {
    case Key::MemoryF:
        return Memory::F;
    case Key::MemoryD:
        return Memory::D;
    default:
        return Memory::M;
    }
}

// Any key other than the four named functions maps to Pi; keyPressed calls this only for the five
// function keys.
FunctionCode functionOf(Key key) {
    switch (key) {
    case Key::Euro:
        return FunctionCode::Euro;
    case Key::Franc:
        return FunctionCode::Franc;
    case Key::SquareRoot:
        return FunctionCode::SquareRoot;
    case Key::Square:
        return FunctionCode::Square;
    default:
        return FunctionCode::Pi;
    }
}

} // namespace

// typeCharacter uses this as its filter, so a character it refuses never becomes a command and
// never reaches the journal.
bool isCalculatorCharacter(char ch) {
    return isEntryCharacter(ch) || isOperatorCharacter(ch);
}

// The outlet and the journal both learn whether journaling is on; the first span is opened at
// once, so corrections and the journal start with a span already open.
Calculator::Calculator(CalculatorEvents& events, Journaling journaling)
    : outlet_(events, parts_, journaling == Journaling::On),
      journal_(journaling == Journaling::On) {
    startSpan();
}

void Calculator::pressKey(Key key) {
    run({CommandKind::Key, static_cast<std::uint8_t>(key)});
}

// Characters the calculator ignores are not journaled.
void Calculator::typeCharacter(char ch) {
    // Any other character is dropped here without a trace.
    if (isCalculatorCharacter(ch)) {
        run({CommandKind::Character, static_cast<std::uint8_t>(ch)});
    }
}

void Calculator::pressEditKey(EditKey key) {
    run({CommandKind::EditKey, static_cast<std::uint8_t>(key)});
}

void Calculator::chooseDecimals(int option) {
    // Options outside 0 to 4 are ignored and leave no command behind.
    if (option >= 0 && option <= 4) {
        run({CommandKind::Decimals, static_cast<std::uint8_t>(option)});
    }
}

void Calculator::toggleInformationBoxes() {
    run({CommandKind::InformationBoxes});
}

void Calculator::setTodaysHabits(bool on) {
    // A call that changes nothing runs no command, so the journal holds only real changes; the
    // option travels as 1 or 0.
    if (on != parts_.options.todaysHabits) {
        run({CommandKind::TodaysHabits, static_cast<std::uint8_t>(on ? 1 : 0)});
    }
}

void Calculator::applyVat(VatWay way) {
    run({CommandKind::Vat, static_cast<std::uint16_t>(way)});
}

void Calculator::setVatRate(VatRate rate) {
    // As with the habits, an unchanged rate is not journaled; the rate travels in its hundredths
    // and execute rebuilds it with VatRate(code).
    if (rate != parts_.options.vatRate) {
        run({CommandKind::VatRate, rate.hundredths()});
    }
}

bool Calculator::chooseVatRate(std::string_view text) {
    const std::optional<VatRate> rate = VatRate::read(text);
    // An unreadable text leaves the rate as it was, shows a notice, and returns false so the
    // caller knows it was refused.
    if (!rate) {
        outlet_.notice(NoticeKind::Information, texts::vatRateRefused);
        return false;
    }
    setVatRate(*rate);
    return true;
}

void Calculator::saved() {
    run({CommandKind::Saved});
}

// A command that raises an error is journaled all the same: it was given.
void Calculator::run(const Command& command, const PastedNumber* pasted) {
    // The command is recorded on both paths, and on the failing one before the exception is thrown
    // again, so a replay meets the same commands in the same order.
    try {
        execute(command, pasted);
    } catch (...) {
        record(command);
        throw;
    }
    record(command);
}

void Calculator::record(const Command& command) {
    // The entries entered and the lines written while the command ran go with it; forgetting them
    // only afterwards leaves the next command's record starting empty.
    journal_.record(command, parts_.entry.enteredEntries(), outlet_.written());
    parts_.entry.forgetEnteredEntries();
    outlet_.forgetWritten();
}

void Calculator::execute(const Command& command, const PastedNumber* pasted) {
    switch (command.kind) {
    case CommandKind::Key:
        keyPressed(static_cast<Key>(command.code));
        return;
    case CommandKind::Character:
        characterTyped(static_cast<char>(command.code));
        return;
    case CommandKind::EditKey:
        editKeyPressed(static_cast<EditKey>(command.code));
        return;
    case CommandKind::Paste:
        // A live paste hands over the number it read; a command without one, as in a replay, gets
        // its number back from the journal.
        PasteEntry(parts_, outlet_).enter(pasted != nullptr ? *pasted : journal_.numberOf(command));
        return;
    case CommandKind::Decimals:
        parts_.entry.setDecimals(command.code);
        return;
    case CommandKind::InformationBoxes:
        parts_.options.messagesOn = !parts_.options.messagesOn;
        return;
    case CommandKind::TodaysHabits:
        parts_.options.todaysHabits = command.code != 0;
        return;
    case CommandKind::Saved:
        // After a save the clear key is turned off.
        outlet_.enableClearKey(false);
        return;
    case CommandKind::Vat:
        FunctionKeys(parts_, outlet_).pressVat(static_cast<VatWay>(command.code));
        return;
    case CommandKind::VatRate:
        parts_.options.vatRate = VatRate(command.code);
        return;
    }
}

void Calculator::keyPressed(Key key) {
    EntryKeys entryKeys(parts_, outlet_);
    if (isDigitKey(key)) {
        entryKeys.digitButton(digitOf(key));
        return;
    }
    switch (key) {
    case Key::Comma:
        // The comma key goes through the same entry path as the digits.
        entryKeys.digitButton(',');
        return;
    case Key::Sign:
        entryKeys.sign();
        return;
    case Key::Exponent:
        entryKeys.exponent();
        return;
    case Key::ClearEntry:
        entryKeys.clearEntry();
        return;
    case Key::Reset:
        entryKeys.reset();
        return;
    case Key::Equals:
    case Key::Plus:
    case Key::Minus:
    case Key::Times:
    case Key::Divide:
        OperatorKeys(parts_, outlet_).press(operatorOf(key), KeySource::Button);
        return;
    case Key::Euro:
    case Key::Franc:
    case Key::SquareRoot:
    case Key::Square:
    case Key::Pi:
        FunctionKeys(parts_, outlet_).press(functionOf(key));
        return;
    case Key::Store:
        parts_.memories.toggleStore();
        return;
    default:
        MemoryKeys(parts_, outlet_).press(memoryOf(key));
        return;
    }
}

void Calculator::characterTyped(char ch) {
    if (isEntryCharacter(ch)) {
        // Typed digits take their own entry path, apart from the buttons, and operators are
        // pressed as coming from the keyboard, not from a button.
        EntryKeys(parts_, outlet_).typeDigitOrComma(ch == '.' ? ',' : ch);
    } else if (const std::optional<Operator> op = operatorOfCharacter(ch)) {
        OperatorKeys(parts_, outlet_).press(*op, KeySource::Keyboard);
    }
}

void Calculator::editKeyPressed(EditKey key) {
    EntryKeys entryKeys(parts_, outlet_);
    switch (key) {
    case EditKey::Delete:
        entryKeys.deleteLast();
        return;
    case EditKey::Insert:
        // Insert works as the sign key and End as the exponent key.
        entryKeys.sign();
        return;
    case EditKey::End:
        entryKeys.exponent();
        return;
    }
}

std::optional<StateRecord> Calculator::recordToSave() {
    // A save is refused while an operation is still pending, that is, whenever the chain is not at
    // Equals; a notice tells the user why.
    if (parts_.chain.pending() != Operator::Equals) {
        outlet_.notice(NoticeKind::Information, texts::unsavedResult);
        return std::nullopt;
    }
    return currentRecord();
}

// Unlike recordToSave, this does not check the pending operator; it passes the current record
// through usableStateRecord instead.
StateRecord Calculator::recordToKeep() const {
    return usableStateRecord(currentRecord());
}

StateRecord Calculator::currentRecord() const {
    StateRecord record;
    const MemoriesState& memories = parts_.memories.state();
    record.memoryF = memories.memoryF;
    record.memoryD = memories.memoryD;
    record.memoryM = memories.memoryM;
    parts_.entry.saveTo(record.operands);
    record.chainStart = parts_.chain.chainStart();
    return record;
}

// Memories and chain start are restored before the operands, the display is then refreshed, and a
// new span starts, so corrections cannot reach lines from before the load.
void Calculator::load(const StateRecord& record) {
    parts_.memories.load(record.memoryF, record.memoryD, record.memoryM);
    parts_.chain.setChainStart(record.chainStart);
    parts_.entry.load(record.operands);
    outlet_.refreshDisplay();
    startSpan();
}

std::string Calculator::statusTextOf(Key key) const {
    switch (key) {
    case Key::Store:
        return parts_.memories.storeText();
    case Key::MemoryF:
    case Key::MemoryD:
    case Key::MemoryM:
        return parts_.memories.storedText(memoryOf(key));
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// The paste, the span and its corrections

void Calculator::pasteNumber(std::string_view text) {
    // A refused text only shows a notice: no command is run and nothing is journaled.
    const PasteReading reading = readPastedNumber(text);
    if (const auto* refusal = std::get_if<PasteRefusal>(&reading)) {
        outlet_.notice(NoticeKind::Information, refusalText(*refusal, texts::pasteRefused));
        return;
    }
    const PastedNumber& number = std::get<PastedNumber>(reading);
    Command command{CommandKind::Paste};
    // With journaling on, the journal keeps its own copy of the number, which the command refers
    // to; run still receives the number read here and executes it directly.
    if (journal_.on()) {
        command.number = journal_.keepNumber(number);
    }
    run(command, &number);
}

void Calculator::takeNumberFromLine(std::string_view line) {
    // A line that has a number is pasted as if typed in; otherwise the notice says whether the
    // line has no number or is one that was not written.
    const sheet::LineNumber number = sheet::numberOnLine(line);
    if (const auto* text = std::get_if<std::string>(&number)) {
        pasteNumber(*text);
        return;
    }
    outlet_.notice(NoticeKind::Information,
                   std::get<sheet::Numberless>(number) == sheet::Numberless::WithoutNumber
                       ? texts::lineWithoutNumber
                       : texts::lineNotWritten);
}

void Calculator::startSpan() {
    // The parts start their span first, because the correction's start takes the parts as they
    // then are.
    parts_.startSpan();
    journal_.startSpan();
    correction_.startSpan(parts_);
}

std::optional<std::string> Calculator::numberToCorrect(std::size_t lineInSpan) {
    // A line that cannot be corrected is refused with a notice; otherwise the number returned is
    // the one entered at the source of that line in the journal.
    if (const std::optional<CorrectionOutcome> refusal =
            Correction::refusalOf(journal_, lineInSpan)) {
        outlet_.notice(NoticeKind::Information, Correction::refusalText(*refusal));
        return std::nullopt;
    }
    return journal_.entryNumber(journal_.lineSource(lineInSpan));
}

void Calculator::refuseLineBeforeSpan(std::string_view line) {
    outlet_.notice(NoticeKind::Information, Correction::beforeSpanText(line));
}

// Unlike pasteNumber, this shows no notice; it only returns the refusal text for the caller, or
// nullopt when the text reads as a number.
std::optional<std::string> Calculator::correctionRefusal(std::string_view text) {
    const PasteReading reading = readPastedNumber(text);
    if (const auto* refusal = std::get_if<PasteRefusal>(&reading)) {
        return refusalText(*refusal, texts::correctionRefused);
    }
    return std::nullopt;
}

CorrectionOutcome Calculator::correctEntry(std::size_t lineInSpan, std::string_view text) {
    // The correction receives this calculator so that it can run commands against it.
    return correction_.correct(*this, lineInSpan, text);
}

} // namespace zyg
