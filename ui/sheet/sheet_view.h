// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet as a widget: a black text area of centred white lines,
// wrapped on screen, to which the program only ever appends whole lines.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextOption>
#include <optional>

namespace zyg {

class SheetView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit SheetView(QWidget* parent = nullptr);

    // Appends one line after the last one and puts the caret after it, which
    // brings it into view. Costs the same whatever the sheet already holds.
    void appendLine(const QString& line);

    // The lines as stored: wrapping on screen never splits them. An empty
    // sheet has no line.
    QStringList lines() const;
    int lineCount() const;

    // Removes every line and leaves the heading alone. The lines removed are
    // kept, until the next clearing or replacement, for restoreErasedLines.
    void clearToHeading();
    bool hasErasedLines() const { return erased_.has_value(); }
    // Puts the lines of the last clearing back in front of those written
    // since, the new heading left out.
    void restoreErasedLines();

    // Both replace the whole sheet, and forget the erased lines.
    // By these lines; a list of one empty line is a sheet of one line.
    void setLines(const QStringList& lines);
    // By a text whose lines end at CR LF, CR or LF. A line end after the last
    // line opens no other line; a text that is one line end is one empty line.
    void setWholeText(QString text);

    static const QString heading;

signals:
    // The erased lines can be put back, or no longer.
    void erasedLinesKept(bool kept);

private:
    // The lines of an erased sheet joined by LF; an empty text is one empty
    // line when holdsLines is set, no line otherwise.
    struct ErasedLines {
        QString text;
        bool holdsLines = false;
    };

    bool isEmptySheet() const;
    void moveCaretToEnd();
    // Replaces the whole sheet by a text whose lines end at LF; an empty text
    // that holds lines is one empty line.
    void setText(const QString& text, bool holdsLines);
    void setWrapMode(QTextOption::WrapMode mode);
    void forgetErasedLines();

    std::optional<ErasedLines> erased_;
};

} // namespace zyg
