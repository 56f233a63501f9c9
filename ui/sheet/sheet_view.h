// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet as a widget: a black text area of centred white lines,
// wrapped on screen, to which the calculator appends whole lines and whose
// last lines its corrections rewrite. Every other change of the sheet (an
// erase, a put-back, a replacement of the whole sheet, a change by hand)
// starts a span: the span is the sheet's lines from there on, those the
// calculator can correct.
#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextOption>
#include <optional>

class QAction;
class QMimeData;
class QTextCursor;

namespace zyg {

class SheetView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit SheetView(QWidget* parent = nullptr);

    // Appends one line after the last one and puts the caret after it, which
    // brings it into view. Costs the same whatever the sheet already holds.
    // A line that would take the sheet past the bounds that a load takes
    // (withinSheetBounds) is left out, and the first one left out is told by
    // sheetFull.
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
    // since, the new heading left out; the sheet stays as it is, and tells
    // sheetFull, when they would take it past the bounds.
    void restoreErasedLines();

    // Replaces every line from the line first (0 for the first line) to the
    // last by these, in one change of the text, and puts the caret after the
    // last line as appendLine does. The erased lines are kept. Lines beyond
    // the bounds are left out, as by appendLine.
    void replaceLinesFrom(int first, QStringList lines);

    // The line where the span starts (0 for the first line): the line after
    // the last change of the sheet other than the calculator's own appends
    // and rewrites, or the line the next append will write.
    int spanStart() const { return spanStart_; }

    // The text of a line (0 for the first line); empty past the last.
    QString line(int index) const;
    // The line that holds the caret (0 for the first line).
    int caretLine() const;
    // The first line that the selection touches, or the caret's line when
    // nothing is selected: the line that the items acting on a line take.
    int firstSelectedLine() const;
    // Puts the caret at the start of the line, which brings it into view.
    void putCaretOnLine(int line);

    // Items added below the text area's own in its context menu. A right
    // click without a selection first puts the caret where it clicks, so
    // that the items act on the line clicked.
    void addContextMenuItems(const QList<QAction*>& items);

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
    // A line was left out since the sheet reached the bounds: told once,
    // until the whole sheet is replaced (an erase, a load).
    void sheetFull();
    // A span starts at the sheet's end: the sheet changed, and neither
    // appendLine nor replaceLinesFrom changed it. Told for an erase, a
    // put-back, a replacement of the whole sheet, and for text that the user
    // typed, cut, pasted or dropped into the editable sheet.
    void spanStarted();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Text pasted or dropped into the unprotected sheet is held to the
    // bounds as the calculator's lines are: refused whole, and told, when it
    // would take the sheet past them.
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Marks the sheet's own changes of its text while it lives.
    class OwnChange {
    public:
        explicit OwnChange(SheetView& view) : view_(view) { ++view_.ownChanges_; }
        ~OwnChange() { --view_.ownChanges_; }
        OwnChange(const OwnChange&) = delete;
        OwnChange& operator=(const OwnChange&) = delete;

    private:
        SheetView& view_;
    };

    // The lines of an erased sheet joined by LF; an empty text is one empty
    // line when holdsLines is set, no line otherwise.
    struct ErasedLines {
        QString text;
        bool holdsLines = false;
    };

    bool isEmptySheet() const;
    void moveCaretToEnd();
    // Replaces the lines from first to the last by these, with the cursor.
    void replaceLastLines(int first, const QStringList& lines, QTextCursor& edit);
    // Replaces the whole sheet by a text whose lines end at LF; an empty text
    // that holds lines is one empty line.
    void setText(const QString& text, bool holdsLines);
    void setWrapMode(QTextOption::WrapMode mode);
    void forgetErasedLines();
    // Whether the sheet takes this many more lines and bytes; tells
    // sheetFull the first time it does not.
    bool takes(qsizetype lines, qint64 bytes);
    // Leaves out the last of the lines that would replace those from first
    // when they would take the sheet past the bounds.
    void keepWithinBounds(int first, QStringList& lines);
    void tellFull();
    // Every change of the sheet other than the calculator's ends here.
    void startSpanAtEnd();

    std::optional<ErasedLines> erased_;
    int ownChanges_ = 0;
    int spanStart_ = 0;
    bool fullTold_ = false;
    QList<QAction*> contextItems_;
};

} // namespace zyg
