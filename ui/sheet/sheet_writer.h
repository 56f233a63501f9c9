// The lines the calculator writes on its sheet: the lines of one calculation
// step (first operand, operator, result, function) and the fixed blocks of the
// keys that end a chain.
#pragma once

#include <QString>
#include <QStringList>

class SheetView;

namespace zyg {

class calculette;

class SheetWriter {
public:
    // "------------------------------------ ": 36 dashes and a blank.
    static const QString separatorLine;
    // "EGAL   = ", followed by the result, or by "ZERO".
    static const QString resultPrefix;
    static const QString zeroResultLine;
    // 52 dashes, framing the reset and error banners.
    static const QString bannerRule;
    static const QString resetBanner;
    static const QString errorBanner;

    // Separator and "EGAL   = ZERO": a computation left zero and ended the chain.
    static QStringList zeroResultBlock();
    // The five lines of the reset key.
    static QStringList resetBlock();
    // The five lines written after an engine error.
    static QStringList errorBlock();

    // The prefix of the line a function step writes; empty when it writes none
    // (pi, or no function).
    static QString functionPrefix(int functionCode);

    // x under the engine's current display mask, cut to 25 characters.
    static QString formatValue(const calculette& calc, double x);

    // Appends the lines of one calculation step (zero to three lines) and
    // updates the engine's chain flag and tape value.
    //   opChar ' ' : the function line of functionCode (0: none) for the active operand;
    //   opChar '=' : the result block for operand 1;
    //   otherwise  : the operator line for tapeValue2.
    // The first-operand line of tapeValue1 comes first at the start of a chain.
    static void write(calculette& calc, SheetView& view, char opChar, int functionCode);

    static void appendBlock(SheetView& view, const QStringList& block);
};

} // namespace zyg
