// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/sheet_panel.h"

#include "engine/calculator.h"
#include "ui/common/dialogs.h"
#include "ui/sheet/sheet_view.h"

#include <QAction>

namespace zyg {

namespace {

const QString protectionWarning =
    QStringLiteral("Attention ce mode n'est pas recommandé pour un affichage correcte");

} // namespace

SheetPanel::SheetPanel(SheetView& view, QWidget& window) : view_(view), window_(window) {
    // With this set, Tab moves the focus out of the sheet instead of typing a tab into it.
    view_.setTabChangesFocus(true);
    // Goes through setReadOnly so that a view which starts read-only also gets keyboard selection.
    setReadOnly(view_.isReadOnly());
}

void SheetPanel::setReadOnly(bool readOnly) {
    view_.setReadOnly(readOnly);
    if (readOnly) {
        // Adding keyboard selection lets the caret keys still move and select in a read-only
        // sheet.
        view_.setTextInteractionFlags(view_.textInteractionFlags() | Qt::TextSelectableByKeyboard);
    }
}

void SheetPanel::followProtection() {
    setReadOnly(protected_);
}

// A read-only sheet cannot take the key anyway, so it is not used up here.
bool SheetPanel::handBack(char key) {
    if (view_.isReadOnly()) {
        return false;
    }
    if (isCalculatorCharacter(key)) {
        setReadOnly(true);
        window_.setFocus();
        return true;
    }
    return false;
}

void SheetPanel::toggleProtection(Dialogs& dialogs, QAction& item) {
    // The choice comes from the view's current state, not from protected_. Unprotecting asks
    // first, and nothing changes unless the answer is Ok; protecting needs no confirmation.
    if (view_.isReadOnly()) {
        if (dialogs.showBox(BoxKind::Warning, protectionWarning) == BoxAnswer::Ok) {
            item.setChecked(!item.isChecked());
            setReadOnly(false);
            protected_ = false;
        }
        return;
    }
    item.setChecked(true);
    setReadOnly(true);
    protected_ = true;
}

void SheetPanel::erase() {
    view_.clearToHeading();
}

void SheetPanel::putBack() {
    view_.restoreErasedLines();
}

} // namespace zyg
