// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/find_bar.h"

#include "ui/common/colours.h"
#include "ui/common/fonts.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

namespace zyg {

namespace {

// Return, Enter and F3 all search; handleFieldKey takes the direction from Shift.
bool isFindKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_F3 || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The keys the field claims for itself: the search keys plus Escape, which closes the bar.
bool isFieldKey(const QKeyEvent& key) {
    return isFindKey(key) || key.key() == Qt::Key_Escape;
}

// With autoDefault off and tab-only focus, a click on a button leaves the keyboard in the field,
// and Return there is not turned into a button press.
QPushButton* barButton(const QString& caption, const char* name, const QString& tip,
                       const QString& spoken) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setAccessibleName(spoken);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The mark covers the whole block, and FullWidthSelection carries its background across the full
// width of the view.
QTextEdit::ExtraSelection foundMark(const QTextBlock& block) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(block);
    mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    mark.format.setBackground(backgroundOf(FixedLook::Found));
    mark.format.setForeground(textOf(FixedLook::Found));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    return mark;
}

} // namespace

const QString FindBar::nothingFoundText = QStringLiteral("aucune ligne trouvée");

// The parent is the sheet's parent, so the bar is placed beside the sheet rather than inside it.
// The filter on the sheet watches for Hide, and the one on the field watches keys.
FindBar::FindBar(SheetView& sheet) : QWidget(sheet.parentWidget()), sheet_(sheet) {
    setObjectName(QStringLiteral("BarreRecherche"));
    setFont(toolkitFont());
    setAutoFillBackground(true);
    createControls();
    hide();
    sheet_.installEventFilter(this);
    field_->installEventFilter(this);
    // Marked once the change is over: while the document is being changed,
    // its layout is not to be read.
    connect(sheet_.verticalScrollBar(), &QScrollBar::valueChanged, this,
            &FindBar::markMatchesInView, Qt::QueuedConnection);
    // Queued for the same reason as the scroll bar: marking waits until the edit is over.
    connect(sheet_.document(), &QTextDocument::contentsChanged, this, &FindBar::markMatchesInView,
            Qt::QueuedConnection);
}

void FindBar::createControls() {
    field_ = new QLineEdit;
    field_->setObjectName(QStringLiteral("EditRecherche"));
    field_->setAccessibleName(QStringLiteral("texte à rechercher sur la feuille"));
    previous_ = barButton(QStringLiteral("▲"), "BoutonPrecedent",
                          QStringLiteral("Ligne trouvée précédente (Maj+F3)"),
                          QStringLiteral("ligne trouvée précédente"));
    next_ = barButton(QStringLiteral("▼"), "BoutonSuivant",
                      QStringLiteral("Ligne trouvée suivante (F3 ou Entrée)"),
                      QStringLiteral("ligne trouvée suivante"));
    closeButton_ = barButton(QStringLiteral("✕"), "BoutonFermerRecherche",
                             QStringLiteral("Fermer la recherche (Echap)"),
                             QStringLiteral("fermer la recherche"));
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("MessageRecherche"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);
    layout->addWidget(field_, 0, 0);
    layout->addWidget(previous_, 0, 1);
    layout->addWidget(next_, 0, 2);
    layout->addWidget(closeButton_, 0, 3);
    layout->addWidget(message_, 1, 0, 1, 4);
    for (QPushButton* button : {previous_, next_, closeButton_}) {
        // Square buttons: each is as wide as its hinted height, plus 4.
        button->setFixedWidth(button->sizeHint().height() + 4);
    }
    connect(previous_, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(next_, &QPushButton::clicked, this, &FindBar::findNext);
    connect(closeButton_, &QPushButton::clicked, this, &FindBar::close);
    // textEdited fires only for the user's edits. It clears a stale result message and marks again
    // for the new text.
    connect(field_, &QLineEdit::textEdited, this, [this] {
        message_->clear();
        markMatchesInView();
    });
}

// The sheet gives up its foot only while the bar is hidden, so repeated opens do not shrink it
// twice. For example, with the sheet at y 0 and 400 high and a bar 30 high, the sheet becomes 370
// high, and the bar goes at 399 + 1 − 30 = 370.
void FindBar::open() {
    if (sheet_.isHidden()) {
        return;
    }
    if (isHidden()) {
        const QRect whole = sheet_.geometry();
        const int height = sizeHint().height();
        sheet_.setGeometry(whole.adjusted(0, 0, 0, -height));
        setGeometry(whole.x(), whole.bottom() + 1 - height, whole.width(), height);
        show();
        raise();
    }
    // Selecting all of the field means that typing replaces the previous search.
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
    markMatchesInView();
}

void FindBar::close() {
    if (isHidden()) {
        return;
    }
    // This is read before hide(), since hiding the bar moves the focus away from its field.
    const bool hadKeyboard = isAncestorOf(QApplication::focusWidget());
    hide();
    // The sheet gets back the bar's height, the same room that open() took from it.
    sheet_.setGeometry(sheet_.geometry().adjusted(0, 0, 0, height()));
    sheet_.setExtraSelections({});
    message_->clear();
    if (hadKeyboard && sheet_.isVisible()) {
        sheet_.setFocus(Qt::OtherFocusReason);
    }
}

// An empty field clears the message without searching. The search starts from the caret's line; a
// line found takes the caret, so the next search starts from there.
void FindBar::find(SearchDirection direction) {
    const SheetSearch search(field_->text());
    if (search.isEmpty()) {
        message_->clear();
        return;
    }
    const int found = search.findLine(*sheet_.document(), sheet_.caretLine(), direction);
    // A negative result means that no line matched.
    if (found < 0) {
        message_->setText(nothingFoundText);
    } else {
        message_->clear();
        sheet_.putCaretOnLine(found);
        sheet_.ensureCursorVisible();
    }
    markMatchesInView();
}

// Only the blocks from the top pixel row to the bottom pixel row of the viewport are checked, so
// the work grows with the lines in view, not with the whole document.
void FindBar::markMatchesInView() {
    if (isHidden()) {
        return;
    }
    const SheetSearch search(field_->text());
    QList<QTextEdit::ExtraSelection> marks;
    if (!search.isEmpty()) {
        const QTextBlock first = sheet_.cursorForPosition(QPoint(0, 0)).block();
        const QTextBlock last =
            sheet_.cursorForPosition(QPoint(0, sheet_.viewport()->height() - 1)).block();
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            if (search.matches(block.text())) {
                marks.append(foundMark(block));
            }
            // The last line in view is included. If the document ends first, the loop stops on an
            // invalid block.
            if (block == last) {
                break;
            }
        }
    }
    sheet_.setExtraSelections(marks);
}

// This always returns true, so a key handled here goes no further.
bool FindBar::handleFieldKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        close();
    } else if (key.modifiers() & Qt::ShiftModifier) {
        findPrevious();
    } else {
        findNext();
    }
    return true;
}

// The field claims F3 and Escape before the menu's shortcuts; the sheet's
// hiding closes the bar with it.
bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    // This returns false, so the sheet still handles its own Hide.
    if (watched == &sheet_) {
        if (event->type() == QEvent::Hide) {
            close();
        }
        return false;
    }
    if (watched != field_) {
        return false;
    }
    // Accepting the override keeps a menu shortcut from taking the key; the key then arrives as a
    // KeyPress and is handled below.
    if (event->type() == QEvent::ShortcutOverride && isFieldKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && isFieldKey(*static_cast<QKeyEvent*>(event))) {
        return handleFieldKey(*static_cast<QKeyEvent*>(event));
    }
    return false;
}

} // namespace zyg
