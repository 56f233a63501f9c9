// SPDX-License-Identifier: GPL-3.0-or-later
// Error kinds raised by the number conversions, the arithmetic and the files.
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
class NotANumber : public CalcError {
public:
    explicit NotANumber(const std::string& text);
};

// "Débordement en virgule flottante": a result or a stored value beyond the double range.
class FloatOverflow : public CalcError {
public:
    FloatOverflow();
};

// "Division par zéro en virgule flottante": a non-zero value divided by zero.
class FloatDivisionByZero : public CalcError {
public:
    FloatDivisionByZero();
};

// "Opération en virgule flottante incorrecte": 0/0, square root of a negative number.
class FloatInvalidOperation : public CalcError {
public:
    FloatInvalidOperation();
};

// Why a file could not be read or written.
enum class FileFault {
    NotFound,      // "Fichier introuvable"
    BadName,       // "Nom de fichier incorrect": a folder on the way is missing
    TooManyOpen,   // "Trop de fichiers ouverts"
    AccessDenied,  // "Accès au fichier refusé"
    ReadBeyondEnd, // "Lecture au-delà de la fin de fichier"
    DiskFull,      // "Disque plein"
};

// An input/output error of a state or table file; what() is the text above.
class FileError : public CalcError {
public:
    explicit FileError(FileFault fault);
    FileFault fault() const { return fault_; }
    static std::string textFor(FileFault fault);

private:
    FileFault fault_;
};

} // namespace zyg
