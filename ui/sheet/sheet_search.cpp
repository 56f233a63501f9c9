// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_search.h"

#include <QTextBlock>
#include <QTextDocument>

namespace zyg {

namespace {

// Blanks and marks that group a number's digits, whatever the sheet or the
// user wrote: blank, no-break and narrow blanks, apostrophes, point, comma.
bool isNumberMark(QChar ch) {
    switch (ch.unicode()) {
    case u' ':
    case u'\u00A0':
    case u'\u2009':
    case u'\u202F':
    case u'\'':
    case u'\u2019':
    case u'.':
    case u',':
        return true;
    default:
        return false;
    }
}

bool isAsciiDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

// The decimal mark of a number's run, or a null character. Of a point and a
// comma, the last written is the decimal mark; one point or one comma alone
// is one too ("1234.56"), several of them group digits ("1.234.567").
QChar decimalMarkOf(QStringView run) {
    const qsizetype lastPoint = run.lastIndexOf(u'.');
    const qsizetype lastComma = run.lastIndexOf(u',');
    if (lastPoint >= 0 && lastComma >= 0) {
        return lastPoint > lastComma ? QChar(u'.') : QChar(u',');
    }
    if (lastPoint >= 0 && run.count(u'.') == 1) {
        return QChar(u'.');
    }
    if (lastComma >= 0 && run.count(u',') == 1) {
        return QChar(u',');
    }
    return {};
}

// A run of digits with single marks between them, as digits with a decimal
// comma and no grouping.
void appendNumber(QStringView run, QString& out) {
    const QChar decimalMark = decimalMarkOf(run);
    const qsizetype decimalAt = decimalMark.isNull() ? -1 : run.lastIndexOf(decimalMark);
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (isAsciiDigit(run[i])) {
            out += run[i];
        } else if (i == decimalAt) {
            out += u',';
        }
    }
}

// The end of the number's run that starts at a digit at start.
qsizetype numberEnd(QStringView text, qsizetype start) {
    qsizetype end = start + 1;
    while (end < text.size()) {
        if (isAsciiDigit(text[end])) {
            ++end;
        } else if (isNumberMark(text[end]) && end + 1 < text.size() &&
                   isAsciiDigit(text[end + 1])) {
            end += 2;
        } else {
            break;
        }
    }
    return end;
}

bool isAscii(QStringView text) {
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

// Letters without case or accents. Most lines are plain ASCII: those are
// lowered in place, without the decomposition.
void appendFolded(QStringView text, QString& out) {
    if (isAscii(text)) {
        for (const QChar ch : text) {
            const char16_t code = ch.unicode();
            out += QChar(code >= u'A' && code <= u'Z' ? static_cast<char16_t>(code + 0x20) : code);
        }
        return;
    }
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString withoutMarks;
    withoutMarks.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        if (!ch.isMark()) {
            withoutMarks += ch;
        }
    }
    out += withoutMarks.toCaseFolded();
}

// folded is a buffer for the text without case or accents; both keep their
// room from one line to the next.
void makeSearchKey(QStringView text, QString& folded, QString& key) {
    folded.resize(0);
    appendFolded(text, folded);
    key.resize(0);
    qsizetype at = 0;
    while (at < folded.size()) {
        if (!isAsciiDigit(folded[at])) {
            key += folded[at++];
            continue;
        }
        const qsizetype end = numberEnd(folded, at);
        appendNumber(QStringView(folded).mid(at, end - at), key);
        at = end;
    }
}

} // namespace

QString searchKey(QStringView text) {
    QString folded;
    QString key;
    makeSearchKey(text, folded, key);
    return key;
}

SheetSearch::SheetSearch(QStringView sought) : key_(searchKey(sought)) {}

bool SheetSearch::matches(QStringView line) const {
    makeSearchKey(line, folded_, lineKey_);
    return lineKey_.contains(key_);
}

int SheetSearch::findLine(const QTextDocument& sheet, int from, SearchDirection direction) const {
    const int count = sheet.blockCount();
    if (isEmpty() || count == 0) {
        return -1;
    }
    const bool forward = direction == SearchDirection::Forward;
    const int step = forward ? 1 : -1;
    int line = ((from + step) % count + count) % count;
    QTextBlock block = sheet.findBlockByNumber(line);
    for (int looked = 0; looked < count; ++looked) {
        if (matches(block.text())) {
            return line;
        }
        line += step;
        block = forward ? block.next() : block.previous();
        if (!block.isValid()) {
            line = forward ? 0 : count - 1;
            block = forward ? sheet.firstBlock() : sheet.lastBlock();
        }
    }
    return -1;
}

} // namespace zyg
