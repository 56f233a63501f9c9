// The keys of the keypad and the calculator core's events: the display, the
// sheet, the boxes and the "C" key mirror what the core tells.
#include "form1.h"
#include "sheet_view.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

bool isDigitOrComma(zyg::Key key) {
    return (key >= zyg::Key::Digit0 && key <= zyg::Key::Digit9) || key == zyg::Key::Comma;
}

} // namespace

// The digit and comma keys let earlier events (a click, a key, a repaint)
// run to their end before the digit is entered.
void TForm1::keyClicked(const zyg::KeypadKey& key) {
    if (isDigitOrComma(key.key)) {
        QCoreApplication::processEvents();
    }
    calc->pressKey(key.key);
}

QPushButton* TForm1::keyButton(zyg::Key key) const {
    for (const zyg::KeypadKey& row : zyg::keypad) {
        if (row.key == key) {
            return this->*row.button;
        }
    }
    return nullptr;
}

void TForm1::displayChanged(const std::string& text) {
    display->setText(QString::fromStdString(text));
}

void TForm1::sheetLineAppended(const std::string& line) {
    sheet->appendLine(QString::fromStdString(line));
}

void TForm1::noticeShown(zyg::NoticeKind kind, const std::string& text) {
    const zyg::BoxKind box =
        kind == zyg::NoticeKind::Message ? zyg::BoxKind::Message : zyg::BoxKind::Information;
    dialogs_.showBox(box, QString::fromStdString(text));
}

void TForm1::clearKeyEnabledChanged(bool enabled) {
    clearKey->setEnabled(enabled);
}

void TForm1::clearSheet() {
    sheet->clearToHeading();
}
