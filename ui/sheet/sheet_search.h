// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a line of the sheet by what it says rather than how it is written:
// letters whatever their case and accents, numbers whatever their decimal
// mark and group separators ("1234,56", "1 234,56" and "1234.56" are one
// number). Both the text sought and each line go through the same key.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

class QTextDocument;

namespace zyg {

// The text as it is compared: decomposed, without combining marks, case
// folded, and every number as digits with a decimal comma and no grouping.
QString searchKey(QStringView text);

enum class SearchDirection { Forward, Backward };

class SheetSearch {
public:
    explicit SheetSearch(QStringView sought);

    // Nothing to look for: the text sought has no character.
    bool isEmpty() const { return key_.isEmpty(); }
    bool matches(QStringView line) const;

    // The first line after from (before it, going backward) that matches,
    // going round past the sheet's end; from itself comes last. -1 when no
    // line matches. from may be -1 or the line count to start at an end.
    int findLine(const QTextDocument& sheet, int from, SearchDirection direction) const;

private:
    struct SheetKey {
        QString text;
        std::vector<qsizetype> lineStarts;
    };
    static SheetKey keyOfSheet(const QTextDocument& sheet);
    // The line of a place in the sheet's key.
    static int lineAt(const SheetKey& key, qsizetype position);

    QString key_;
    // Reused for every line, so that a search allocates once.
    mutable QString folded_;
    mutable QString lineKey_;
};

} // namespace zyg
