#include "errors.h"

namespace zyg {

namespace {
// Built by appending: GCC 12 reports a false -Wrestrict on "'" + text + "...".
std::string conversionMessage(const std::string& text) {
    std::string message = "'";
    message.append(text).append("' n'est pas une valeur en virgule flottante correcte");
    return message;
}
} // namespace

EConvertError::EConvertError(const std::string& text) : CalcError(conversionMessage(text)) {}

EOverflow::EOverflow() : CalcError("Débordement en virgule flottante") {}

EZeroDivide::EZeroDivide() : CalcError("Division par zéro en virgule flottante") {}

EInvalidOp::EInvalidOp() : CalcError("Opération en virgule flottante incorrecte") {}

EInOutError::EInOutError(int errorCode) : CalcError(textFor(errorCode)), code_(errorCode) {}

std::string EInOutError::textFor(int errorCode) {
    switch (errorCode) {
    case 2:
        return "Fichier introuvable";
    case 3:
        return "Nom de fichier incorrect";
    case 4:
        return "Trop de fichiers ouverts";
    case 5:
        return "Accès au fichier refusé";
    case 100:
        return "Lecture au-delà de la fin de fichier";
    case 101:
        return "Disque plein";
    default:
        return "Erreur E/S " + std::to_string(errorCode);
    }
}

} // namespace zyg
