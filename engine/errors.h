// Error kinds raised by the number conversions and the arithmetic.
// Their texts are the French messages the user sees in the general error box.
#pragma once

#include <stdexcept>
#include <string>

namespace zyg {

// Base of every error the calculator raises on purpose; what() is UTF-8.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number: "'%s' n'est pas une valeur en virgule flottante correcte".
class EConvertError : public CalcError {
public:
    explicit EConvertError(const std::string& text);
};

// "Débordement en virgule flottante": a result or a stored value beyond the double range.
class EOverflow : public CalcError {
public:
    EOverflow();
};

// "Division par zéro en virgule flottante": a non-zero value divided by zero.
class EZeroDivide : public CalcError {
public:
    EZeroDivide();
};

// "Opération en virgule flottante incorrecte": 0/0, square root of a negative number.
class EInvalidOp : public CalcError {
public:
    EInvalidOp();
};

// An input/output error of a record file, with its error number:
// 2 "Fichier introuvable", 3 "Nom de fichier incorrect", 4 "Trop de fichiers ouverts",
// 5 "Accès au fichier refusé", 100 "Lecture au-delà de la fin de fichier",
// 101 "Disque plein", any other "Erreur E/S %d".
class EInOutError : public CalcError {
public:
    explicit EInOutError(int errorCode);
    int errorCode() const { return code_; }
    static std::string textFor(int errorCode);

private:
    int code_;
};

} // namespace zyg
