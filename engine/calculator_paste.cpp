// A number pasted from the clipboard, entered as the keyboard enters it.
#include "calculator.h"

namespace zyg {

namespace {

const std::string nothingPasted = "rien n'a \xE9t\xE9 coll\xE9.";

std::string refusalText(PasteRefusal refusal) {
    switch (refusal) {
    case PasteRefusal::Empty:
        return "Le presse-papiers est vide :\r" + nothingPasted;
    case PasteRefusal::TooManyDigits:
        return "Ce nombre a trop de chiffres pour la calculatrice :\r" + nothingPasted;
    case PasteRefusal::NotANumber:
        break;
    }
    return "Le presse-papiers ne contient pas un nombre seul :\r" + nothingPasted +
           "\rExemples : 1234,56   1 234,56   -12,5   1,5E-3";
}

} // namespace

void Calculator::pasteNumber(std::string_view text) {
    const PasteReading reading = readPastedNumber(text);
    if (const auto* refusal = std::get_if<PasteRefusal>(&reading)) {
        events_.noticeShown(NoticeKind::Information, refusalText(*refusal));
        return;
    }
    enterPasted(std::get<PastedNumber>(reading));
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
    const bool exponentBefore = engine_.exponentMode;
    exponentKey();
    // Refused ("E" on a number too long, or entry already in an exponent):
    // the exponent's digits would be taken as the number's.
    if (exponentBefore || !engine_.exponentMode) {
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
        const std::int32_t before = engine_.cursor;
        const bool pastLimit = before + 1 > engine_.cursorLimit;
        enterCharacter(ch);
        const bool refused = engine_.cursor == before;
        taken = taken || !refused;
        if (pastLimit || (refused && ch != ',')) {
            break;
        }
    }
    return taken;
}

} // namespace zyg
