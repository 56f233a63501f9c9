#include "calculator.h"

#include "sheet_lines.h"

namespace zyg {

namespace {

// The exponent is started only while the cursor plus 4 is below this bound,
// so that "E", its sign and two digits fit.
constexpr int digitLimit = 23;

const std::string exponentRefused =
    "Vous devez reduire \rle nombre de chiffres\rpour prendre en compte 'E'";
const std::string unsavedResult = "Impossible de sauvegarder resultat non affich\xE9...";

bool isDigitKey(Key key) {
    return key >= Key::Digit0 && key <= Key::Digit9;
}

char digitOf(Key key) {
    return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Digit0)));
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

Calculator::Calculator(CalculatorEvents& events) : events_(events) {
    engine_.initialise();
    engine_.tapeValue1 = 0.0;
    engine_.tapeValue2 = 0.0;
    engine_.chainStart = true;
}

void Calculator::pressKey(Key key) {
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
        engine_.storeArmed = !engine_.storeArmed;
        return;
    default:
        memoryKey(key);
        return;
    }
}

void Calculator::typeCharacter(char ch) {
    if ((ch >= '0' && ch <= '9') || ch == ',' || ch == '.') {
        enterCharacter(ch == '.' ? ',' : ch);
    } else if (isOperatorCharacter(ch)) {
        operatorKey(ch, Source::Keyboard);
    }
}

void Calculator::pressEditKey(EditKey key) {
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

void Calculator::chooseDecimals(int option) {
    engine_.setDecimals(option);
}

void Calculator::toggleInformationBoxes() {
    engine_.messagesOn = !engine_.messagesOn;
}

std::optional<StateRecord> Calculator::recordToSave() {
    if (engine_.getOperator() != '=') {
        events_.noticeShown(NoticeKind::Information, unsavedResult);
        return std::nullopt;
    }
    StateRecord record;
    record.memoryF = engine_.memoryF;
    record.memoryD = engine_.memoryD;
    record.memoryM = engine_.memoryM;
    engine_.saveOperands(record.operands);
    record.chainStart = engine_.chainStart;
    return record;
}

void Calculator::saved() {
    setClearKeyEnabled(false);
}

void Calculator::load(const StateRecord& record) {
    engine_.memoryF = record.memoryF;
    engine_.memoryD = record.memoryD;
    engine_.memoryM = record.memoryM;
    engine_.chainStart = record.chainStart;
    engine_.loadOperands(record.operands);
    refreshDisplay();
}

// ---------------------------------------------------------------------------
// Entry keys

void Calculator::putDigitOrComma(char ch) {
    engine_.storeArmed = false;
    memoryRecalled_ = false;
    engine_.moveCursor(1);
    engine_.putChar(ch);
    refreshDisplay();
}

// The keyboard's digit entry: also while a function result is shown.
void Calculator::enterCharacter(char ch) {
    putDigitOrComma(ch);
    endErrorState();
}

// While a function result is shown the digit and comma buttons do nothing.
void Calculator::digitButton(char ch) {
    if (!engine_.functionResultShown) {
        putDigitOrComma(ch);
    }
    endErrorState();
}

void Calculator::endErrorState() {
    if (engine_.inError) {
        resetAfterError();
        engine_.inError = false;
        refreshDisplay();
    }
}

void Calculator::signKey() {
    engine_.toggleSign();
    refreshDisplay();
}

void Calculator::exponentKey() {
    if (engine_.getPosition(PositionKind::Cursor) + 4 < digitLimit) {
        engine_.startExponent();
        // Normalises the operand as a refresh would; the display itself
        // changes with the next exponent digit.
        (void)engine_.displayText();
    } else if (engine_.messagesOn) {
        events_.noticeShown(NoticeKind::Information, exponentRefused);
    }
}

void Calculator::correctionKey() {
    if (!engine_.functionResultShown) {
        deleteKey();
    }
}

// Right after a memory recall, neither "C" nor Delete deletes anything.
void Calculator::deleteKey() {
    if (!memoryRecalled_) {
        engine_.deleteLast();
        refreshDisplay();
    }
}

void Calculator::resetKey() {
    engine_.functionResultShown = false;
    engine_.reset(ResetKind::Normal);
    refreshDisplay();
    appendLines(sheet::resetBlock());
}

void Calculator::resetAfterError() {
    engine_.reset(ResetKind::Normal);
    refreshDisplay();
    appendLines(sheet::errorBlock());
}

// ---------------------------------------------------------------------------

void Calculator::refreshDisplay() {
    if (const std::optional<std::string> text = engine_.displayText()) {
        events_.displayChanged(*text);
    }
}

void Calculator::setClearKeyEnabled(bool enabled) {
    if (clearKeyEnabled_ != enabled) {
        clearKeyEnabled_ = enabled;
        events_.clearKeyEnabledChanged(enabled);
    }
}

bool Calculator::isZero(int operand) {
    return engine_.operandValue(operand) == 0.0;
}

void Calculator::appendLine(const std::string& line) {
    events_.sheetLineAppended(line);
}

void Calculator::appendLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        appendLine(line);
    }
}

// The lines of one step: the first-operand line at the start of a chain,
// then the operator line, the result block or the function line.
void Calculator::writeSheet(char opChar, FunctionCode code) {
    const std::string mask = engine_.getMask();
    if (engine_.chainStart) {
        if (const std::string line = sheet::firstOperandLine(mask, engine_.tapeValue1);
            !line.empty()) {
            appendLine(line);
        }
        engine_.chainStart = false;
    }
    if (const std::string line = sheet::operatorLine(opChar, mask, engine_.tapeValue2);
        !line.empty()) {
        appendLine(line);
    }
    if (opChar == '=') {
        appendLines(sheet::resultBlock(mask, engine_.operandValue(firstOperand)));
    }
    if (opChar == ' ') {
        engine_.tapeValue1 = engine_.operandValue(engine_.getPosition(PositionKind::ActiveOperand));
        if (const std::string line =
                sheet::functionLine(static_cast<int>(code), mask, engine_.tapeValue1);
            !line.empty()) {
            appendLine(line);
        }
    }
}

void Calculator::message(const std::string& text) {
    events_.noticeShown(NoticeKind::Message, text);
}

void Calculator::information(const std::string& text) {
    events_.noticeShown(NoticeKind::Information, text);
}

} // namespace zyg
