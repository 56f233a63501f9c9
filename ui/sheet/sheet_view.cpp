// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_view.h"

#include "engine/sheet_lines.h"
#include "ui/common/colours.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_text.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace zyg {

const QString SheetView::heading = QString::fromUtf8(sheet::heading);

namespace {

bool hasLongLine(QStringView text) {
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\n') {
            if (i - lineStart > longestLineWrappedAtWords) {
                return true;
            }
            lineStart = i + 1;
        }
    }
    return false;
}

} // namespace

SheetView::SheetView(QWidget* parent) : QPlainTextEdit(parent) {
    // The undo history would keep a record of every appended line.
    document()->setUndoRedoEnabled(false);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(option);
    setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setReadOnly(true);

    zyg::useFixedColours(*this, zyg::FixedLook::Sheet);
    QPalette colours = palette();
    // The selection stays as visible as with the focus when the sheet loses it.
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);

    setPlainText(heading);
    spanStart_ = lineCount();
    // Called for every line appended: it must stay this cheap.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (ownChanges_ == 0) {
            startSpanAtEnd();
        }
    });
}

bool SheetView::isEmptySheet() const {
    return zyg::isEmptySheet(*document());
}

// Each line costs its characters and its CR LF in the sheet's file.
bool SheetView::takes(qsizetype lines, qint64 bytes) {
    if (withinSheetBounds(lineCount() + lines, sheetFileSize(*document()) + bytes)) {
        return true;
    }
    tellFull();
    return false;
}

void SheetView::keepWithinBounds(int first, QStringList& lines) {
    qint64 bytes = 0; // of the lines before first
    if (first > 0) {
        bytes = sheetFileSize(*document());
        for (QTextBlock block = document()->findBlockByNumber(first); block.isValid();
             block = block.next()) {
            bytes -= block.length() + 1;
        }
    }
    qsizetype fitting = 0;
    for (; fitting < lines.size(); ++fitting) {
        bytes += lines[fitting].size() + 2;
        if (!withinSheetBounds(first + fitting + 1, bytes)) {
            break;
        }
    }
    if (fitting < lines.size()) {
        lines.resize(fitting);
        tellFull();
    }
}

void SheetView::tellFull() {
    if (!fullTold_) {
        fullTold_ = true;
        emit sheetFull();
    }
}

void SheetView::appendLine(const QString& line) {
    if (!takes(1, line.size() + 2)) {
        return;
    }
    const OwnChange own(*this);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    if (isEmptySheet()) {
        end.insertText(line);
    } else {
        end.insertBlock();
        end.insertText(line);
    }
    moveCaretToEnd();
}

// A correction rewrites the span's results and keeps its other lines (the
// numbers entered, the separators): when the span keeps its length and few of
// its lines differ, only those are rewritten; otherwise the lines from the
// first that differs on are replaced by one insertion. Either way it is one
// edit of the text, laid out and told to its viewers once.
void SheetView::replaceLinesFrom(int first, QStringList lines) {
    const OwnChange own(*this);
    const int end = lineCount();
    first = std::clamp(first, 0, end);
    keepWithinBounds(first, lines);
    const int replaced = end - first;
    std::vector<int> differing; // indices in lines
    QTextBlock block = document()->findBlockByNumber(first);
    for (int i = 0; i < lines.size() && i < replaced; ++i, block = block.next()) {
        if (block.text() != lines[i]) {
            differing.push_back(i);
        }
    }
    const bool sameLength = replaced == lines.size();
    QTextCursor edit(document());
    edit.beginEditBlock();
    if (sameLength && differing.size() * 4 <= static_cast<std::size_t>(lines.size())) {
        for (const int i : differing) {
            QTextCursor line(document()->findBlockByNumber(first + i));
            line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            line.insertText(lines[i]);
        }
    } else {
        const int kept =
            differing.empty() ? std::min<int>(lines.size(), replaced) : differing.front();
        replaceLastLines(first + kept, lines.mid(kept), edit);
    }
    edit.endEditBlock();
    moveCaretToEnd();
}

void SheetView::replaceLastLines(int first, const QStringList& lines, QTextCursor& edit) {
    QString text = lines.join(u'\n');
    if (first > 0) {
        const QTextBlock kept = document()->findBlockByNumber(first - 1);
        edit.setPosition(kept.position() + kept.length() - 1);
        if (!lines.isEmpty()) {
            text.prepend(u'\n');
        }
    } else {
        edit.setPosition(0);
    }
    edit.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    edit.insertText(text);
    // The lines kept are still lines: a sole empty one is not an empty sheet.
    if (first > 0 && isEmptySheet()) {
        zyg::markSoleEmptyLine(*document());
    }
}

QString SheetView::line(int index) const {
    return document()->findBlockByNumber(index).text();
}

int SheetView::caretLine() const {
    return textCursor().blockNumber();
}

int SheetView::firstSelectedLine() const {
    return document()->findBlock(textCursor().selectionStart()).blockNumber();
}

void SheetView::putCaretOnLine(int line) {
    const QTextBlock block = document()->findBlockByNumber(line);
    if (block.isValid()) {
        QTextCursor caret = textCursor();
        caret.setPosition(block.position());
        setTextCursor(caret);
    }
}

void SheetView::addContextMenuItems(const QList<QAction*>& items) {
    contextItems_ += items;
}

// The keyboard's menu key acts on the caret's line as it is.
void SheetView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse && !textCursor().hasSelection()) {
        setTextCursor(cursorForPosition(event->pos()));
    }
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (!contextItems_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(contextItems_);
    }
    menu->exec(event->globalPos());
}

// Counted as if nothing selected went: a line end of any kind may open a
// line, and each character is one byte.
void SheetView::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        const QString text = source->text();
        const qsizetype lineEnds = text.count(u'\n') + text.count(u'\r');
        if (!takes(lineEnds, text.size() + 2 * lineEnds)) {
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void SheetView::moveCaretToEnd() {
    QTextCursor caret = textCursor();
    caret.movePosition(QTextCursor::End);
    setTextCursor(caret);
}

QStringList SheetView::lines() const {
    QStringList result;
    if (isEmptySheet()) {
        return result;
    }
    result.reserve(document()->blockCount());
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        result.append(block.text());
    }
    return result;
}

int SheetView::lineCount() const {
    return isEmptySheet() ? 0 : document()->blockCount();
}

// The raw text keeps every character of the lines as they are (the plain
// text would turn no-break spaces into blanks), blocks separated by U+2029.
void SheetView::clearToHeading() {
    const OwnChange own(*this);
    ErasedLines erased{document()->toRawText(), !isEmptySheet()};
    erased.text.replace(QChar::ParagraphSeparator, u'\n');
    setText(heading, true);
    erased_ = std::move(erased);
    emit erasedLinesKept(true);
    startSpanAtEnd();
}

void SheetView::restoreErasedLines() {
    const OwnChange own(*this);
    if (!erased_) {
        return;
    }
    ErasedLines restored = *erased_;
    QStringList since = lines();
    if (!since.isEmpty() && since.first() == heading) {
        since.removeFirst();
    }
    if (!since.isEmpty()) {
        if (restored.holdsLines) {
            restored.text += u'\n';
        }
        restored.text += since.join(u'\n');
        restored.holdsLines = true;
    }
    // The lines are joined by LF: each line ends in CR LF in the file.
    const qsizetype restoredLines = restored.holdsLines ? restored.text.count(u'\n') + 1 : 0;
    const qint64 restoredBytes = restored.holdsLines ? restored.text.size() + restoredLines + 1 : 0;
    if (!takes(restoredLines - lineCount(), restoredBytes - sheetFileSize(*document()))) {
        return;
    }
    erased_.reset();
    setText(restored.text, restored.holdsLines);
    emit erasedLinesKept(false);
    startSpanAtEnd();
}

void SheetView::forgetErasedLines() {
    if (erased_) {
        erased_.reset();
        emit erasedLinesKept(false);
    }
}

void SheetView::startSpanAtEnd() {
    spanStart_ = lineCount();
    emit spanStarted();
}

void SheetView::setLines(const QStringList& lines) {
    const OwnChange own(*this);
    forgetErasedLines();
    setText(lines.join(QChar(u'\n')), !lines.isEmpty());
    startSpanAtEnd();
}

// The text goes to the text area whole: a list of its lines would cost a
// string for every line of a sheet that may hold millions.
void SheetView::setWholeText(QString text) {
    const OwnChange own(*this);
    forgetErasedLines();
    const bool holdsLines = !text.isEmpty();
    zyg::toTextAreaLines(text);
    setText(text, holdsLines);
    startSpanAtEnd();
}

void SheetView::setText(const QString& text, bool holdsLines) {
    fullTold_ = false;
    const QTextOption::WrapMode mode =
        hasLongLine(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (mode != wordWrapMode()) {
        // A long line still on the sheet would be laid out again, at word
        // boundaries, the moment the mode changes: minutes for a megabyte.
        clear();
        setWrapMode(mode);
    }
    setPlainText(text);
    if (text.isEmpty() && holdsLines) {
        zyg::markSoleEmptyLine(*document());
    }
    moveCaretToEnd();
}

void SheetView::setWrapMode(QTextOption::WrapMode mode) {
    QTextOption option = document()->defaultTextOption();
    if (option.wrapMode() != mode) {
        option.setWrapMode(mode);
        document()->setDefaultTextOption(option);
    }
    setWordWrapMode(mode);
}

} // namespace zyg
