// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the keypad and of the keyboard, and the calculator core's
// events: the display, the sheet, the boxes and the "C" key mirror what the
// core tells.
#include "ui/common/dialogs.h"
#include "ui/main/correction_commands.h"
#include "ui/main/keypad.h"
#include "ui/main/main_window.h"
#include "ui/main/sheet_panel.h"
#include "ui/main/status_hints.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace zyg {

namespace {

bool isDigitOrComma(Key key) {
    return (key >= Key::Digit0 && key <= Key::Digit9) || key == Key::Comma;
}

BoxKind boxKindOf(NoticeKind kind) {
    switch (kind) {
    case NoticeKind::Message:
        return BoxKind::Message;
    case NoticeKind::Information:
    case NoticeKind::EntryRefusal:
        return BoxKind::Information;
    case NoticeKind::GeneralError:
        break;
    }
    return BoxKind::General;
}

} // namespace

// The digit and comma keys let earlier events (a click, a key, a repaint)
// run to their end before the digit is entered.
void MainWindow::keyClicked(const KeypadKey& key) {
    if (isDigitOrComma(key.key)) {
        QApplication::processEvents();
    }
    calculator_.pressKey(key.key);
}

void MainWindow::showKeyHint(const KeypadKey& key) {
    if (key.hint == KeyHint::Memory) {
        hints_->showCoreText(calculator_.statusTextOf(key.key));
    } else {
        hints_->showKeyHint(key.hint);
    }
}

void MainWindow::keyDown(int key) {
    switch (key) {
    case Qt::Key_Delete:
        calculator_.pressEditKey(EditKey::Delete);
        break;
    case Qt::Key_Insert:
        calculator_.pressEditKey(EditKey::Insert);
        break;
    case Qt::Key_End:
        calculator_.pressEditKey(EditKey::End);
        break;
    default:
        break;
    }
}

void MainWindow::keyPress(char key) {
    sheetPanel_->followProtection();
    calculator_.typeCharacter(key);
}

void MainWindow::displayChanged(const std::string& text) {
    controls_.display->setText(QString::fromStdString(text));
}

void MainWindow::sheetLineAppended(const std::string& line) {
    controls_.sheet->appendLine(QString::fromStdString(line));
}

void MainWindow::spanLinesReplaced(const std::vector<std::string>& lines) {
    correctionCommands_->replaceSpanLines(lines);
}

// With the option "Habitudes d'aujourd'hui" a refused key does not stop the
// typing with a box: a beep, and the reason in the status bar for a while.
void MainWindow::noticeShown(NoticeKind kind, const std::string& text) {
    if (kind == NoticeKind::EntryRefusal && todaysHabits()) {
        hints_->showForAWhile(text);
        QApplication::beep();
        return;
    }
    dialogs_.showBox(boxKindOf(kind), QString::fromStdString(text));
}

void MainWindow::clearKeyEnabledChanged(bool enabled) {
    keypad_->button(Key::ClearEntry)->setEnabled(enabled);
}

} // namespace zyg
