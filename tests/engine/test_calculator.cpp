// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core driven by key sequences, as a person drives the window:
// what it tells its observer (display, sheet lines, boxes, the "C" key) and
// the state it is left in.
#include "calculator.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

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

const std::map<std::string, Key, std::less<>> namedKeys = {
    {"+", Key::Plus},     {"-", Key::Minus},   {"*", Key::Times},     {"/", Key::Divide},
    {"=", Key::Equals},   {"+/-", Key::Sign},  {"E", Key::Exponent},  {"C", Key::Correction},
    {"zero", Key::Reset}, {"Euro", Key::Euro}, {"Franc", Key::Franc}, {"rc", Key::SquareRoot},
    {"x2", Key::Square},  {"pi", Key::Pi},     {"STO", Key::Store},   {"F", Key::MemoryF},
    {"D", Key::MemoryD},  {"M", Key::MemoryM},
};

const std::map<std::string, EditKey, std::less<>> editKeys = {
    {"Del", EditKey::Delete}, {"Ins", EditKey::Insert}, {"End", EditKey::End}};

bool isEntry(std::string_view token) {
    return token.find_first_not_of("0123456789,E") == std::string_view::npos;
}

Key entryKey(char ch) {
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
//   save        a save whose files are written when a record is given
void play(Calculator& calc, std::string_view keys) {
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
std::vector<std::string> sheetLines(std::string_view form) {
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
        } else {
            lines.emplace_back(item);
        }
    }
    return lines;
}

// An operand text as entry leaves it: the characters typed, blanks up to 25.
std::string padded(std::string_view start) {
    return std::string(start) + std::string(zyg::OperandText::capacity - start.size(), ' ');
}

class Session : public ::testing::Test {
protected:
    Observer observer;
    Calculator calc{observer};
};

// ---------------------------------------------------------------------------
// Key sequences from a fresh start

struct SequenceCase {
    const char* name;
    const char* keys;
    const char* display;
    const char* sheet = "";
    // The pending operator and the active operand, as "+2"; empty: not looked at.
    const char* after = "";
    std::vector<std::string> boxes = {};
    bool clearKeyEnabled = true;
};

class Sequences : public Session, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(Sequences, ShowWriteAndLeave) {
    const SequenceCase& c = GetParam();
    play(calc, c.keys);
    EXPECT_EQ(observer.display, c.display);
    EXPECT_EQ(observer.sheet, sheetLines(c.sheet));
    EXPECT_EQ(observer.boxes, c.boxes);
    if (const std::string_view after = c.after; !after.empty()) {
        EXPECT_EQ(calc.state().pendingOperator, after[0]);
        EXPECT_EQ(calc.state().activeOperand, after[1] - '0');
    }
    EXPECT_EQ(observer.clearKeyEnabled, c.clearKeyEnabled);
    EXPECT_EQ(calc.clearKeyEnabled(), c.clearKeyEnabled);
    EXPECT_FALSE(calc.state().inError) << "every key ends the error state it met";
}

std::string nameOf(const ::testing::TestParamInfo<SequenceCase>& info) {
    return info.param.name;
}

const std::string operatorOverflow = "message: DEPACEMENT DE CAPACITE!!";
const std::string functionOverflow = "message: DEPASSEMENT DE CAPACITE!!";
const std::string invalidOperation = "message: OPERATION NON VALIDE!!";

// The operator and equals keys: chains, results, zero results and overflow.
const SequenceCase chains[] = {
    {"operator_armed", "2 +", "2", "", "+2"},
    {"add", "2 + 3 =", "5", "F 2|+ 3|R 5", "=2"},
    {"intermediate_result", "2 + 3 +", "5", "F 2|+ 3", "+2"},
    {"chain_of_three", "2 + 3 + 4 =", "9", "F 2|+ 3|+ 4|R 9"},
    {"times_then_divide", "2 * 3 / 4 =", "1,5", "F 2|* 3|/ 4|R 1,5"},
    {"equals_repeated", "2 + 3 = =", "5", "F 2|+ 3|R 5|R 5"},
    {"chain_goes_on_from_result", "2 + 3 = * 4 =", "20", "F 2|+ 3|R 5|* 4|R 20"},
    {"number_typed_after_result_is_dropped", "2 + 3 = 7 =", "5", "F 2|+ 3|R 5|R 5"},
    {"operator_then_equals_after_result", "2 + 3 = + =", "5", "F 2|+ 3|R 5|R 5"},
    {"second_operator_replaces_first", "2 + - 3 =", "-1", "F 2|- 3|R -1"},
    {"equals_before_any_computation", "2 + = = =", "2", "", "=2"},
    {"first_equals_only_arms", "7 = + 3 =", "10", "F 7|+ 3|R 10"},
    {"zero_result", "2 - 2 =", " 0", "F 2|- 2|Z", "=1"},
    {"zero_result_in_a_chain", "2 + 3 - 5 =", " 0", "F 2|+ 3|- 5|Z"},
    {"new_chain_after_zero_result", "2 - 2 + 5 * 3 =", "15", "F 2|- 2|Z|F 5|* 3|R 15"},
    // A zero operand starts again from the cleared text, its sign kept: the
    // number typed next is negative.
    {"zero_operand_keeps_its_sign_for_the_next_number", "7 + 0,0 +/- * 2 =", "-14",
     "F 7|* -2|R -14"},
    {"zero_first_operand", "0 + 3 =", "3", "", "=2"},
    {"zero_divisor_computes_nothing", "5 / 0 =", "5", "", "=2"},
    {"equals_alone", "=", " 0", "", "=1"},
    {"operator_ends_exponent_entry", "5 E 3 + 2 =", "5002", "F 5000|+ 2|R 5002"},
    {"reset_key_twice", "2 + 3 = zero zero", " 0", "F 2|+ 3|R 5|RESET|RESET", " 1"},
    {"overflow",
     "1E99 * 1E99 * 1E99 * 1E99 =",
     " 0",
     "F 1E99|* 1E99|* 1E99|ERROR",
     " 1",
     {operatorOverflow}},
    {"operator_after_overflow",
     "1E99 * 1E99 * 1E99 * 1E99 = +",
     " 0",
     "F 1E99|* 1E99|* 1E99|ERROR",
     "+1",
     {operatorOverflow}},
    {"overflow_without_boxes", "boxes 1E99 * 1E99 * 1E99 * 1E99 =", " 0",
     "F 1E99|* 1E99|* 1E99|ERROR"},
    // A result just below the largest double is written rounded up at 15
    // digits, beyond the double range: an overflow too, not a text that no
    // later step can read.
    {"result_written_beyond_the_range",
     "17976931348623157E99 * 1E99 * 99999999999999750E77 =",
     " 0",
     "F 1,79769313486232E115|* 1E99|ERROR",
     " 1",
     {operatorOverflow}},
};
INSTANTIATE_TEST_SUITE_P(Chains, Sequences, ::testing::ValuesIn(chains), nameOf);

// The function keys, and the entry keys over a function result. In exponent
// entry the sheet takes the display's exponent mask.
const SequenceCase functions[] = {
    {"root", "9 rc", "3", "racine... 3", " 2"},
    {"buttons_locked_over_result", "9 rc 5 , C", "3", "racine... 3"},
    {"sign_over_result", "9 rc +/-", "-3", "racine... 3"},
    {"euro", "100 Euro", "15,24", "Conversion en Euro... 15,24"},
    {"franc", "2 Franc", "13,12", "Conversion en Franc... 13,12"},
    {"square", "12 x2", "144", "carré... 144"},
    {"pi_writes_no_line", "pi", "3,14", "", " 2"},
    {"function_of_zero", "rc", " 0", "racine... 0", " 2"},
    {"function_while_operand2_is_zero", "5 + rc", "2,24", "racine... 2,24", "+2"},
    {"function_of_operand2", "7 + 123 rc =", "18,09", "racine... 11,09|+ 11,09|R 18,09"},
    {"operator_button_unlocks_digits", "9 rc + 4 =", "7", "racine... 3|+ 4|R 7"},
    {"root_of_negative", "4 +/- rc", " 0", "ERROR", " 1", {invalidOperation}},
    {"square_overflow", "1E99 x2 x2", " 0", "carré... 10E+197|ERROR", " 1", {functionOverflow}},
    {"error_keeps_buttons_locked",
     "9 rc +/- rc 5",
     " 0",
     "racine... 3|ERROR",
     " 1",
     {invalidOperation}},
    {"error_without_boxes", "boxes 4 +/- rc", " 0", "ERROR"},
    // "=" repeats the result of the root: zero, so the chain ends with the
    // zero-result block rather than a second result line.
    {"equals_twice_after_root_of_zero", "rc = =", " 0", "racine... 0|R 0|Z", "=1"},
};
INSTANTIATE_TEST_SUITE_P(Functions, Sequences, ::testing::ValuesIn(functions), nameOf);

// The keyboard, where it differs from the buttons, and the editing keys.
const SequenceCase keyboard[] = {
    {"point_is_the_comma", "k1.5", "1,5"},
    {"typed_chain", "k2+3=", "5", "F 2|+ 3|R 5"},
    {"typed_operator_keeps_buttons_locked", "9 rc k+ 4", "3", "racine... 3", "+2"},
    {"typed_digits_over_function_result", "9 rc k+ k4 k=", "7", "racine... 3|+ 4|R 7"},
    {"no_entry_inside_function_result",
     "7 + 123 rc k5 Del End",
     "11,09",
     "racine... 11,09",
     "+2",
     {endOfNumber, exponentRefused}},
    {"typed_operators_leave_clear_key_disabled",
     "2 + 3 = save k+ k4 k=",
     "9",
     "F 2|+ 3|R 5|+ 4|R 9",
     "=2",
     {},
     false},
    {"operator_button_enables_clear_key", "2 + 3 = save k* +", "5", "F 2|+ 3|R 5", "+2"},
    {"delete", "125 Del", "12"},
    {"insert_is_the_sign_key", "12 Ins", "-12"},
    {"end_is_the_exponent_key", "5 End 3", "50E+02"},
    {"typed_equals_twice_after_root_of_zero", "rc k= k=", " 0", "racine... 0|R 0|Z", "=1"},
};
INSTANTIATE_TEST_SUITE_P(Keyboard, Sequences, ::testing::ValuesIn(keyboard), nameOf);

// Entry refusals, the decimals option and saving.
const SequenceCase options[] = {
    {"exponent_after_18_characters",
     "123456789012345678 E",
     "123456789012345680",
     "",
     "",
     {exponentRefused}},
    {"exponent_after_17_characters", "12345678901234567 E 1", "12,35E+16"},
    {"recalled_number_refuses_digits", "12 + STO F 7", "12", "", "+2", {endOfNumber}},
    {"decimals_shown_at_next_refresh", "2 / 3 = dec4", "0,67", "F 2|/ 3|R 0,67"},
    {"decimals_on_the_sheet", "2 / 3 = dec4 =", "0,6667", "F 2|/ 3|R 0,67|R 0,6667"},
    {"saved_twice", "2 + 3 = save save", "5", "F 2|+ 3|R 5", "=2", {}, false},
    {"save_refused_without_result", "2 + save", "2", "", "+2", {unsavedResult}},
    {"save_refused_after_reset",
     "2 + 3 = zero save",
     " 0",
     "F 2|+ 3|R 5|RESET",
     " 1",
     {unsavedResult}},
    {"save_refusal_shown_without_boxes", "boxes save", "", "", " 1", {unsavedResult}},
    {"refusals_without_boxes", "boxes 12,345 + 123456789012345678 E", "123456789012345680", "",
     "+2"},
};
INSTANTIATE_TEST_SUITE_P(Options, Sequences, ::testing::ValuesIn(options), nameOf);

// ---------------------------------------------------------------------------
// Operand 2 before and after its first digit

TEST_F(Session, DisplayShowsOperand1WhileOperand2IsZero) {
    play(calc, "7 +");
    EXPECT_EQ(observer.display, "7");
    EXPECT_EQ(calc.state().activeOperand, zyg::secondOperand);

    // Each refresh resets the limit of operand 2 while its value is 0, so more
    // decimals than the option allows go in.
    play(calc, "0,0001");
    EXPECT_EQ(calc.state().operand2.text(), padded(" 0,0001"));
    EXPECT_EQ(observer.display, "0");
    EXPECT_EQ(calc.state().activeOperand, zyg::secondOperand);
    EXPECT_EQ(calc.state().cursorLimit, 22);
    play(calc, "5");
    EXPECT_EQ(calc.state().operand2.text(), padded(" 0,00015"));
}

// While operand 2 is untouched the display shows operand 1, so the sign key
// acts on that number.
TEST_F(Session, SignKeyOnUntouchedOperand2ChangesTheDisplayedNumber) {
    play(calc, "7 + +/-");
    EXPECT_EQ(observer.display, "-7");
    EXPECT_EQ(calc.state().operand1.text(), padded("-7"));
    EXPECT_TRUE(calc.state().operand2.isCleared());
    EXPECT_EQ(calc.state().activeOperand, zyg::secondOperand);

    play(calc, "3 +/-");
    EXPECT_EQ(observer.display, "-3");
    EXPECT_EQ(calc.state().operand2.text(), padded("-3"));
    EXPECT_EQ(calc.state().operand1.text(), padded("-7"));
}

// A store leaves the cursor past the number; corrections walk it back onto
// the number, where digits go on, and the next operand starts after its sign
// slot as always.
TEST_F(Session, DigitsResumeAfterAStoreOnceCorrectedBack) {
    play(calc, "12 STO F");
    for (int i = 0; i < 22; ++i) {
        play(calc, "C");
    }
    play(calc, "4 + 5");
    EXPECT_EQ(calc.state().operand1.text(), padded(" 124"));
    EXPECT_EQ(calc.state().operand2.text(), padded(" 5"));
    EXPECT_EQ(observer.display, "5");
    EXPECT_TRUE(observer.boxes.empty());
}

// ---------------------------------------------------------------------------
// Memories

struct MemoryCase {
    const char* name;
    const char* keys;
    const char* display;
    double memoryF;
    double memoryD;
    double memoryM;
    bool recalled;
};

class MemoryKeys : public Session, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(MemoryKeys, StoreAndRecall) {
    const MemoryCase& c = GetParam();
    play(calc, c.keys);
    EXPECT_EQ(observer.display, c.display);
    EXPECT_EQ(calc.state().memoryF, c.memoryF);
    EXPECT_EQ(calc.state().memoryD, c.memoryD);
    EXPECT_EQ(calc.state().memoryM, c.memoryM);
    EXPECT_EQ(calc.memoryRecalled(), c.recalled);
    EXPECT_FALSE(calc.state().storeArmed) << "a memory key always disarms STO";
}

INSTANTIATE_TEST_SUITE_P(
    Session, MemoryKeys,
    ::testing::Values(
        MemoryCase{"store_operand1", "12 STO F", "12", 12, 0, 0, false},
        MemoryCase{"zero_is_never_stored", "STO F", "", 0, 0, 0, false},
        MemoryCase{"no_recall_over_a_number", "5 F", "5", 0, 0, 0, false},
        MemoryCase{"recall_into_zero_operand1", "12 STO M zero M", "12", 0, 0, 12, true},
        MemoryCase{"recall_into_operand2", "12 + F", "12", 0, 0, 0, true},
        MemoryCase{"store_then_recall_on_operand2", "12 + STO F", "12", 12, 0, 0, true},
        MemoryCase{"store_operand2", "12 + 5 STO D", "5", 0, 5, 0, true},
        MemoryCase{"digit_ends_the_recall", "12 + 5 STO D 7", "5", 0, 5, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// After a recall neither "C" nor Delete deletes; a digit, even refused, ends that.
// The characters the window hands to the calculator, the sheet's included.
TEST(CalculatorCharacters, DigitsCommaPointOperatorsAndEquals) {
    for (int code = 0; code < 256; ++code) {
        const char ch = static_cast<char>(code);
        const bool expected =
            std::string_view("0123456789,.+-*/=").find(ch) != std::string_view::npos;
        EXPECT_EQ(zyg::isCalculatorCharacter(ch), expected) << code;
    }
}

TEST_F(Session, StartValues) {
    const zyg::EngineState state = calc.state();
    EXPECT_EQ(state.pendingOperator, ' ');
    EXPECT_FALSE(state.functionResultShown);
    EXPECT_TRUE(state.messagesOn);
    EXPECT_EQ(state.memoryF + state.memoryD + state.memoryM, 0.0);
    EXPECT_FALSE(state.storeArmed);
    EXPECT_TRUE(state.chainStart);
    EXPECT_EQ(state.tapeValue1 + state.tapeValue2, 0.0);
    EXPECT_EQ(state.appliedOperator, '\0');
    EXPECT_FALSE(state.inError);
    EXPECT_TRUE(state.operand1.isCleared());
    EXPECT_EQ(state.cursorLimit, 22);
    EXPECT_TRUE(calc.clearKeyEnabled());
    EXPECT_FALSE(calc.memoryRecalled());
}

// The reset after an error ends the chain and the pending step, and keeps
// the memories, STO, the lock over a function result and the decimals.
TEST_F(Session, ErrorResetKeepsMemoriesFlagsAndOptions) {
    play(calc, "dec4 4 STO F + 1E99 x2 STO x2");
    ASSERT_EQ(observer.boxes, std::vector<std::string>{functionOverflow});
    const zyg::EngineState state = calc.state();
    EXPECT_EQ(state.memoryF, 4.0);
    EXPECT_TRUE(state.storeArmed);
    EXPECT_TRUE(state.functionResultShown);
    EXPECT_EQ(state.displayMask.text(), "#0.####");
    EXPECT_EQ(state.decimalSpan, 5);
    EXPECT_EQ(state.pendingOperator, ' ');
    EXPECT_TRUE(state.chainStart);
    EXPECT_EQ(state.tapeValue1 + state.tapeValue2, 0.0);
    EXPECT_EQ(state.appliedOperator, ' ');
    EXPECT_FALSE(state.inError);
    EXPECT_TRUE(state.operand1.isCleared());
    EXPECT_EQ(state.cursor, 1);
}

TEST_F(Session, RecallBlocksCorrectionsUntilADigit) {
    play(calc, "1234 STO F zero F C Del");
    EXPECT_EQ(observer.display, "1234");
    EXPECT_EQ(calc.state().cursor, 23);
    play(calc, "5");
    EXPECT_EQ(observer.boxes, std::vector<std::string>{endOfNumber});
    EXPECT_FALSE(calc.memoryRecalled());
    play(calc, "C");
    EXPECT_EQ(calc.state().cursor, 22);
}

TEST_F(Session, StatusTextsOfStoreAndMemories) {
    play(calc, "12 STO F zero 1 / 3 = STO M STO");
    EXPECT_EQ(calc.statusTextOf(Key::MemoryF), "12,0 stocké dans F");
    EXPECT_EQ(calc.statusTextOf(Key::MemoryD), "0,0 stocké dans D");
    EXPECT_EQ(calc.statusTextOf(Key::MemoryM), "0,333333333 stocké dans M");
    EXPECT_EQ(calc.statusTextOf(Key::Store), "ACTIF");
    play(calc, "STO");
    EXPECT_EQ(calc.statusTextOf(Key::Store), "INACTIF");
    EXPECT_EQ(calc.statusTextOf(Key::Plus), "");
}

// ---------------------------------------------------------------------------
// Saving and loading

TEST_F(Session, SavedRecordLoadsIntoAnotherCalculator) {
    play(calc, "12,5 STO F + 3 = STO D");
    const std::optional<StateRecord> record = calc.recordToSave();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->memoryF, 12.5);
    EXPECT_EQ(record->memoryD, 15.5);
    EXPECT_EQ(record->memoryM, 0.0);
    EXPECT_EQ(record->operands.operand1.text(), " 15,5");
    EXPECT_EQ(record->operands.operand2.text(), " 15,5");
    EXPECT_EQ(record->operands.activeOperand, zyg::secondOperand);
    EXPECT_FALSE(record->chainStart);
    ASSERT_EQ(zyg::checkStateRecord(*record), zyg::RecordFault::Usable);

    Observer other;
    Calculator loaded(other);
    loaded.load(*record);
    EXPECT_EQ(other.display, "15,5");
    EXPECT_EQ(loaded.state().memoryF, 12.5);
    EXPECT_EQ(loaded.state().memoryD, 15.5);
    EXPECT_EQ(loaded.state().cursor, loaded.state().cursorLimit + 1);

    // A loaded number is closed to entry; the chain goes on without a first
    // line, since the chain flag came back false.
    play(loaded, "5");
    EXPECT_EQ(other.boxes, std::vector<std::string>{endOfNumber});
    play(loaded, "+ 1 =");
    EXPECT_EQ(other.display, "16,5");
    EXPECT_EQ(other.sheet, sheetLines("+ 1|R 16,5"));
}

// A load brings back memories, operands and the chain flag; the pending
// operator and the "C" key stay as they were.
TEST_F(Session, LoadKeepsWhatTheRecordDoesNotHold) {
    play(calc, "2 + 3 = save");
    StateRecord record;
    record.operands.operand1.assign(" 7");
    record.operands.operand2 = zyg::OperandText::cleared();
    record.operands.activeOperand = zyg::firstOperand;
    record.memoryM = 4;
    ASSERT_EQ(zyg::checkStateRecord(record), zyg::RecordFault::Usable);
    calc.load(record);
    EXPECT_EQ(observer.display, "7");
    EXPECT_EQ(calc.state().activeOperand, zyg::secondOperand) << "an active operand 1 becomes 2";
    EXPECT_EQ(calc.state().pendingOperator, '=');
    EXPECT_EQ(calc.state().memoryM, 4.0);
    EXPECT_FALSE(observer.clearKeyEnabled);

    observer.sheet.clear();
    play(calc, "=");
    EXPECT_EQ(observer.sheet, sheetLines("R 7"));
}

} // namespace
