// SPDX-License-Identifier: GPL-3.0-or-later
// A number pasted from the clipboard, entered as the keyboard enters it.
#include "engine/calculator.h"

#include "engine/texts.h"

namespace zyg {

std::string Calculator::numberRefusal(PasteRefusal refusal, const texts::RefusalWords& words) {
    std::string text;
    switch (refusal) {
    case PasteRefusal::Empty:
        return text.append(words.empty).append(words.nothing);
    case PasteRefusal::TooManyDigits:
        return text.append(texts::tooManyDigits).append(words.nothing);
    case PasteRefusal::NotANumber:
        break;
    }
    return text.append(words.notOne).append(words.nothing).append(texts::pasteExamples);
}

void Calculator::pasteNumber(std::string_view text) {
    const PasteReading reading = readPastedNumber(text);
    if (const auto* refusal = std::get_if<PasteRefusal>(&reading)) {
        notice(NoticeKind::Information, numberRefusal(*refusal, texts::pasteRefused));
        return;
    }
    Command command{CommandKind::Paste};
    if (journal_.on()) {
        command.text = journal_.keepText(text);
    }
    run(command, &std::get<PastedNumber>(reading));
}

void Calculator::enterPasted(const PastedNumber& number) {
    if (!typeCharacters(number.mantissa)) {
        return; // the sign key would act on whatever number is shown
    }
    if (number.negative) {
        signKey();
    }
    if (number.exponentDigits.empty()) {
        return;
    }
    const bool exponentBefore = entry_.exponentMode();
    exponentKey();
    // Refused ("E" on a number too long, or entry already in an exponent):
    // the exponent's digits would be taken as the number's.
    if (exponentBefore || !entry_.exponentMode()) {
        return;
    }
    if (number.exponentNegative) {
        signKey();
    }
    typeCharacters(number.exponentDigits);
}

// True when at least one character was taken. A character past the limit,
// or a digit refused otherwise, is refused with the end-of-number box; every
// later one would meet the same refusal, since a refusal leaves the entry as
// it was. A refused comma is no such sign: it is refused silently when the
// number already has one, and the digits after it are typed on.
bool Calculator::typeCharacters(std::string_view characters) {
    bool taken = false;
    for (const char ch : characters) {
        const Entry entry = enterCharacter(ch);
        taken = taken || entry == Entry::Taken;
        if (entry == Entry::PastLimit || (entry != Entry::Taken && ch != ',')) {
            break;
        }
    }
    return taken;
}

} // namespace zyg
