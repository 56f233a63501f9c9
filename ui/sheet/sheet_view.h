// The calculation sheet as a widget: a black text area of centred white lines,
// wrapped on screen, to which the program only ever appends whole lines.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextOption>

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

    // Removes every line and leaves the heading alone.
    void clearToHeading();

    // Replaces the whole sheet by these lines; a list of one empty line is
    // a sheet of one line.
    void setLines(const QStringList& lines);
    // Replaces the whole sheet by a text whose lines end at CR LF, CR or LF.
    // A line end after the last line opens no other line; a text that is one
    // line end is one empty line.
    void setWholeText(QString text);

    static const QString heading;

private:
    bool isEmptySheet() const;
    void moveCaretToEnd();
    // Replaces the whole sheet by a text whose lines end at LF; an empty text
    // that holds lines is one empty line.
    void setText(const QString& text, bool holdsLines);
    void setWrapMode(QTextOption::WrapMode mode);
};
