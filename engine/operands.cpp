// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/operands.h"

#include "engine/errors.h"
#include "engine/number_text.h"

#include <algorithm>
#include <cmath>

namespace zyg {

namespace {

constexpr std::string_view startMask = "#0.##";
constexpr std::int32_t startDecimalSpan = 3;
constexpr std::string_view exponentSuffix = "E+00";
// "E" is started only while the cursor plus 4 is below this bound, so that
// "E", its sign and two digits fit.
constexpr int exponentBound = 23;

bool isSign(char ch) {
    return ch == '+' || ch == '-';
}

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
// that mending puts after a comma just typed is no part of the number.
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

OperandText withCommaMended(OperandText t) {
    const auto comma = t.text().find(',');
    if (comma == std::string_view::npos)
        return t;
    const int position = static_cast<int>(comma) + 1;
    if (position == 2)
        t = OperandText::cleared();
    else if (position == OperandText::capacity)
        t.put(position, ' ');
    else if (t.at(position + 1) == ' ')
        t.put(position + 1, '0');
    return t;
}

double mendedValue(const OperandText& text) {
    return parseNumber(withCommaMended(text).text());
}

// ---------------------------------------------------------------------------
// State

Operands::Operands() {
    s_.operand1 = OperandText::cleared();
    s_.operand2 = OperandText::cleared();
    s_.displayMask.assign(startMask);
    s_.cursor = 1;
    s_.activeOperand = firstOperand;
    s_.cursorLimit = entryCursorLimit;
    s_.decimalSpan = startDecimalSpan;
}

void Operands::reset() {
    s_.operand1 = OperandText::cleared();
    s_.operand2 = OperandText::cleared();
    s_.activeOperand = firstOperand;
    s_.cursor = 1;
    s_.commaEntered = false;
    s_.exponentMode = false;
    syncExponentMask();
    s_.cursorLimit = entryCursorLimit;
}

void Operands::endEntryAt(std::int32_t position) {
    s_.cursor = position;
    s_.commaEntered = false;
    s_.exponentMode = false;
    syncExponentMask();
}

void Operands::startOverOnFirstOperand() {
    s_.activeOperand = firstOperand;
    s_.cursorLimit = entryCursorLimit;
    endEntryAt(1);
}

void Operands::moveToSecondOperand() {
    switchOperand(+1);
}

void Operands::lockEntry() {
    s_.cursor = OperandText::capacity;
    s_.commaEntered = true;
}

bool Operands::restartIfZero() {
    if (!isZero(s_.activeOperand)) {
        return false;
    }
    OperandText& text = current();
    const char sign = text.at(1);
    text = OperandText::cleared();
    text.put(1, sign);
    s_.cursorLimit = entryCursorLimit;
    return true;
}

void Operands::switchOperand(std::int32_t delta) {
    s_.activeOperand += delta;
    s_.exponentMode = false;
    syncExponentMask();
    s_.cursorLimit = entryCursorLimit;
}

void Operands::syncExponentMask() {
    std::string mask(s_.displayMask.text());
    if (s_.exponentMode) {
        mask += exponentSuffix;
    } else {
        const auto at = mask.find(exponentSuffix);
        if (at == std::string::npos)
            return;
        mask.erase(at, exponentSuffix.size());
    }
    s_.displayMask.assign(mask);
}

// ---------------------------------------------------------------------------
// Values and the display

double Operands::textValue(int n) {
    mend(n);
    return parseNumber(operand(n).text());
}

double Operands::value(int n) {
    const double x = textValue(n);
    if (!std::isfinite(x))
        throw FloatOverflow();
    return x;
}

void Operands::setValue(int n, double x) {
    std::string text(1, x < 0.0 ? '-' : ' ');
    text += shortestText(std::fabs(x));
    operand(n).assign(text);
}

std::optional<std::string> Operands::displayText() {
    mend(s_.activeOperand);
    // Read once: every key that shows its number comes here.
    double x = parseNumber(current().text());
    const bool switched = x == 0.0 && s_.activeOperand == secondOperand;
    if (switched) {
        switchOperand(-1);
        x = parseNumber(current().text());
    }
    if (!std::isfinite(x))
        return std::nullopt;
    std::string text = x == 0.0 ? std::string(" 0") : formatWithMask(s_.displayMask.text(), x);
    if (text.size() > OperandText::capacity)
        text.resize(OperandText::capacity);
    if (switched)
        switchOperand(+1);
    return text;
}

void Operands::setDecimals(int option) {
    static constexpr std::string_view masks[] = {"#0", "#0.#", "#0.##", "#0.###", "#0.####"};
    if (option < 0 || option > 4)
        return;
    s_.displayMask.assign(masks[option]);
    s_.decimalSpan = option + 1;
}

// ---------------------------------------------------------------------------
// The state file's block

void Operands::saveTo(OperandRecord& record) const {
    const auto copyText = [](const OperandText& from, OperandText& to) {
        to.length = from.length;
        std::copy_n(from.chars.begin(), from.length, to.chars.begin());
    };
    copyText(s_.operand1, record.operand1);
    copyText(s_.operand2, record.operand2);
    record.activeOperand = s_.activeOperand;
}

// An active operand that is neither 1 nor 2 would break every later step, so
// the record's own is not taken.
void Operands::load(const OperandRecord& record) {
    const auto loadText = [](const OperandText& from) {
        OperandText t = from;
        t.length = std::min<std::uint8_t>(t.length, OperandText::capacity);
        return t;
    };
    s_.operand1 = loadText(record.operand1);
    s_.operand2 = loadText(record.operand2);
    s_.activeOperand = secondOperand;
    s_.cursor = s_.cursorLimit + 1;
}

// ---------------------------------------------------------------------------
// Number entry

Entry Operands::enterCharacter(char ch) {
    ++s_.cursor;
    const Entry entry = put(ch);
    if (entry != Entry::Taken)
        --s_.cursor;
    return entry;
}

// A character right after a blank would leave a gap inside the number (the
// cursor was walked back over blanks after a recall or a store), which no
// longer converts: it is refused like one past the limit.
Entry Operands::put(char ch) {
    const int c = s_.cursor;
    OperandText& t = current();
    if (c > s_.cursorLimit)
        return Entry::PastLimit;
    if ((c > 2 && t.at(c - 1) == ' ') || numberGoesOnAfter(t, c))
        return Entry::InsideNumber;
    if (isDigit(ch)) {
        t.put(c, ch);
        return Entry::Taken;
    }
    if (ch == ',' && !s_.commaEntered && c > 2 && !s_.exponentMode && !holdsBefore(t, c, ",E")) {
        t.put(c, ',');
        s_.cursorLimit = std::min(c + s_.decimalSpan - 1, OperandText::capacity);
        s_.commaEntered = true;
        return Entry::Taken;
    }
    return Entry::Refused;
}

std::int32_t Operands::toggleSign() {
    const int c = s_.cursor;
    if (s_.exponentMode && isSign(current().at(c))) {
        OperandText& t = current();
        t.put(c, t.at(c) == '+' ? '-' : '+');
        t.put(c + 1, '0');
        return s_.activeOperand;
    }
    // While operand 2 is untouched the display shows operand 1, so the key
    // acts on that number.
    const bool onDisplayedOperand = s_.activeOperand == secondOperand && s_.operand2.isCleared();
    if (onDisplayedOperand)
        switchOperand(-1);
    const std::int32_t changed = s_.activeOperand;
    OperandText& t = current();
    if (t.at(1) == '-')
        t.put(1, ' ');
    else if (t.at(1) == ' ')
        t.put(1, '-');
    if (onDisplayedOperand)
        switchOperand(+1);
    return changed;
}

// A loaded number leaves the cursor past cursorLimit, which a comma typed
// before the load may have set anywhere inside the blanks after the number;
// an exponent written there would leave a gap inside the number.
ExponentStart Operands::startExponent() {
    int& c = s_.cursor;
    if (c + 4 >= exponentBound)
        return ExponentStart::NoRoom;
    OperandText& t = current();
    if (c < 2 || s_.exponentMode || t.at(c) == ' ' || numberGoesOnAfter(t, c) ||
        holdsBefore(t, c + 1, "E") || parseNumber(t.text()) == 0.0)
        return ExponentStart::Refused;
    s_.exponentMode = true;
    t.put(++c, 'E');
    t.put(++c, '+');
    t.put(c + 1, '0');
    syncExponentMask();
    s_.cursorLimit = std::min(c + 2, OperandText::capacity);
    return ExponentStart::Started;
}

void Operands::dropExponent() {
    s_.exponentMode = false;
    syncExponentMask();
    s_.cursorLimit = entryCursorLimit;
}

void Operands::deleteLast() {
    OperandText& t = current();
    int& c = s_.cursor;
    if (c <= 2) {
        t = OperandText::cleared();
        return;
    }
    // The cursor on the single exponent digit: that digit and the exponent
    // sign go here, the "E" below.
    if (isSign(t.at(c - 1)) && c - 1 != 2) {
        t.put(c, ' ');
        t.put(--c, ' ');
        --c;
        dropExponent();
    }
    if (t.at(c) == ',') {
        s_.commaEntered = false;
        t.put(c + 1, ' ');
        s_.cursorLimit = entryCursorLimit;
    }
    // The cursor on the exponent sign, no exponent digit typed yet.
    if (isSign(t.at(c))) {
        t.put(c, ' ');
        t.put(c + 1, ' ');
        --c;
        dropExponent();
    }
    // With the cursor inside a number that a function wrote (the Delete key
    // works on a function result), blanking only the cursor's position would
    // leave a gap that no longer converts: the rest of the number goes too.
    t.put(c, ' ');
    for (int p = c + 1; p <= t.length; ++p)
        t.put(p, ' ');
    --c;
}

} // namespace zyg
