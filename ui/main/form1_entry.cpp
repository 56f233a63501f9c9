// The keys that build the number on the display: digits and comma, sign,
// exponent, correction and reset; and the reset after an engine error.
#include "form1.h"
#include "sheet_view.h"
#include "sheet_writer.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

const QString exponentRefused =
    QStringLiteral("Vous devez reduire \rle nombre de chiffres\rpour prendre en compte 'E'");

} // namespace

void TForm1::refreshDisplay() {
    if (const std::optional<std::string> text = calc->displayText()) {
        edit1->setText(QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size())));
    }
}

void TForm1::ajouter(QObject* sender) {
    QCoreApplication::processEvents();
    if (!calc->functionResultShown) {
        calc->storeArmed = false;
        memoryRecalled = false;
        calc->moveCursor(1);
        calc->putChar(captionCharOf(sender));
        refreshDisplay();
    }
    if (calc->opState == 'F') {
        resetAfterError();
        calc->opState = ' ';
        refreshDisplay();
    }
}

void TForm1::signe(QObject*) {
    calc->toggleSign();
    refreshDisplay();
}

void TForm1::exposant(QObject*) {
    if (calc->getPosition(2) + 4 < digitLimit) {
        calc->startExponent();
        // Normalises the operand as a refresh would; the display itself
        // changes with the next exponent digit.
        (void)calc->displayText();
    } else if (calc->messagesOn) {
        dialogs().showBox(zyg::BoxKind::Information, exponentRefused);
    }
}

void TForm1::canceled(QObject*) {
    if (!memoryRecalled && !calc->functionResultShown) {
        calc->deleteLast();
        refreshDisplay();
    }
}

void TForm1::Button15Click(QObject*) {
    calc->functionResultShown = false;
    calc->reset(1);
    refreshDisplay();
    appendSheetLines(zyg::SheetWriter::resetBlock());
}

void TForm1::resetAfterError() {
    calc->reset(1);
    refreshDisplay();
    appendSheetLines(zyg::SheetWriter::errorBlock());
}
