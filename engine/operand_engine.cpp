#include "operand_engine.h"

#include "errors.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace zyg {

namespace {

constexpr int defaultCursorLimit = 22;
constexpr std::string_view exponentSuffix = "E+00";
constexpr double francsPerEuro = 6.55957;
constexpr double piValue = 3.141592653589793;

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}
bool isSign(char ch) {
    return ch == '+' || ch == '-';
}

// The four operations, raising the floating-point error kinds. "=" and a
// blank (no operator pending) give the first operand: the second is dropped.
double arithmetic(double a, double b, char op) {
    double r = a;
    switch (op) {
    case '+':
        r = a + b;
        break;
    case '-':
        r = a - b;
        break;
    case '*':
        r = a * b;
        break;
    case '/':
        if (b == 0.0) {
            if (a == 0.0 || std::isnan(a))
                throw EInvalidOp();
            throw EZeroDivide();
        }
        r = a / b;
        break;
    default:
        break;
    }
    // NaN only arises here from an operand already beyond the double range
    // (infinity minus infinity, infinity times zero), so it counts as overflow.
    if (!std::isfinite(r))
        throw EOverflow();
    return r;
}

double functionResult(FunctionCode code, double x) {
    double r = x;
    switch (code) {
    case FunctionCode::Euro:
        r = x / francsPerEuro;
        break;
    case FunctionCode::Franc:
        r = x * francsPerEuro;
        break;
    case FunctionCode::SquareRoot:
        if (x < 0.0)
            throw EInvalidOp();
        r = std::sqrt(x);
        break;
    case FunctionCode::Square:
        r = x * x;
        break;
    case FunctionCode::Pi:
        r = piValue;
        break;
    default:
        break;
    }
    if (!std::isfinite(r))
        throw EOverflow();
    return r;
}

} // namespace

// ---------------------------------------------------------------------------
// OperandText

char OperandText::at(int position) const {
    if (position < 1 || position > capacity)
        return ' ';
    return chars[static_cast<std::size_t>(position - 1)];
}

void OperandText::put(int position, char ch) {
    if (position < 1 || position > capacity)
        return;
    chars[static_cast<std::size_t>(position - 1)] = ch;
}

OperandText OperandText::cleared() {
    OperandText t;
    t.chars.fill(' ');
    t.chars[1] = '0';
    t.length = capacity;
    return t;
}

bool OperandText::isCleared() const {
    return *this == cleared();
}

void OperandText::assign(std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), capacity);
    std::copy_n(text.begin(), n, chars.begin());
    length = static_cast<std::uint8_t>(n);
}

// ---------------------------------------------------------------------------
// State and operand texts

void OperandEngine::initialise() {
    operand1 = OperandText::cleared();
    operand2 = OperandText::cleared();
    displayMask.assign("#0.##");
    cursor = 1;
    activeOperand = firstOperand;
    commaEntered = false;
    pendingOperator = ' ';
    exponentMode = false;
    functionResultShown = false;
    messagesOn = true;
    cursorLimit = defaultCursorLimit;
    memoryF = memoryD = memoryM = 0.0;
    storeArmed = false;
    decimalSpan = 3;
}

void OperandEngine::reset(ResetKind kind) {
    operand1 = OperandText::cleared();
    operand2 = OperandText::cleared();
    activeOperand = firstOperand;
    cursor = 1;
    commaEntered = false;
    exponentMode = false;
    syncExponentMask();
    pendingOperator = ' ';
    cursorLimit = defaultCursorLimit;
    tapeValue1 = 0.0;
    tapeValue2 = 0.0;
    appliedOperator = ' ';
    inError = kind == ResetKind::AfterError;
    chainStart = true;
}

std::int32_t OperandEngine::getPosition(PositionKind kind) const {
    return kind == PositionKind::ActiveOperand ? activeOperand : cursor;
}

void OperandEngine::setPosition(PositionKind kind, std::int32_t value) {
    if (kind == PositionKind::ActiveOperand) {
        activeOperand = value;
        cursorLimit = defaultCursorLimit;
    } else {
        cursor = value;
    }
    commaEntered = false;
    exponentMode = false;
    syncExponentMask();
}

void OperandEngine::moveCursor(std::int32_t delta) {
    cursor += delta;
}

void OperandEngine::switchOperand(std::int32_t delta) {
    activeOperand += delta;
    exponentMode = false;
    syncExponentMask();
    cursorLimit = defaultCursorLimit;
}

void OperandEngine::normaliseOperand(int n) {
    OperandText& t = operand(n);
    const auto comma = t.text().find(',');
    if (comma == std::string_view::npos)
        return;
    const int position = static_cast<int>(comma) + 1;
    if (position == 2)
        t = OperandText::cleared();
    else if (position == OperandText::capacity)
        t.put(position, ' ');
    else if (t.at(position + 1) == ' ')
        t.put(position + 1, '0');
}

double OperandEngine::textValue(int n) {
    normaliseOperand(n);
    return StrToFloat(operand(n).text());
}

double OperandEngine::operandValue(int n) {
    const double x = textValue(n);
    if (!std::isfinite(x))
        throw EOverflow();
    return x;
}

void OperandEngine::setOperandValue(int n, double x) {
    // Negative zero is written as a plain zero.
    std::string text(1, x < 0.0 ? '-' : ' ');
    text += FloatToStr(std::fabs(x));
    operand(n).assign(text);
}

std::optional<std::string> OperandEngine::displayText() {
    normaliseOperand(activeOperand);
    bool switched = false;
    if (StrToFloat(active().text()) == 0.0 && activeOperand == secondOperand) {
        switchOperand(-1);
        switched = true;
    }
    double x = StrToFloat(active().text());
    if (!std::isfinite(x)) {
        showMessage("NOMBRE TROP GRAND");
        x = 0.0;
        reset(ResetKind::AfterError);
    }
    if (inError)
        return std::nullopt;
    std::string text = x == 0.0 ? std::string(" 0") : FormatFloat(displayMask.text(), x);
    if (text.size() > OperandText::capacity)
        text.resize(OperandText::capacity);
    if (switched)
        switchOperand(+1);
    return text;
}

void OperandEngine::setDecimals(int option) {
    static constexpr std::string_view masks[] = {"#0", "#0.#", "#0.##", "#0.###", "#0.####"};
    if (option < 0 || option > 4)
        return;
    displayMask.assign(masks[option]);
    decimalSpan = option + 1;
}

void OperandEngine::syncExponentMask() {
    std::string mask(displayMask.text());
    if (exponentMode) {
        mask += exponentSuffix;
    } else {
        const auto at = mask.find(exponentSuffix);
        if (at == std::string::npos)
            return;
        mask.erase(at, exponentSuffix.size());
    }
    displayMask.assign(mask);
}

void OperandEngine::saveOperands(OperandRecord& record) const {
    const auto copyText = [](const OperandText& from, OperandText& to) {
        to.length = from.length;
        std::copy_n(from.chars.begin(), from.length, to.chars.begin());
    };
    copyText(operand1, record.operand1);
    copyText(operand2, record.operand2);
    record.activeOperand = activeOperand;
}

void OperandEngine::loadOperands(const OperandRecord& record) {
    const auto loadText = [](const OperandText& from) {
        OperandText t = from;
        t.length = std::min<std::uint8_t>(t.length, OperandText::capacity);
        return t;
    };
    operand1 = loadText(record.operand1);
    operand2 = loadText(record.operand2);
    // A loaded number is never continued: entry resumes on operand 2, and an
    // active operand that is neither 1 nor 2 would break every later step.
    activeOperand = secondOperand;
    cursor = cursorLimit + 1;
}

// ---------------------------------------------------------------------------
// Number entry

namespace {
// Whether one of `chars` stands among positions 2 to before - 1. After a store
// or a recall the comma flag is cleared while the number keeps its comma or
// exponent, and corrections that walk back into a written number such as
// 1,5E17 may leave its "E" without digits: a second comma, or a second "E",
// would make a text that no longer converts.
bool holdsBefore(const OperandText& t, int before, std::string_view chars) {
    for (int p = 2; p < before; ++p)
        if (chars.find(t.at(p)) != std::string_view::npos)
            return true;
    return false;
}

// A function writes its result into the active operand without moving the
// cursor, which may then stand inside that number rather than at its end.
// Entry there would overwrite or split the number, so it is refused. The "0"
// that normaliseOperand puts after a comma just typed is no part of the number.
bool numberGoesOnAfter(const OperandText& t, int position) {
    int from = position + 1;
    if (t.at(position) == ',' && t.at(from) == '0')
        ++from;
    for (int p = from; p <= t.length; ++p)
        if (t.at(p) != ' ')
            return true;
    return false;
}
} // namespace

void OperandEngine::putChar(char ch) {
    const int c = cursor;
    OperandText& t = active();
    // A character right after a blank would leave a gap inside the number
    // (the cursor was walked back over blanks after a recall or a store),
    // which no longer converts: refuse it like one past the limit.
    if (c > cursorLimit || (c > 2 && t.at(c - 1) == ' ') || numberGoesOnAfter(t, c)) {
        showInformation("FIN DE PRISE EN COMPTE\rDU NOMBRE");
        cursor = c - 1;
        return;
    }
    if (isDigit(ch)) {
        t.put(c, ch);
        return;
    }
    if (ch == ',' && !commaEntered && c > 2 && !exponentMode && !holdsBefore(t, c, ",E")) {
        t.put(c, ',');
        cursorLimit = std::min(c + decimalSpan - 1, OperandText::capacity);
        commaEntered = true;
        return;
    }
    cursor = c - 1;
}

void OperandEngine::toggleSign() {
    if (exponentMode && isSign(active().at(cursor))) {
        OperandText& t = active();
        t.put(cursor, t.at(cursor) == '+' ? '-' : '+');
        t.put(cursor + 1, '0');
        return;
    }
    // While operand 2 is untouched the display shows operand 1, so the key
    // acts on that number.
    const bool onDisplayedOperand = activeOperand == secondOperand && operand2.isCleared();
    if (onDisplayedOperand)
        switchOperand(-1);
    OperandText& t = active();
    if (t.at(1) == '-')
        t.put(1, ' ');
    else if (t.at(1) == ' ')
        t.put(1, '-');
    if (onDisplayedOperand)
        switchOperand(+1);
}

// A loaded number leaves the cursor past cursorLimit, which a comma typed
// before the load may have set anywhere inside the blanks after the number;
// an exponent written there would leave a gap inside the number.
void OperandEngine::startExponent() {
    if (cursor < 2 || exponentMode || active().at(cursor) == ' ' ||
        numberGoesOnAfter(active(), cursor) || holdsBefore(active(), cursor + 1, "E") ||
        StrToFloat(active().text()) == 0.0)
        return;
    OperandText& t = active();
    exponentMode = true;
    t.put(++cursor, 'E');
    t.put(++cursor, '+');
    t.put(cursor + 1, '0');
    syncExponentMask();
    cursorLimit = std::min(cursor + 2, OperandText::capacity);
}

void OperandEngine::deleteLast() {
    OperandText& t = active();
    const int c = cursor;
    if (c <= 2) {
        t = OperandText::cleared();
        return;
    }
    // The cursor on the single exponent digit: that digit and the exponent
    // sign go here, the "E" below.
    if (isSign(t.at(c - 1)) && c - 1 != 2) {
        exponentMode = false;
        t.put(c, ' ');
        cursor = c - 1;
        t.put(cursor, ' ');
        --cursor;
        syncExponentMask();
        cursorLimit = defaultCursorLimit;
    }
    if (t.at(cursor) == ',') {
        commaEntered = false;
        t.put(cursor + 1, ' ');
        cursorLimit = defaultCursorLimit;
    }
    // The cursor on the exponent sign, no exponent digit typed yet.
    if (isSign(t.at(cursor))) {
        exponentMode = false;
        t.put(cursor, ' ');
        t.put(cursor + 1, ' ');
        --cursor;
        syncExponentMask();
        cursorLimit = defaultCursorLimit;
    }
    // With the cursor inside a number that a function wrote (the Delete key
    // works on a function result), blanking only the cursor's position would
    // leave a gap that no longer converts: the rest of the number goes too.
    t.put(cursor, ' ');
    for (int p = cursor + 1; p <= t.length; ++p)
        t.put(p, ' ');
    --cursor;
}

// ---------------------------------------------------------------------------
// Arithmetic and functions

double OperandEngine::evaluate(OperandRecord record, char op) {
    const double a = StrToFloat(record.operand1.text());
    const double b = StrToFloat(record.operand2.text());
    try {
        return arithmetic(a, b, op);
    } catch (const EZeroDivide&) {
        showMessage("division par zero impossible!");
        reset(ResetKind::AfterError);
    } catch (const EOverflow&) {
        reset(ResetKind::AfterError);
        showMessage("DEPACEMENT DE CAPACITE!!");
    }
    return 0.0;
}

void OperandEngine::compute() {
    normaliseOperand(firstOperand);
    normaliseOperand(secondOperand);
    const double r = evaluate(*this, pendingOperator);
    setOperandValue(firstOperand, r);
    operand2 = OperandText::cleared();
    commaEntered = false;
    exponentMode = false;
    syncExponentMask();
}

void OperandEngine::applyFunction(FunctionCode code) {
    if (activeOperand == secondOperand && code != FunctionCode::Pi &&
        textValue(secondOperand) == 0.0)
        switchOperand(-1);
    const double x = textValue(activeOperand);
    if (x == 0.0 && code != FunctionCode::Pi)
        return;
    double r = 0.0;
    try {
        r = functionResult(code, x);
        if (code == FunctionCode::Pi) {
            // Nothing may be appended to pi.
            cursor = OperandText::capacity;
            commaEntered = true;
        }
    } catch (const EInvalidOp&) {
        reset(ResetKind::AfterError);
        showMessage("OPERATION NON VALIDE!!");
        r = 0.0;
    } catch (const EOverflow&) {
        reset(ResetKind::AfterError);
        showMessage("DEPASSEMENT DE CAPACITE!!");
        r = 0.0;
    }
    if (r != 0.0)
        functionResultShown = true;
    setOperandValue(activeOperand, r);
}

// ---------------------------------------------------------------------------

void OperandEngine::showMessage(const std::string& text) {
    if (messagesOn && messages_ != nullptr)
        messages_->message(text);
}

void OperandEngine::showInformation(const std::string& text) {
    if (messagesOn && messages_ != nullptr)
        messages_->information(text);
}

} // namespace zyg
