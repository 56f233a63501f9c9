// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core's dispatch of keys, its options, saving and loading,
// and what it tells the window.
#include "engine/calculator.h"

#include "engine/number_text.h"
#include "engine/texts.h"

namespace zyg {

namespace {

bool isDigitKey(Key key) {
    return key >= Key::Digit0 && key <= Key::Digit9;
}

char digitOf(Key key) {
    return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Digit0)));
}

bool isEntryCharacter(char ch) {
    return isDigit(ch) || ch == ',' || ch == '.';
}

bool isOperatorCharacter(char ch) {
    return operatorOfCharacter(ch).has_value();
}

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

bool isCalculatorCharacter(char ch) {
    return isEntryCharacter(ch) || isOperatorCharacter(ch);
}

Calculator::Calculator(CalculatorEvents& events, Journaling journaling)
    : events_(&events), journal_(journaling == Journaling::On) {
    startSpan();
}

void Calculator::pressKey(Key key) {
    run({CommandKind::Key, static_cast<std::uint8_t>(key)});
}

// Characters the calculator ignores are not journaled.
void Calculator::typeCharacter(char ch) {
    if (isCalculatorCharacter(ch)) {
        run({CommandKind::Character, static_cast<std::uint8_t>(ch)});
    }
}

void Calculator::pressEditKey(EditKey key) {
    run({CommandKind::EditKey, static_cast<std::uint8_t>(key)});
}

void Calculator::chooseDecimals(int option) {
    if (option >= 0 && option <= 4) {
        run({CommandKind::Decimals, static_cast<std::uint8_t>(option)});
    }
}

void Calculator::toggleInformationBoxes() {
    run({CommandKind::InformationBoxes});
}

void Calculator::saved() {
    run({CommandKind::Saved});
}

// A command that raises an error is journaled all the same: it was given.
void Calculator::run(const Command& command, const PastedNumber* pasted) {
    try {
        execute(command, pasted);
    } catch (...) {
        record(command);
        throw;
    }
    record(command);
}

void Calculator::record(const Command& command) {
    journal_.record(command, entry_.enteredEntries(), written_);
    entry_.forgetEnteredEntries();
    written_.clear();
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
        if (pasted != nullptr) {
            enterPasted(*pasted);
        } else {
            enterPasted(std::get<PastedNumber>(readPastedNumber(journal_.textOf(command))));
        }
        return;
    case CommandKind::Decimals:
        entry_.setDecimals(command.code);
        return;
    case CommandKind::InformationBoxes:
        options_.messagesOn = !options_.messagesOn;
        return;
    case CommandKind::Saved:
        setClearKeyEnabled(false);
        return;
    }
}

void Calculator::keyPressed(Key key) {
    if (isDigitKey(key)) {
        digitButton(digitOf(key));
        return;
    }
    switch (key) {
    case Key::Comma:
        digitButton(',');
        return;
    case Key::Sign:
        signKey();
        return;
    case Key::Exponent:
        exponentKey();
        return;
    case Key::ClearEntry:
        clearEntryKey();
        return;
    case Key::Reset:
        resetKey();
        return;
    case Key::Equals:
    case Key::Plus:
    case Key::Minus:
    case Key::Times:
    case Key::Divide:
        operatorKey(operatorOf(key), Source::Button);
        return;
    case Key::Euro:
    case Key::Franc:
    case Key::SquareRoot:
    case Key::Square:
    case Key::Pi:
        functionKey(functionOf(key));
        return;
    case Key::Store:
        memories_.toggleStore();
        return;
    default:
        memoryKey(memoryOf(key));
        return;
    }
}

void Calculator::characterTyped(char ch) {
    if (isEntryCharacter(ch)) {
        enterCharacter(ch == '.' ? ',' : ch);
    } else if (const std::optional<Operator> op = operatorOfCharacter(ch)) {
        operatorKey(*op, Source::Keyboard);
    }
}

void Calculator::editKeyPressed(EditKey key) {
    switch (key) {
    case EditKey::Delete:
        deleteKey();
        return;
    case EditKey::Insert:
        signKey();
        return;
    case EditKey::End:
        exponentKey();
        return;
    }
}

std::optional<StateRecord> Calculator::recordToSave() {
    if (chain_.state().pendingOperator != Operator::Equals) {
        notice(NoticeKind::Information, texts::unsavedResult);
        return std::nullopt;
    }
    return currentRecord();
}

StateRecord Calculator::recordToKeep() const {
    return usableStateRecord(currentRecord());
}

StateRecord Calculator::currentRecord() const {
    StateRecord record;
    record.memoryF = memories_.state().memoryF;
    record.memoryD = memories_.state().memoryD;
    record.memoryM = memories_.state().memoryM;
    entry_.saveTo(record.operands);
    record.chainStart = chain_.state().chainStart;
    return record;
}

void Calculator::load(const StateRecord& record) {
    memories_.state().memoryF = record.memoryF;
    memories_.state().memoryD = record.memoryD;
    memories_.state().memoryM = record.memoryM;
    chain_.state().chainStart = record.chainStart;
    entry_.load(record.operands);
    refreshDisplay();
    startSpan();
}

std::string Calculator::statusTextOf(Key key) const {
    switch (key) {
    case Key::Store:
        return memories_.storeText();
    case Key::MemoryF:
    case Key::MemoryD:
    case Key::MemoryM:
        return memories_.storedText(memoryOf(key));
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// The state and the events

void Calculator::reset(ResetKind kind) {
    entry_.reset();
    chain_.reset(kind);
}

// A failed computation or function has reset the operands itself, leaving 0
// written in operand 1.
void Calculator::stepFailed(ComputeOutcome outcome, std::string_view overflowText) {
    chain_.reset(ResetKind::AfterError);
    switch (outcome) {
    case ComputeOutcome::DivisionByZero:
        optionalNotice(NoticeKind::Message, texts::divisionByZero);
        return;
    case ComputeOutcome::InvalidOperation:
        optionalNotice(NoticeKind::Message, texts::invalidFunction);
        return;
    default:
        optionalNotice(NoticeKind::Message, overflowText);
        return;
    }
}

// No text in the error state; the display then keeps its caption.
std::optional<std::string> Calculator::displayText() {
    std::optional<std::string> text = entry_.displayText();
    if (!text) {
        optionalNotice(NoticeKind::Message, texts::tooLarge);
        reset(ResetKind::AfterError);
    }
    if (chain_.state().inError) {
        return std::nullopt;
    }
    return text;
}

void Calculator::refreshDisplay() {
    if (const std::optional<std::string> text = displayText()) {
        events_->displayChanged(*text);
    }
}

void Calculator::setClearKeyEnabled(bool enabled) {
    if (clearKeyEnabled_ != enabled) {
        clearKeyEnabled_ = enabled;
        events_->clearKeyEnabledChanged(enabled);
    }
}

void Calculator::appendLine(const std::string& line, NumberSource source,
                            const OperandText& number) {
    if (journal_.on()) {
        written_.push_back({source, number});
    }
    events_->sheetLineAppended(line);
}

void Calculator::appendLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        appendLine(line);
    }
}

void Calculator::notice(NoticeKind kind, std::string_view text) {
    events_->noticeShown(kind, std::string(text));
}

void Calculator::optionalNotice(NoticeKind kind, std::string_view text) {
    if (options_.messagesOn) {
        notice(kind, text);
    }
}

} // namespace zyg
