// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_search.h"

#include <QTextDocument>
#include <algorithm>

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
// comma and no grouping, written at out, which has room for the run; the end
// of what was written.
QChar* writeNumber(QStringView run, QChar* out) {
    const QChar decimalMark = decimalMarkOf(run);
    const qsizetype decimalAt = decimalMark.isNull() ? -1 : run.lastIndexOf(decimalMark);
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (isAsciiDigit(run[i])) {
            *out++ = run[i];
        } else if (i == decimalAt) {
            *out++ = u',';
        }
    }
    return out;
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

QChar lowerAscii(QChar ch) {
    const char16_t code = ch.unicode();
    return QChar(code >= u'A' && code <= u'Z' ? static_cast<char16_t>(code + 0x20) : code);
}

// Letters without case or accents. Most lines are plain ASCII: those are
// lowered in place, without the decomposition.
void appendFolded(QStringView text, QString& out) {
    if (isAscii(text)) {
        for (const QChar ch : text) {
            out += lowerAscii(ch);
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

// The document's text without case or accents, its lines apart at U+2029 as
// they are; ASCII lines are lowered in place.
QString foldedSheet(const QString& text) {
    QString folded(text.size(), Qt::Uninitialized);
    qsizetype length = 0;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = text.indexOf(QChar(QChar::ParagraphSeparator), at);
        if (end < 0) {
            end = text.size();
        }
        const QStringView line = QStringView(text).sliced(at, end - at);
        if (isAscii(line)) {
            QChar* out = folded.data() + length;
            for (const QChar ch : line) {
                *out++ = lowerAscii(ch);
            }
            length += line.size();
        } else {
            QString lineKey;
            appendFolded(line, lineKey);
            // Case folding may lengthen a line (a sharp s becomes "ss").
            if (length + lineKey.size() + (text.size() - end) > folded.size()) {
                folded.resize(length + lineKey.size() + (text.size() - end));
            }
            std::copy(lineKey.cbegin(), lineKey.cend(), folded.data() + length);
            length += lineKey.size();
        }
        if (end < text.size()) {
            folded[length++] = QChar(QChar::ParagraphSeparator);
        }
        at = end + 1;
    }
    folded.resize(length);
    return folded;
}

// The key of a text without case or accents, written at out, which has room
// for as many characters as folded (a number's key is never longer than its
// run); the end of what was written. lineStarts, when given, gets where each
// line after a U+2029 starts in the key.
QChar* writeKey(QStringView folded, QChar* out, std::vector<qsizetype>* lineStarts) {
    const QChar* const start = out;
    qsizetype at = 0;
    while (at < folded.size()) {
        const QChar ch = folded[at];
        if (isAsciiDigit(ch)) {
            const qsizetype end = numberEnd(folded, at);
            out = writeNumber(folded.mid(at, end - at), out);
            at = end;
            continue;
        }
        *out++ = ch;
        if (lineStarts != nullptr && ch == QChar(QChar::ParagraphSeparator)) {
            lineStarts->push_back(out - start);
        }
        ++at;
    }
    return out;
}

// folded is a buffer for the text without case or accents; both keep their
// room from one line to the next.
void makeSearchKey(QStringView text, QString& folded, QString& key) {
    folded.resize(0);
    appendFolded(text, folded);
    key.resize(folded.size());
    key.resize(writeKey(folded, key.data(), nullptr) - key.constData());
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

// The whole sheet's key in one text, its lines apart at U+2029 as in the
// document's own text, with where each line starts in it: a search is then
// one pass over one text, several times quicker than a key a line.
SheetSearch::SheetKey SheetSearch::keyOfSheet(const QTextDocument& sheet) {
    const QString folded = foldedSheet(sheet.toRawText());
    SheetKey key;
    key.text.resize(folded.size());
    key.lineStarts.push_back(0);
    key.text.resize(writeKey(folded, key.text.data(), &key.lineStarts) - key.text.constData());
    return key;
}

int SheetSearch::lineAt(const SheetKey& key, qsizetype position) {
    const auto after = std::upper_bound(key.lineStarts.begin(), key.lineStarts.end(), position);
    return static_cast<int>(after - key.lineStarts.begin()) - 1;
}

int SheetSearch::findLine(const QTextDocument& sheet, int from, SearchDirection direction) const {
    if (isEmpty()) {
        return -1;
    }
    const SheetKey key = keyOfSheet(sheet);
    const int count = static_cast<int>(key.lineStarts.size());
    if (direction == SearchDirection::Forward) {
        const int next = std::clamp(from + 1, 0, count);
        const qsizetype start = next < count ? key.lineStarts[next] : key.text.size();
        qsizetype found = key.text.indexOf(key_, start);
        if (found < 0) {
            found = key.text.indexOf(key_);
        }
        return found < 0 ? -1 : lineAt(key, found);
    }
    const int previous = std::clamp(from - 1, -1, count - 1);
    qsizetype found = -1;
    if (previous >= 0) {
        const qsizetype end =
            previous + 1 < count ? key.lineStarts[previous + 1] - 1 : key.text.size();
        found = QStringView(key.text).first(end).lastIndexOf(key_);
    }
    if (found < 0) {
        found = key.text.lastIndexOf(key_);
    }
    return found < 0 ? -1 : lineAt(key, found);
}

} // namespace zyg
