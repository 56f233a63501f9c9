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

// The general error box; the box ends it with a full stop.
inline constexpr std::string_view floatInvalidOperation =
    "Opération en virgule flottante incorrecte";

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

// "Reprendre le nombre" on a line that carries none.
inline constexpr std::string_view lineWithoutNumber =
    "Cette ligne de la feuille ne porte pas de nombre :\rrien n'a été repris.";
inline constexpr std::string_view lineNotWritten =
    "Cette ligne n'a pas été écrite par la calculatrice :\rrien n'a été repris.";

// "Corriger le nombre..." refused.
inline constexpr std::string_view lineBeforeSpan =
    "Cette ligne a été écrite avant le dernier chargement, effacement ou changement "
    "de la feuille :\rson nombre ne peut plus être corrigé.";
inline constexpr std::string_view noNumberToCorrect =
    "Cette ligne ne porte pas de nombre :\rrien n'a été corrigé.";
inline constexpr std::string_view computedNumber =
    "Le nombre de cette ligne est calculé (un résultat ou une fonction) :\rseuls les "
    "nombres entrés se corrigent.";
inline constexpr std::string_view notOneEntry =
    "Ce nombre n'a pas été entré d'un seul tenant depuis le dernier chargement, effacement "
    "ou changement de la feuille :\ril ne peut pas être corrigé.";
// A corrected number refused as a paste is.
inline constexpr std::string_view nothingCorrected = "rien n'a été corrigé.";
inline constexpr std::string_view emptyCorrection = "Le nombre corrigé est vide :\r";
inline constexpr std::string_view notOneCorrection = "Le texte donné n'est pas un nombre seul :\r";
// How a refused number is told, in the words of a paste or of a correction.
struct RefusalWords {
    std::string_view empty;   // the text holds nothing
    std::string_view notOne;  // the text is not one number
    std::string_view nothing; // what was not done
};
inline constexpr RefusalWords pasteRefused{emptyClipboard, notOneNumber, nothingPasted};
inline constexpr RefusalWords correctionRefused{emptyCorrection, notOneCorrection,
                                                nothingCorrected};
// Heads the one box that lists the boxes of a correction's new computation.
inline constexpr std::string_view correctionBoxes =
    "Le calcul refait avec le nombre corrigé a donné ces messages :";

// "Autre taux..." given a text that is no rate.
inline constexpr std::string_view vatRateRefused =
    "Le taux de TVA est un nombre de 0 à 100, avec deux décimales au plus (5,5 ou 5.5) :\r"
    "le taux n'a pas changé.";

// The status bar over STO and the memory keys.
inline constexpr std::string_view storeArmed = "ACTIF";
inline constexpr std::string_view storeDisarmed = "INACTIF";
// Follows the memory's value, then the key's letter.
inline constexpr std::string_view storedIn = " stocké dans ";

} // namespace zyg::texts
