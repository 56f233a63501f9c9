/*
 * Turns one calculator step into sheet lines and appends them through SheetView::appendLine, which
 * may drop lines past the sheet's bounds. write reads the engine's tape values and chain flag,
 * formats them with the engine's display mask, and writes back the flag and tapeValue1. The fixed
 * blocks (zero result, reset, error) are built from shared constants and written with appendBlock.
 */
#include "sheet_writer.h"

#include "calculette.h"
#include "number_text.h"
#include "sheet_view.h"

namespace zyg {

// 36 dashes and a blank: 37 characters.
const QString SheetWriter::separatorLine = QString(36, u'-') + u' ';
const QString SheetWriter::resultPrefix = QStringLiteral("EGAL   = ");
const QString SheetWriter::zeroResultLine = resultPrefix + QStringLiteral("ZERO");
const QString SheetWriter::bannerRule = QString(52, u'-');
// 19 + 13 + 20 = 52 characters, the width of bannerRule, so the text sits centred between the two
// rules.
const QString SheetWriter::resetBanner =
    QString(19, u' ') + QStringLiteral("REMISE A ZERO") + QString(20, u' ');
// 11 + 34 + 7 = 52 characters, as wide as bannerRule.
const QString SheetWriter::errorBanner =
    QString(11, u' ') + QStringLiteral("REMISE A ZERO CAUSE PAR UNE ERREUR") + QString(7, u' ');

namespace {

constexpr int formattedWidth = 25;

// Five lines: blank, rule, banner, rule, blank.
QStringList bannerBlock(const QString& banner) {
    return {QString(), SheetWriter::bannerRule, banner, SheetWriter::bannerRule, QString()};
}

} // namespace

QStringList SheetWriter::zeroResultBlock() {
    return {separatorLine, zeroResultLine};
}

QStringList SheetWriter::resetBlock() {
    return bannerBlock(resetBanner);
}

QStringList SheetWriter::errorBlock() {
    return bannerBlock(errorBanner);
}

// Codes other than 1 to 4 give an empty prefix, and write then appends no function line.
QString SheetWriter::functionPrefix(int functionCode) {
    switch (functionCode) {
    case 1:
        return QStringLiteral("Conversion en Euro... ");
    case 2:
        return QStringLiteral("Conversion en Franc... ");
    case 3:
        return QStringLiteral("racine... ");
    case 4:
        return QStringLiteral("carré... ");
    default:
        return {};
    }
}

// FormatFloat's bytes are read as Latin-1, one character each, and cut to the first 25: a
// 30-character text loses its last 5.
QString SheetWriter::formatValue(const calculette& calc, double x) {
    const std::string text = zyg::FormatFloat(calc.getMask(), x);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
        .left(formattedWidth);
}

// Both operands are formatted before any tape value changes, so the update of tapeValue1 for
// opChar ' ' reaches only the function line.
void SheetWriter::write(calculette& calc, SheetView& view, char opChar, int functionCode) {
    const QString first = formatValue(calc, calc.tapeValue1);
    const QString second = formatValue(calc, calc.tapeValue2);

    // A zero first operand writes no line, but the chain flag is still cleared, so the line is not
    // written later in the chain.
    if (calc.chainStart) {
        if (calc.tapeValue1 != 0.0) {
            view.appendLine(u' ' + first);
        }
        calc.chainStart = false;
    }

    // A zero second operand writes no operator line.
    if (opChar != ' ' && opChar != '=' && calc.tapeValue2 != 0.0) {
        view.appendLine(QChar::fromLatin1(opChar) + u' ' + second);
    }

    if (opChar == '=') {
        const double result = calc.operandValue(1);
        view.appendLine(separatorLine);
        view.appendLine(resultPrefix + formatValue(calc, result));
    }

    // tapeValue1 is replaced before its function line is formatted, so that line shows the new
    // value.
    if (opChar == ' ') {
        calc.tapeValue1 = calc.operandValue(calc.getPosition(1));
        const QString prefix = functionPrefix(functionCode);
        if (!prefix.isEmpty()) {
            view.appendLine(prefix + formatValue(calc, calc.tapeValue1));
        }
    }
}

void SheetWriter::appendBlock(SheetView& view, const QStringList& block) {
    for (const QString& line : block) {
        view.appendLine(line);
    }
}

} // namespace zyg
