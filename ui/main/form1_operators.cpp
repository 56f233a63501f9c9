// The operator and equals keys: apply the pending operation when there is
// something to apply it to, write the step on the sheet, then make the key's
// own operator the pending one.
#include "form1.h"
#include "sheet_writer.h"

#include <QPushButton>

void TForm1::Button17Click(QObject* sender) {
    runOperatorSequence(captionCharOf(sender), tagOf(sender), OperatorSource::Button);
}

void TForm1::runOperatorSequence(char op, int functionCode, OperatorSource source) {
    calc->storeArmed = false;
    if (source == OperatorSource::Button) {
        calc->functionResultShown = false;
        if (!Button14->isEnabled()) {
            Button14->setEnabled(true); // disabled by a save
        }
    }
    calc->setPosition(2, 1);

    const bool secondOperandTyped = calc->getPosition(1) == 2 && calc->operandValue(2) != 0.0;
    if (secondOperandTyped || (calc->getOperator() == '=' && !calc->chainStart)) {
        applyPendingOperation(source == OperatorSource::Button ? functionCode : 0);
    }

    refreshDisplay();
    if (calc->opState == 'F') {
        resetAfterError();
        calc->opState = ' ';
        return; // after an error no operator is pending
    }

    calc->setOperator(op);
    if (calc->getOperator() == '=' && !calc->chainStart) {
        writeSheet('=', 0);
    }
    if (calc->getPosition(1) == 1 && calc->operandValue(1) != 0.0) {
        calc->switchOperand(1);
    }
    restartZeroOperand();
}

// Computes the pending operation into operand 1 and writes the first-operand
// and operator lines; a zero result ends the chain with its block.
void TForm1::applyPendingOperation(int functionCode) {
    if (calc->chainStart) {
        calc->tapeValue1 = calc->operandValue(1);
    }
    calc->tapeValue2 = calc->operandValue(2);
    calc->opState = calc->getOperator();
    calc->compute();

    if (calc->operandValue(1) != 0.0) {
        writeSheet(' ', functionCode);
    }
    if (!calc->chainStart) {
        calc->tapeValue1 = calc->operandValue(1);
    }
    if (calc->opState != '=' && calc->opState != 'F') {
        writeSheet(calc->opState, 0);
    }
    if (calc->opState == 'F') {
        return;
    }
    if (calc->operandValue(1) == 0.0 && !calc->chainStart) {
        calc->reset(1);
        appendSheetLines(zyg::SheetWriter::zeroResultBlock());
    }
    calc->setPosition(1, 1);
    calc->setPosition(2, 1);
}

// An operand whose value is zero but whose text is not the cleared text (0,0
// typed, or 0 written as a value) would keep its characters, and the next
// number typed would only overwrite its first positions. It starts again
// from the cleared text, sign kept, with the whole entry room.
void TForm1::restartZeroOperand() {
    const int active = calc->getPosition(1);
    if (calc->operandValue(active) != 0.0) {
        return;
    }
    zyg::OperandText& text = calc->operand(active);
    const char sign = text.at(1);
    text = zyg::OperandText::cleared();
    text.put(1, sign);
    calc->cursorLimit = 22;
}
