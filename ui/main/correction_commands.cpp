// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/correction_commands.h"

#include "engine/calculator.h"
#include "ui/common/dialogs.h"
#include "ui/sheet/sheet_view.h"

#include <QStringList>

namespace zyg {

namespace {

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

void CorrectionCommands::takeNumber() {
    // Sends the text of the sheet's first selected line to the calculator, whatever that line
    // holds.
    calculator_.takeNumberFromLine(utf8(sheet_.line(sheet_.firstSelectedLine())));
}

void CorrectionCommands::correctNumber() {
    const int spanStart = sheet_.spanStart();
    const int line = sheet_.firstSelectedLine();
    // A line above the span is outside the lines the calculator counts, so only its text is
    // passed, for the refusal.
    if (line < spanStart) {
        calculator_.refuseLineBeforeSpan(utf8(sheet_.line(line)));
        return;
    }
    const auto lineInSpan = static_cast<std::size_t>(line - spanStart);
    const std::optional<std::string> number = calculator_.numberToCorrect(lineInSpan);
    // With no number to correct, no dialog opens.
    if (!number) {
        return;
    }
    // A text the calculator refuses opens the dialog again on it, with the
    // reason inside, until a number is confirmed or the dialog cancelled.
    QString shown = QString::fromStdString(*number);
    QString refusal;
    // The first dialog shows the number with no refusal. A cancel returns nothing and ends the
    // loop without a correction.
    while (const std::optional<QString> text = dialogs_.askNumber(shown, refusal)) {
        const std::optional<std::string> refused = Calculator::correctionRefusal(utf8(*text));
        if (!refused) {
            calculator_.correctEntry(lineInSpan, utf8(*text));
            return;
        }
        // The refused text is kept, so the dialog reopens on what was typed rather than on the
        // original number.
        shown = *text;
        refusal = QString::fromStdString(*refused);
    }
}

void CorrectionCommands::replaceSpanLines(const std::vector<std::string>& lines) {
    QStringList replacing;
    replacing.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) {
        replacing.append(QString::fromStdString(line));
    }
    // Every sheet line from the span's start on is replaced by the given lines.
    sheet_.replaceLinesFrom(sheet_.spanStart(), replacing);
}

} // namespace zyg
