// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core's dispatch of keys, its options, saving and loading,
// and what it tells the window.
#include "engine/calculator.h"

#include "engine/number_text.h"
#include "engine/texts.h"

namespace zyg {

namespace {

// At least one and at most nine decimals, for the memory hints.
constexpr std::string_view memoryMask = "#0.0########";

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
    return ch == '+' || ch == '-' || ch == '*' || ch == '/' || ch == '=';
}

char operatorOf(Key key) {
    switch (key) {
    case Key::Plus:
        return '+';
    case Key::Minus:
        return '-';
    case Key::Times:
        return '*';
    case Key::Divide:
        return '/';
    default:
        return '=';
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

void Calculator::run(Command command) {
    journal_.record(command);
    execute(command);
}

void Calculator::execute(const Command& command) {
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
        enterPasted(std::get<PastedNumber>(readPastedNumber(journal_.textOf(command))));
        return;
    case CommandKind::Decimals:
        operands_.setDecimals(command.code);
        return;
    case CommandKind::InformationBoxes:
        step_.messagesOn = !step_.messagesOn;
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
    case Key::Correction:
        correctionKey();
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
        step_.storeArmed = !step_.storeArmed;
        return;
    default:
        memoryKey(key);
        return;
    }
}

void Calculator::characterTyped(char ch) {
    if (isEntryCharacter(ch)) {
        enterCharacter(ch == '.' ? ',' : ch);
    } else if (isOperatorCharacter(ch)) {
        operatorKey(ch, Source::Keyboard);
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
    if (step_.pendingOperator != '=') {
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
    record.memoryF = step_.memoryF;
    record.memoryD = step_.memoryD;
    record.memoryM = step_.memoryM;
    operands_.saveTo(record.operands);
    record.chainStart = step_.chainStart;
    return record;
}

void Calculator::load(const StateRecord& record) {
    step_.memoryF = record.memoryF;
    step_.memoryD = record.memoryD;
    step_.memoryM = record.memoryM;
    step_.chainStart = record.chainStart;
    operands_.load(record.operands);
    refreshDisplay();
    startSpan();
}

std::string Calculator::statusTextOf(Key key) const {
    const auto stored = [](double memory, char letter) {
        std::string text = formatWithMask(memoryMask, memory);
        text.append(texts::storedIn).push_back(letter);
        return text;
    };
    switch (key) {
    case Key::Store:
        return std::string(step_.storeArmed ? texts::storeArmed : texts::storeDisarmed);
    case Key::MemoryF:
        return stored(step_.memoryF, 'F');
    case Key::MemoryD:
        return stored(step_.memoryD, 'D');
    case Key::MemoryM:
        return stored(step_.memoryM, 'M');
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// The state and the events

void Calculator::reset(ResetKind kind) {
    operands_.reset();
    journal_.cleared(firstOperand);
    journal_.cleared(secondOperand);
    resetSteps(kind);
}

// The calculator's part of a reset; a failed computation or function has
// reset the operands itself, leaving 0 written in operand 1.
void Calculator::resetSteps(ResetKind kind) {
    step_.pendingOperator = ' ';
    step_.tapeValue1 = 0.0;
    step_.tapeValue2 = 0.0;
    journal_.tapeSet(1, clearedSource);
    journal_.tapeSet(2, clearedSource);
    step_.appliedOperator = ' ';
    step_.inError = kind == ResetKind::AfterError;
    step_.chainStart = true;
}

void Calculator::stepFailed(Step step, std::string_view overflowText) {
    resetSteps(ResetKind::AfterError);
    switch (step) {
    case Step::DivisionByZero:
        optionalNotice(NoticeKind::Message, texts::divisionByZero);
        return;
    case Step::InvalidOperation:
        optionalNotice(NoticeKind::Message, texts::invalidFunction);
        return;
    default:
        optionalNotice(NoticeKind::Message, overflowText);
        return;
    }
}

// No text in the error state; the display then keeps its caption.
std::optional<std::string> Calculator::displayText() {
    std::optional<std::string> text = operands_.displayText();
    if (!text) {
        optionalNotice(NoticeKind::Message, texts::tooLarge);
        reset(ResetKind::AfterError);
    }
    if (step_.inError) {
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

void Calculator::appendLine(const std::string& line, NumberSource source) {
    journal_.lineWritten(source);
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
    if (step_.messagesOn) {
        notice(kind, text);
    }
}

} // namespace zyg
