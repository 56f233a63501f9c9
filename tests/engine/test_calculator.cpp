// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core driven by key sequences, as a person drives the window:
// what it tells its observer (display, sheet lines, boxes, the "C" key) and
// the state it is left in.
#include "tests/engine/calculator_fixture.h"

#include "engine/number_text.h"
#include "engine/sheet_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

namespace {

using namespace zyg::calculator_test;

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
        EXPECT_EQ(zyg::operatorCharacter(calc.state().pendingOperator), after[0]);
        EXPECT_EQ(calc.state().activeOperand, after[1] - '0');
    }
    EXPECT_EQ(observer.clearKeyEnabled, c.clearKeyEnabled);
    EXPECT_EQ(calc.clearKeyEnabled(), c.clearKeyEnabled);
    EXPECT_FALSE(calc.state().inError) << "every key ends the error state it met";
}

std::string nameOf(const ::testing::TestParamInfo<SequenceCase>& info) {
    return info.param.name;
}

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

// A number taken back from a line or pasted while a result is shown starts a
// new chain, as after a zero result: the result stays on the sheet, nothing
// is written for the new start, the memories are kept. Elsewhere it enters
// as typed digits do.
const SequenceCase takenBack[] = {
    {"line_after_result", "12 + 3 = line:_12 * 2 =", "24", "F 12|+ 3|R 15|F 12|* 2|R 24"},
    {"result_line_after_result", "2 + 3 = line:EGAL___=_5 + 1 =", "6", "F 2|+ 3|R 5|F 5|+ 1|R 6"},
    {"paste_after_result", "12 + 3 = paste:7 * 2 =", "14", "F 12|+ 3|R 15|F 7|* 2|R 14"},
    {"negative_paste_after_result", "12 + 3 = paste:-7 * 2 =", "-14",
     "F 12|+ 3|R 15|F -7|* 2|R -14"},
    {"paste_after_result_then_equals", "12 + 3 = paste:7 =", "7", "F 12|+ 3|R 15", "=2"},
    {"paste_after_result_shown_at_once", "12 + 3 = paste:7", "7", "F 12|+ 3|R 15", " 1"},
    {"paste_over_digits_typed_after_result", "12 + 3 = 4 paste:7 * 2 =", "14",
     "F 12|+ 3|R 15|F 7|* 2|R 14"},
    {"paste_after_first_equals", "5 = paste:7 + 1 =", "8", "F 7|+ 1|R 8"},
    {"line_after_zero_result", "2 - 2 = line:_2 + 5 =", "7", "F 2|- 2|Z|F 2|+ 5|R 7"},
    {"line_as_second_operand", "12 + line:_12 =", "24", "F 12|+ 12|R 24"},
    {"paste_as_second_operand", "12 * paste:3 =", "36", "F 12|* 3|R 36"},
    {"paste_goes_on_with_typed_digits", "12 + 3 = paste:7 5 * 2 =", "150",
     "F 12|+ 3|R 15|F 75|* 2|R 150"},
    {"memories_kept", "2 + 3 = STO F paste:4 + F =", "9", "F 2|+ 3|R 5|F 4|+ 5|R 9"},
    {"paste_after_error",
     "1E99 * 1E99 * 1E99 * 1E99 = paste:3 + 4 =",
     "7",
     "F 1E99|* 1E99|* 1E99|ERROR|F 3|+ 4|R 7",
     "=2",
     {operatorOverflow}},
    {"paste_after_function_result", "2 + 3 = rc paste:7 * 2 =", "14",
     "F 2|+ 3|R 5|racine... 2,24|F 7|* 2|R 14"},
};
INSTANTIATE_TEST_SUITE_P(TakenBack, Sequences, ::testing::ValuesIn(takenBack), nameOf);

// Today's habits: a number typed or clicked after "=" starts a new chain
// rather than being dropped; nothing else changes with the option.
const SequenceCase todaysHabits[] = {
    {"number_after_result", "habits 2 + 3 = 7 * 2 =", "14", "F 2|+ 3|R 5|F 7|* 2|R 14"},
    {"typed_number_after_result", "habits k2+3=7*2=", "14", "F 2|+ 3|R 5|F 7|* 2|R 14"},
    // A comma first is not written, as on a cleared operand, but it starts
    // the new chain all the same.
    {"comma_after_result", "habits 2 + 3 = , 4 + 1 =", "5", "F 2|+ 3|R 5|F 4|+ 1|R 5"},
    {"typed_comma_after_result", "habits k2+3=.4+1=", "5", "F 2|+ 3|R 5|F 4|+ 1|R 5"},
    {"comma_after_result_without_habits", "2 + 3 = , 4 + 1 =", "6", "F 2|+ 3|R 5|+ 1|R 6"},
    {"number_after_result_then_equals", "habits 2 + 3 = 7 =", "7", "F 2|+ 3|R 5", "=2"},
    {"digits_go_on_in_the_new_chain", "habits 2 + 3 = 75 + 1 =", "76", "F 2|+ 3|R 5|F 75|+ 1|R 76"},
    {"chain_goes_on_from_result", "habits 2 + 3 = * 4 =", "20", "F 2|+ 3|R 5|* 4|R 20"},
    {"equals_repeated", "habits 2 + 3 = =", "5", "F 2|+ 3|R 5|R 5"},
    {"mid_chain_unchanged", "habits 2 + 3 * 4 =", "20", "F 2|+ 3|* 4|R 20"},
    {"after_zero_result_unchanged", "habits 2 - 2 = 5 + 1 =", "6", "F 2|- 2|Z|F 5|+ 1|R 6"},
    {"typed_after_function_result", "habits 2 + 3 = rc k7*2=", "14",
     "F 2|+ 3|R 5|racine... 2,24|F 7|* 2|R 14"},
    {"buttons_locked_over_function_result", "habits 2 + 3 = rc 7", "2,24",
     "F 2|+ 3|R 5|racine... 2,24", "=2"},
    {"set_mid_chain", "2 + habits 3 = 7 * 2 =", "14", "F 2|+ 3|R 5|F 7|* 2|R 14"},
    {"cleared_mid_chain", "habits 2 + 3 habits = 7 * 2 =", "10", "F 2|+ 3|R 5|* 2|R 10"},
    {"memories_kept", "habits 2 + 3 = STO F 4 + F =", "9", "F 2|+ 3|R 5|F 4|+ 5|R 9"},
    {"entry_refusals_kept",
     "habits 2 + 3 = 123456789012345678 E",
     "123456789012345680",
     "F 2|+ 3|R 5",
     " 1",
     {exponentRefused}},
};
INSTANTIATE_TEST_SUITE_P(TodaysHabits, Sequences, ::testing::ValuesIn(todaysHabits), nameOf);

// The VAT items: three lines rounded as the display rounds, adding up, and
// the step's result on the display with the digit buttons locked, as after
// a function.
const SequenceCase vat[] = {
    {"add", "100 tva+", "120", "V 20 100 20 120", " 2"},
    {"remove", "120 tva-", "100", "V 20 100 20 120", " 2"},
    {"rate_10", "rate:10 100 tva+", "110", "V 10 100 10 110"},
    {"rate_5_5", "rate:5,5 100 tva+", "105,5", "V 5,5 100 5,5 105,5"},
    {"rate_2_1", "rate:2,1 100 tva+", "102,1", "V 2,1 100 2,1 102,1"},
    {"other_rate", "rate:19.6 100 tva+", "119,6", "V 19,6 100 19,6 119,6"},
    {"rate_0", "rate:0 100 tva+", "100", "V 0 100 0 100"},
    {"rate_100", "rate:100 7 tva+", "14", "V 100 7 7 14"},
    {"remove_at_5_5", "rate:5,5 100 tva-", "94,79", "V 5,5 94,79 5,21 100"},
    {"remove_at_2_1", "rate:2,1 10 tva-", "9,79", "V 2,1 9,79 0,21 10"},
    // 19,99 at 5,5 %: 21,08945 with tax.
    {"decimals_0", "rate:5,5 19,99 dec0 tva+", "21", "V 5,5 20 1 21"},
    {"decimals_1", "rate:5,5 19,99 dec1 tva+", "21,1", "V 5,5 20 1,1 21,1"},
    {"decimals_2", "rate:5,5 19,99 tva+", "21,09", "V 5,5 19,99 1,1 21,09"},
    {"decimals_3", "rate:5,5 dec3 19,99 tva+", "21,089", "V 5,5 19,99 1,099 21,089"},
    {"decimals_4", "rate:5,5 dec4 19,99 tva+", "21,0894", "V 5,5 19,99 1,0994 21,0894"},
    {"negative_price", "100 +/- tva+", "-120", "V 20 -100 -20 -120"},
    {"negative_price_removed", "rate:5,5 100 +/- tva-", "-94,79", "V 5,5 -94,79 -5,21 -100"},
    {"zero", "tva+", " 0", "V 20 0 0 0", " 2"},
    {"rounded_to_zero", "dec3 0,001 dec2 tva+", " 0", "V 20 0 0 0", " 2"},
    {"digits_locked_over_result", "100 tva+ 5 , C", "120", "V 20 100 20 120"},
    {"chain_goes_on", "100 tva+ + 5 =", "125", "V 20 100 20 120|+ 5|R 125"},
    {"on_a_result", "60 + 40 = tva+", "120", "F 60|+ 40|R 100|V 20 100 20 120", "=2"},
    {"on_operand2", "7 + 100 tva+ =", "127", "V 20 100 20 120|+ 120|R 127"},
    {"while_operand2_is_zero", "100 + tva-", "83,33", "V 20 83,33 16,67 100", "+2"},
    {"rate_change_applies_next", "100 tva+ rate:10 tva-", "109,09",
     "V 20 100 20 120|V 10 109,09 10,91 120"},
    {"overflow",
     "1E99 * 1E99 * 1E99 * 17E10 = tva+",
     " 0",
     "F 1E99|* 1E99|* 1E99|* 170000000000|R 1,7E308|ERROR",
     " 1",
     {functionOverflow}},
    {"overflow_without_boxes", "boxes 1E99 * 1E99 * 1E99 * 17E10 = tva+", " 0",
     "F 1E99|* 1E99|* 1E99|* 170000000000|R 1,7E308|ERROR", " 1"},
    {"line_without_tax_taken_back", "100 tva+ zero line:HT_____100 + 1 =", "101",
     "V 20 100 20 120|RESET|F 100|+ 1|R 101"},
    {"tax_line_taken_back", "rate:5,5 100 tva+ zero line:TVA_5,5_%___5,5 + 1 =", "6,5",
     "V 5,5 100 5,5 105,5|RESET|F 5,5|+ 1|R 6,5"},
    {"line_with_tax_taken_back", "100 tva+ zero line:TTC____120 + 1 =", "121",
     "V 20 100 20 120|RESET|F 120|+ 1|R 121"},
};
INSTANTIATE_TEST_SUITE_P(Vat, Sequences, ::testing::ValuesIn(vat), nameOf);

// Whatever the price, the rate, the way and the decimals, the three lines add
// up to the last decimal shown: without tax plus the tax is with tax.
TEST(VatLines, AddUpToTheLastDecimalShown) {
    const char* const prices[] = {"19,99", "0,0149", "1234567,8901", "-42,5", "3,3333", "99999"};
    const char* const rates[] = {"20", "10", "5,5", "2,1", "19,6", "0,01", "100"};
    for (const char* price : prices) {
        for (const char* rate : rates) {
            for (const char* way : {"tva+", "tva-"}) {
                for (int decimals = 0; decimals <= 4; ++decimals) {
                    Observer observer;
                    Calculator calc{observer};
                    const std::string keys = std::string("dec4 rate:") + rate + " paste:" + price +
                                             " dec" + std::to_string(decimals) + ' ' + way;
                    play(calc, keys);
                    ASSERT_EQ(observer.sheet.size(), 3u) << keys;
                    long long units[3];
                    for (int i = 0; i < 3; ++i) {
                        const zyg::sheet::LineNumber number =
                            zyg::sheet::numberOnLine(observer.sheet[static_cast<std::size_t>(i)]);
                        ASSERT_TRUE(std::holds_alternative<std::string>(number)) << keys;
                        const double value = zyg::parseNumber(std::get<std::string>(number));
                        units[i] = std::llround(value * std::pow(10.0, decimals));
                    }
                    EXPECT_EQ(units[0] + units[1], units[2]) << keys;
                    const std::string& result = observer.sheet[way[3] == '+' ? 2 : 0];
                    EXPECT_TRUE(result.ends_with(observer.display)) << keys;
                }
            }
        }
    }
}

} // namespace
