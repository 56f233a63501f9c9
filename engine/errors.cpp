// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/errors.h"

#include "engine/texts.h"

namespace zyg {

namespace {
// Built by appending: GCC 12 reports a false -Wrestrict on "'" + text + "...".
std::string conversionMessage(const std::string& text) {
    std::string message = "'";
    // For the text "1,2x" the message reads "'1,2x' n'est pas une valeur en virgule flottante
    // correcte".
    message.append(text).append("' n'est pas une valeur en virgule flottante correcte");
    return message;
}
} // namespace

NotANumber::NotANumber(const std::string& text) : CalcError(conversionMessage(text)) {}

FloatOverflow::FloatOverflow() : CalcError("Débordement en virgule flottante") {}

FloatDivisionByZero::FloatDivisionByZero() : CalcError("Division par zéro en virgule flottante") {}

FloatInvalidOperation::FloatInvalidOperation()
    : CalcError(std::string(texts::floatInvalidOperation)) {}

// The fault is kept beside the text so that a caller can tell the faults apart without comparing
// messages.
FileError::FileError(FileFault fault) : CalcError(textFor(fault)), fault_(fault) {}

std::string FileError::textFor(FileFault fault) {
    switch (fault) {
    case FileFault::NotFound:
        return "Fichier introuvable";
    case FileFault::BadName:
        return "Nom de fichier incorrect";
    case FileFault::TooManyOpen:
        return "Trop de fichiers ouverts";
    case FileFault::AccessDenied:
        return "Accès au fichier refusé";
    case FileFault::ReadBeyondEnd:
        return "Lecture au-delà de la fin de fichier";
    case FileFault::DiskFull:
        // DiskFull leaves the switch and takes the return after it, as does any value outside the
        // enum.
        break;
    }
    return "Disque plein";
}

} // namespace zyg
