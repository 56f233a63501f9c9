// SPDX-License-Identifier: GPL-3.0-or-later
// The bar under the sheet that finds its lines: a field for the text sought,
// the previous and next buttons, a close button and a line for the result.
// It takes its room from the sheet's foot while it is open. The line found
// takes the caret, so that the items that act on the caret's line act on it;
// the lines that match are marked among those in view.
// In the field, Return and F3 find the next line, Shift+Return and Shift+F3
// the previous one, Escape closes the bar; elsewhere F3 keeps its menu item.
#pragma once

#include "ui/sheet/sheet_search.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zyg {

class SheetView;

class FindBar : public QWidget {
    Q_OBJECT

public:
    // The bar is made hidden, beside the sheet in its parent.
    explicit FindBar(SheetView& sheet);

    // Shows the bar under the sheet with the keyboard in its field; nothing
    // while the sheet is hidden.
    void open();
    // Hides the bar and gives the sheet its room and the keyboard back.
    void close();

    void findNext() { find(SearchDirection::Forward); }
    void findPrevious() { find(SearchDirection::Backward); }

    static const QString nothingFoundText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void find(SearchDirection direction);
    // Marks the lines in view that match the field's text.
    void markMatchesInView();
    bool handleFieldKey(const QKeyEvent& key);

    SheetView& sheet_;
    QLineEdit* field_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* message_ = nullptr;
};

} // namespace zyg
