// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator core tells the user: the texts of its boxes and of the
// status bar for STO and the memory keys. UTF-8, as every text inside the
// program; the sheet's lines are in sheet_lines.h.
#pragma once

#include <string_view>

namespace zyg::texts {

// The plain box captioned with the application title.
inline constexpr std::string_view tooLarge = "NOMBRE TROP GRAND";
inline constexpr std::string_view divisionByZero = "division par zero impossible!";
// Both spellings are the ones the user has always seen: the first after an
// operation, the second after a function.
inline constexpr std::string_view operationOverflow = "DEPACEMENT DE CAPACITE!!";
inline constexpr std::string_view functionOverflow = "DEPASSEMENT DE CAPACITE!!";
inline constexpr std::string_view invalidFunction = "OPERATION NON VALIDE!!";

// The "Information" box.
inline constexpr std::string_view endOfNumber = "FIN DE PRISE EN COMPTE\rDU NOMBRE";
inline constexpr std::string_view exponentRefused =
    "Vous devez reduire \rle nombre de chiffres\rpour prendre en compte 'E'";
inline constexpr std::string_view unsavedResult =
    "Impossible de sauvegarder resultat non affiché...";

// A paste that changes nothing.
inline constexpr std::string_view nothingPasted = "rien n'a été collé.";
inline constexpr std::string_view emptyClipboard = "Le presse-papiers est vide :\r";
inline constexpr std::string_view tooManyDigits =
    "Ce nombre a trop de chiffres pour la calculatrice :\r";
inline constexpr std::string_view notOneNumber =
    "Le presse-papiers ne contient pas un nombre seul :\r";
inline constexpr std::string_view pasteExamples =
    "\rExemples : 1234,56   1 234,56   -12,5   1,5E-3";

// The status bar over STO and the memory keys.
inline constexpr std::string_view storeArmed = "ACTIF";
inline constexpr std::string_view storeDisarmed = "INACTIF";
// Follows the memory's value, then the key's letter.
inline constexpr std::string_view storedIn = " stocké dans ";

} // namespace zyg::texts
