// The function keys (Euro, Franc, square root, square, pi), the store key STO
// and the memory keys F, D and M.
#include "form1.h"
#include "number_text.h"

namespace {

// Tags of the memory keys and of STO.
constexpr int memoryKeyF = 6;
constexpr int memoryKeyD = 7;
constexpr int memoryKeyM = 8;
constexpr int storeKey = 9;

// Past every entry limit: a character typed next is refused.
constexpr int cursorAfterStore = 25;
constexpr int cursorAfterRecall = 23;
constexpr int cursorAfterFunction = 25;

// At least one and at most nine decimals, for the memory hints.
constexpr const char* memoryMask = "#0.0########";

double* memoryOf(zyg::calculette& calc, int tag) {
    switch (tag) {
    case memoryKeyF:
        return &calc.memoryF;
    case memoryKeyD:
        return &calc.memoryD;
    case memoryKeyM:
        return &calc.memoryM;
    default:
        return nullptr;
    }
}

QChar memoryLetter(int tag) {
    return tag == memoryKeyF ? u'F' : tag == memoryKeyD ? u'D' : u'M';
}

} // namespace

// The function's line is written before the display is refreshed and before
// entry moves on to operand 2, so that it carries the operand that received
// the result.
void TForm1::fonction(QObject* sender) {
    const int code = tagOf(sender);
    calc->applyFunction(code);
    if (calc->opState != 'F') {
        writeSheet(' ', code);
    }
    refreshDisplay();
    if (calc->getPosition(1) == 1 && calc->opState != 'F') {
        calc->switchOperand(1);
    }
    if (calc->opState == 'F') {
        calc->opState = ' ';
        resetAfterError();
        return;
    }
    // Every function key ends entry, as pi does: the cursor would otherwise
    // stay where typing left it, and a digit typed next would overwrite a
    // character inside the result or the cleared operand 2.
    calc->cursor = cursorAfterFunction;
    calc->commaEntered = true;
}

void TForm1::sto(QObject*) {
    calc->storeArmed = !calc->storeArmed;
}

// With STO armed the current number is stored (never 0); with operand 2
// active the memory is then recalled into it, and with operand 1 active a
// recall happens only on a zero number without STO.
void TForm1::stokage(QObject* sender) {
    double* memory = memoryOf(*calc, tagOf(sender));
    if (memory == nullptr) {
        return;
    }
    const int active = calc->getPosition(1);
    double value = calc->operandValue(active);
    if (value == 0.0 && active == 2) {
        value = calc->operandValue(1);
    }
    if (calc->storeArmed && value != 0.0) {
        *memory = value;
        calc->setPosition(2, cursorAfterStore);
    }
    const bool recall = active == 2 || (calc->operandValue(1) == 0.0 && !calc->storeArmed);
    if (recall) {
        calc->setOperandValue(active, *memory);
        calc->setPosition(2, cursorAfterRecall);
        refreshDisplay();
        memoryRecalled = true;
    }
    calc->storeArmed = false;
}

void TForm1::information(QObject* sender) {
    const int tag = tagOf(sender);
    if (tag == storeKey) {
        setStatusText(calc->storeArmed ? QStringLiteral("ACTIF") : QStringLiteral("INACTIF"));
        return;
    }
    if (const double* memory = memoryOf(*calc, tag)) {
        const std::string value = zyg::FormatFloat(memoryMask, *memory);
        setStatusText(QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size())) +
                      QStringLiteral(" stocké dans ") + memoryLetter(tag));
    }
}
