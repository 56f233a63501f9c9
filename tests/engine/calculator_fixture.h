// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator tests share: an observer that keeps what the window would
// show, key sequences written as text and played on a calculator, the sheet
// lines they write, and the boxes' texts.
#pragma once

#include "engine/calculator.h"
#include "tests/engine/named_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zyg::calculator_test {

using zyg::Calculator;
using zyg::CalculatorEvents;
using zyg::EditKey;
using zyg::Key;
using zyg::NoticeKind;
using zyg::StateRecord;

const std::string endOfNumber = "information: FIN DE PRISE EN COMPTE\rDU NOMBRE";
const std::string exponentRefused =
    "information: Vous devez reduire \rle nombre de chiffres\rpour prendre en compte 'E'";
const std::string unsavedResult = "information: Impossible de sauvegarder resultat non affiché...";

// What the window would show.
class Observer : public CalculatorEvents {
public:
    std::string display; // empty until the first refresh
    std::vector<std::string> sheet;
    std::vector<std::string> boxes; // "message: TEXT" or "information: TEXT"
    bool clearKeyEnabled = true;

    void displayChanged(const std::string& text) override { display = text; }
    void sheetLineAppended(const std::string& line) override { sheet.push_back(line); }
    void noticeShown(NoticeKind kind, const std::string& text) override {
        boxes.push_back((kind == NoticeKind::Message ? "message: " : "information: ") + text);
    }
    void clearKeyEnabledChanged(bool enabled) override {
        EXPECT_NE(enabled, clearKeyEnabled) << "an event without a change";
        clearKeyEnabled = enabled;
    }
};

using zyg::test::namedKeys;

const std::map<std::string, EditKey, std::less<>> editKeys = {
    {"Del", EditKey::Delete}, {"Ins", EditKey::Insert}, {"End", EditKey::End}};

inline bool isEntry(std::string_view token) {
    return token.find_first_not_of("0123456789,E") == std::string_view::npos;
}

inline Key entryKey(char ch) {
    switch (ch) {
    case ',':
        return Key::Comma;
    case 'E':
        return Key::Exponent;
    default:
        return static_cast<Key>(static_cast<int>(Key::Digit0) + ch - '0');
    }
}

// Plays a sequence of blank-separated tokens:
//   12,5 1E99   the digit, comma and "E" buttons, one a character
//   + - * / =   the operator and equals buttons
//   +/- E C zero Euro Franc rc x2 pi STO F D M   the other buttons
//   k12.5 k+    characters typed on the keyboard
//   Del Ins End the editing keys
//   dec0..dec4  the decimals menu; boxes: the information boxes option
//   habits      today's habits, set when clear and cleared when set
//   tva+ tva-   "Ajouter la TVA", "Retirer la TVA"; rate:5,5 the VAT rate
//   paste:12,5  a paste of the text
//   line:_12    the number taken back from the sheet line, "_" for a blank
//   save        a save whose files are written when a record is given
inline void play(Calculator& calc, std::string_view keys) {
    std::istringstream tokens{std::string(keys)};
    for (std::string token; tokens >> token;) {
        if (const auto named = namedKeys.find(token); named != namedKeys.end()) {
            calc.pressKey(named->second);
        } else if (const auto edit = editKeys.find(token); edit != editKeys.end()) {
            calc.pressEditKey(edit->second);
        } else if (isEntry(token)) {
            for (char ch : token) {
                calc.pressKey(entryKey(ch));
            }
        } else if (token[0] == 'k') {
            for (char ch : token.substr(1)) {
                calc.typeCharacter(ch);
            }
        } else if (token.starts_with("dec")) {
            calc.chooseDecimals(token[3] - '0');
        } else if (token == "boxes") {
            calc.toggleInformationBoxes();
        } else if (token == "habits") {
            calc.setTodaysHabits(!calc.todaysHabits());
        } else if (token == "tva+" || token == "tva-") {
            calc.applyVat(token.back() == '+' ? zyg::VatWay::Add : zyg::VatWay::Remove);
        } else if (token.starts_with("rate:")) {
            const std::optional<zyg::VatRate> rate = zyg::VatRate::read(token.substr(5));
            ASSERT_TRUE(rate.has_value()) << token;
            calc.setVatRate(*rate);
        } else if (token.starts_with("paste:")) {
            calc.pasteNumber(token.substr(6));
        } else if (token.starts_with("line:")) {
            std::string line = token.substr(5);
            std::replace(line.begin(), line.end(), '_', ' ');
            calc.takeNumberFromLine(line);
        } else if (token == "save") {
            if (calc.recordToSave()) {
                calc.saved();
            }
        } else {
            ADD_FAILURE() << "unknown key " << token;
        }
    }
}

const std::string separator = std::string(36, '-') + ' ';
const std::string resultPrefix = "EGAL   = ";
const std::string rule(52, '-');
const std::vector<std::string> resetBlock = {
    "", rule, "                   REMISE A ZERO                    ", rule, ""};
const std::vector<std::string> errorBlock = {
    "", rule, "           REMISE A ZERO CAUSE PAR UNE ERREUR       ", rule, ""};

// Sheet lines in a short form, "|" between them:
//   F x   the first-operand line of x    R x    the result block of x
//   Z     the zero-result block          RESET, ERROR   the blocks of the reset and an error
//   and any other line as it is written ("+ 3", "racine... 3").
inline std::vector<std::string> sheetLines(std::string_view form) {
    std::vector<std::string> lines;
    const auto append = [&](const std::vector<std::string>& block) {
        lines.insert(lines.end(), block.begin(), block.end());
    };
    while (!form.empty()) {
        const std::size_t bar = form.find('|');
        const std::string_view item = form.substr(0, bar);
        form = bar == std::string_view::npos ? std::string_view() : form.substr(bar + 1);
        if (item == "Z") {
            append({separator, resultPrefix + "ZERO"});
        } else if (item == "RESET") {
            append(resetBlock);
        } else if (item == "ERROR") {
            append(errorBlock);
        } else if (item.starts_with("F ")) {
            lines.emplace_back(1, ' ');
            lines.back() += item.substr(2);
        } else if (item.starts_with("R ")) {
            append({separator, resultPrefix + std::string(item.substr(2))});
        } else if (item.starts_with("V ")) {
            std::istringstream words{std::string(item.substr(2))};
            std::string rate, withoutTax, tax, withTax;
            words >> rate >> withoutTax >> tax >> withTax;
            append({"HT     " + withoutTax, "TVA " + rate + " %   " + tax, "TTC    " + withTax});
        } else {
            lines.emplace_back(item);
        }
    }
    return lines;
}

// An operand text as entry leaves it: the characters typed, blanks up to 25.
inline std::string padded(std::string_view start) {
    return std::string(start) + std::string(zyg::OperandText::capacity - start.size(), ' ');
}

class Session : public ::testing::Test {
protected:
    Observer observer;
    Calculator calc{observer};
};

const std::string operatorOverflow = "message: DEPACEMENT DE CAPACITE!!";
const std::string functionOverflow = "message: DEPASSEMENT DE CAPACITE!!";
const std::string invalidOperation = "message: OPERATION NON VALIDE!!";

} // namespace zyg::calculator_test
