// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers taken back from sheet lines, and entries corrected: the lines, the
// display and the state a correction leaves, its refusals, and a fresh
// calculator fed the corrected commands as the reference.
#include "engine/calculator.h"
#include "engine/sheet_lines.h"
#include "tests/engine/calculator_probe.h"
#include "tests/engine/command_stream.h"
#include "tests/engine/named_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zyg::Calculator;
using zyg::CorrectionOutcome;
using zyg::Key;
using zyg::stream::Command;
using zyg::stream::Window;

using zyg::test::namedKeys;

// Wraps a key as a Key command, carrying the enum's integer value as the command's number.
Command keyCommand(Key key) {
    return {Command::Key, static_cast<int>(key)};
}

// Blank-separated tokens: 12,5 (the digit and comma buttons), the named keys
// above, kTEXT (typed characters), p:TEXT (a paste), dec0..dec4, boxes,
// habits+ and habits- (today's habits set and cleared), tva+ and tva- (the
// VAT items), rate:5,5 (the VAT rate), Del, and span (the sheet erased: a new
// span).
std::vector<Command> commandsOf(std::string_view keys) {
    std::vector<Command> commands;
    std::istringstream tokens{std::string(keys)};
    // Tokens are split on blanks only, so a multi-character text such as "3,5" stays one token and
    // becomes one command per character.
    for (std::string token; tokens >> token;) {
        // Named keys are looked up before any prefix rule below, so a token listed in namedKeys is
        // always read as that key, even if it starts with "p:", "dec" or "k".
        if (const auto named = namedKeys.find(token); named != namedKeys.end()) {
            commands.push_back(keyCommand(named->second));
        } else if (token.starts_with("p:")) {
            commands.push_back({Command::Paste, 0, token.substr(2)});
        } else if (token.starts_with("dec")) {
            // The digit of decN is read from the token's fourth character: "dec4" gives 4
            // decimals, and "dec0" gives 0.
            commands.push_back({Command::Decimals, token[3] - '0'});
        } else if (token == "boxes") {
            commands.push_back({Command::Boxes});
        } else if (token == "habits+" || token == "habits-") {
            // The option's value is 1 when the token ends in '+' and 0 when it ends in '-'.
            commands.push_back({Command::Habits, token.back() == '+' ? 1 : 0});
        } else if (token == "tva+" || token == "tva-") {
            const zyg::VatWay way = token.back() == '+' ? zyg::VatWay::Add : zyg::VatWay::Remove;
            commands.push_back({Command::Vat, static_cast<int>(way)});
        } else if (token.starts_with("rate:")) {
            // An unreadable rate text is still sent, as -1 hundredths, so the calculator meets a
            // rate it must refuse.
            const std::optional<zyg::VatRate> rate = zyg::VatRate::read(token.substr(5));
            commands.push_back({Command::VatRate, rate ? rate->hundredths() : -1});
        } else if (token == "span") {
            commands.push_back({Command::StartSpan});
        } else if (token == "Del") {
            commands.push_back({Command::Edit, static_cast<int>(zyg::EditKey::Delete)});
        } else if (token[0] == 'k') {
            for (const char ch : token.substr(1)) {
                commands.push_back({Command::Character, ch});
            }
        } else {
            for (const char ch : token) {
                // Any other token is read one button at a time: ',' is Comma, 'E' is Exponent, and
                // a digit is the key at its offset from '0', so "1E99" gives 1, Exponent, 9, 9.
                const Key key = ch == ','   ? Key::Comma
                                : ch == 'E' ? Key::Exponent
                                            : static_cast<Key>(ch - '0');
                commands.push_back(keyCommand(key));
            }
        }
    }
    return commands;
}

// Members are built in declaration order, so window exists before calc is bound to it.
struct Session {
    Window window;
    Calculator calc{window};

    // Replays the commands in order through stream::apply, the same path the fresh reference
    // session takes.
    explicit Session(const std::vector<Command>& commands) {
        for (const Command& command : commands) {
            zyg::stream::apply(calc, window, command);
        }
    }
};

// The separator written above an "EGAL" result line is 36 dashes and a blank. The rule is 52
// dashes and frames the reset message after an overflow.
const std::string separator = std::string(36, '-') + ' ';
const std::string rule(52, '-');

// ---------------------------------------------------------------------------
// The number a line carries

using zyg::sheet::Numberless;

// Every line the calculator writes in a session that meets every kind of
// line: the fixed ones carry no number, the others the number they show,
// which a paste takes back to the same line.
TEST(LineNumbers, OfEveryLineTheCalculatorWrites) {
    // One session that meets operations, a function, conversions, squaring, pi, a reset, an
    // overflow, decimals, an exponent, a sign change and both VAT ways, so each kind of sheet line
    // appears.
    const Session run(commandsOf("12,5 + 3 = * 2 = 9 rc + 2 = 100 Euro 2 Franc 12 x2 pi zero "
                                 "5 - 5 = 1E99 * 1E99 * 1E99 * 1E99 = dec4 7 / 3 = 15 E 2 + 1 = "
                                 "12 +/- + 3 = rate:5,5 100 tva+ zero 120 tva-"));
    // Counts the lines that carry a number, so the test fails if reading stops finding numbers at
    // all.
    int withNumber = 0;
    for (const std::string& line : run.window.sheet) {
        const zyg::sheet::LineNumber number = zyg::sheet::numberOnLine(line);
        // numberOnLine gives either the number's text or a Numberless reason.
        if (const auto* text = std::get_if<std::string>(&number)) {
            ++withNumber;
            // The text must be the tail of its line and must read back as a pasted number.
            EXPECT_TRUE(line.ends_with(*text)) << line;
            const zyg::PasteReading reading = zyg::readPastedNumber(*text);
            EXPECT_TRUE(std::holds_alternative<zyg::PastedNumber>(reading)) << line;
        } else {
            // Every line here was written by the calculator, so a numberless one must give
            // WithoutNumber and no other reason.
            EXPECT_EQ(std::get<Numberless>(number), Numberless::WithoutNumber)
                << '"' << line << '"';
        }
    }
    EXPECT_GE(withNumber, 20);
}

TEST(TakeNumberFromLine, EntersItAsAPasteOrSaysThereIsNone) {
    Window window;
    Calculator calc{window};
    // A line with a number puts that number on the display, as a paste does, and shows no box.
    calc.takeNumberFromLine("Conversion en Franc... -13,12");
    EXPECT_EQ(window.display, "-13,12");
    EXPECT_TRUE(window.boxes.empty());
    // The state is kept so the two refusals below can be checked to leave operand 1 unchanged.
    const zyg::EngineState before = calc.state();
    // The first line is the calculator's but has no number. The second was never written by it.
    // Each refusal adds its own box, in call order.
    calc.takeNumberFromLine("EGAL   = ZERO");
    calc.takeNumberFromLine("à reporter");
    EXPECT_EQ(window.boxes,
              (std::vector<std::string>{
                  "Cette ligne de la feuille ne porte pas de nombre :\rrien n'a été repris.",
                  "Cette ligne n'a pas été écrite par la calculatrice :\rrien n'a été repris."}));
    EXPECT_EQ(calc.state().operand1, before.operand1);
    // Refusals leave the display as the last accepted line set it.
    EXPECT_EQ(window.display, "-13,12");
}

// ---------------------------------------------------------------------------
// Corrections from known sequences

struct CorrectionCase {
    const char* name;
    const char* keys;
    // The index counts from the first line of the current span, not from the top of the sheet.
    std::size_t line; // in the span
    const char* text;
    CorrectionOutcome outcome;
    // Indices count from the span's first command: in "12 + 3 = span * 2 =", the 2 after the erase
    // is index 1.
    std::vector<std::size_t> entry = {}; // its commands in the span, when corrected
    std::vector<std::string> lines = {}; // the span's lines after it, when corrected
};

// A parameterised fixture: each row of the corrections table runs the test below once.
class Corrections : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(Corrections, ComputeAgainOrRefuse) {
    const CorrectionCase& c = GetParam();
    const std::vector<Command> commands = commandsOf(c.keys);
    Session run(commands);
    // The sheet, state, box count and entry are all taken before the correction changes them.
    const std::vector<std::string> linesBefore = run.window.sheet;
    const zyg::EngineState before = run.calc.state();
    // The entry is asked before correcting, because the reference stream below is built from it.
    const std::vector<std::size_t> entry =
        zyg::CalculatorProbe::entryCommandsOfLine(run.calc, c.line);
    const std::size_t boxesBefore = run.window.boxes.size();

    // The number dialog asks first, and shows the refusal in the box's words.
    const std::optional<std::string> refusal = zyg::Calculator::correctionRefusal(c.text);
    EXPECT_EQ(refusal.has_value(), c.outcome == CorrectionOutcome::NotOneNumber);
    EXPECT_EQ(run.window.boxes.size(), boxesBefore) << "the query shows nothing";

    EXPECT_EQ(run.calc.correctEntry(c.line, c.text), c.outcome);
    // Every refusal leaves the sheet and operand 1 as they were, and adds exactly one box. When
    // the text query already refused, that box holds the same words.
    if (c.outcome != CorrectionOutcome::Done) {
        EXPECT_EQ(run.window.sheet, linesBefore);
        EXPECT_EQ(run.calc.state().operand1, before.operand1);
        ASSERT_EQ(run.window.boxes.size(), boxesBefore + 1) << "one box says why";
        if (refusal) {
            EXPECT_EQ(*refusal, run.window.boxes.back());
        }
        return;
    }
    EXPECT_EQ(entry, c.entry);
    // Only the span's lines are compared to the expected ones, and the window must have been told
    // of one replacement, not of line-by-line changes.
    EXPECT_EQ(run.window.spanLines(), c.lines);
    EXPECT_EQ(run.window.spanReplacements, 1u);

    // The stream that corrected builds from the original commands, the span start, the entry and
    // the text is run in a fresh session. Its whole sheet, including the lines before the span,
    // and its display must match the corrected session.
    const Session fresh(
        zyg::stream::corrected(commands, zyg::stream::spanFirstOf(commands), entry, c.text));
    EXPECT_EQ(run.window.sheet, fresh.window.sheet);
    EXPECT_EQ(run.window.display, fresh.window.display);
}

// The case name becomes the gtest test name, so every name must be unique and use only letters,
// digits and underscores.
std::string nameOf(const ::testing::TestParamInfo<CorrectionCase>& info) {
    return info.param.name;
}

const CorrectionCase corrections[] = {
    {"first_operand",
     "12 + 3 =",
     0,
     "10",
     CorrectionOutcome::Done,
     {0, 1},
     {" 10", "+ 3", separator, "EGAL   = 13"}},
    {"operator_line",
     "12 + 3 =",
     1,
     "5",
     CorrectionOutcome::Done,
     {3},
     {" 12", "+ 5", separator, "EGAL   = 17"}},
    {"chain_goes_on_with_results",
     "2 + 3 = * 4 =",
     4,
     "10",
     CorrectionOutcome::Done,
     {5},
     {" 2", "+ 3", separator, "EGAL   = 5", "* 10", separator, "EGAL   = 50"}},
    {"entry_with_its_corrections",
     "123 C 4 + 1 =",
     0,
     "7",
     CorrectionOutcome::Done,
     {0, 1, 2, 3, 4},
     {" 7", "+ 1", separator, "EGAL   = 8"}},
    {"sign_given_after_the_operator",
     "12 + +/- 3 =",
     0,
     "5",
     CorrectionOutcome::Done,
     {0, 1, 3},
     {" 5", "+ 3", separator, "EGAL   = 8"}},
    {"exponent_entry",
     "15 E 2 + 1 =",
     0,
     "2",
     CorrectionOutcome::Done,
     {0, 1, 2, 3},
     {" 2", "+ 1", separator, "EGAL   = 3"}},
    {"typed_keys",
     "k12 k+ k3,5 k=",
     1,
     "-1",
     CorrectionOutcome::Done,
     {3, 4, 5},
     {" 12", "+ -1", separator, "EGAL   = 11"}},
    {"paste",
     "p:1234,5 - 4,5 =",
     0,
     "100",
     CorrectionOutcome::Done,
     {0},
     {" 100", "- 4,5", separator, "EGAL   = 95,5"}},
    {"memory_recall",
     "5 STO F + F =",
     1,
     "2",
     CorrectionOutcome::Done,
     {4},
     {" 5", "+ 2", separator, "EGAL   = 7"}},
    {"zero_before_the_number_is_no_part_of_it",
     "12 + 0 + 3 =",
     1,
     "7",
     CorrectionOutcome::Done,
     {5},
     {" 12", "+ 7", separator, "EGAL   = 19"}},
    {"decimals_between_the_digits_stay",
     "1 dec0 2,6 + 1 =",
     0,
     "2,4",
     CorrectionOutcome::Done,
     {0, 2, 3, 4},
     {" 2", "+ 1", separator, "EGAL   = 3"}},
    {"to_zero_the_chain_changes", "12 + 3 =", 0, "0", CorrectionOutcome::Done, {0, 1}, {}},
    {"into_an_overflow",
     "1E99 * 1E99 * 1E99 * 1 =",
     3,
     "1E99",
     CorrectionOutcome::Done,
     {15},
     {" 1E99", "* 1E99", "* 1E99", "", rule, "           REMISE A ZERO CAUSE PAR UNE ERREUR       ",
      rule, ""}},
    {"after_an_erase",
     "12 + 3 = span * 2 =",
     0,
     "4",
     CorrectionOutcome::Done,
     {1},
     {"* 4", separator, "EGAL   = 60"}},
    // The price typed before a VAT step is corrected from its own line, and
    // everything after it is computed again, each step at the rate it had.
    {"price_without_tax",
     "100 tva+",
     0,
     "200",
     CorrectionOutcome::Done,
     {0, 1, 2},
     {"HT     200", "TVA 20 %   40", "TTC    240"}},
    {"price_with_tax",
     "rate:5,5 211 tva-",
     2,
     "105,5",
     CorrectionOutcome::Done,
     {1, 2, 3},
     {"HT     100", "TVA 5,5 %   5,5", "TTC    105,5"}},
    {"through_a_vat_step",
     "12 + 88 = tva+ + 5 =",
     0,
     "32",
     CorrectionOutcome::Done,
     {0, 1},
     {" 32", "+ 88", separator, "EGAL   = 120", "HT     120", "TVA 20 %   24", "TTC    144", "+ 5",
      separator, "EGAL   = 149"}},
    {"rate_changed_after_the_entry",
     "rate:10 100 tva+ + 80 = rate:5,5 tva+",
     0,
     "200",
     CorrectionOutcome::Done,
     {1, 2, 3},
     {"HT     200", "TVA 10 %   20", "TTC    220", "+ 80", separator, "EGAL   = 300", "HT     300",
      "TVA 5,5 %   16,5", "TTC    316,5"}},
    {"into_an_overflow_by_vat",
     "1E99 * 1E99 * 1E99 * 1 = tva+",
     3,
     "17E10",
     CorrectionOutcome::Done,
     {15},
     {" 1E99", "* 1E99", "* 1E99", "* 170000000000", separator, "EGAL   = 1,7E308", "", rule,
      "           REMISE A ZERO CAUSE PAR UNE ERREUR       ", rule, ""}},
    {"tax_line", "100 tva+", 1, "1", CorrectionOutcome::ComputedNumber},
    {"result_of_adding", "100 tva+", 2, "1", CorrectionOutcome::ComputedNumber},
    {"result_of_removing", "120 tva-", 0, "1", CorrectionOutcome::ComputedNumber},
    {"result_line", "12 + 3 =", 3, "1", CorrectionOutcome::ComputedNumber},
    {"function_line", "9 rc + 1 =", 0, "1", CorrectionOutcome::ComputedNumber},
    {"function_result_taken_by_a_step", "7 + 16 rc =", 1, "1", CorrectionOutcome::ComputedNumber},
    {"separator", "12 + 3 =", 2, "1", CorrectionOutcome::NoNumber},
    {"reset_block", "12 zero", 1, "1", CorrectionOutcome::NoNumber},
    {"past_the_last_line", "12 + 3 =", 4, "1", CorrectionOutcome::OutsideSpan},
    // A paste after "=" starts a new chain, and so does the paste a
    // correction puts in place of an entry there.
    {"paste_after_result",
     "12 + 3 = p:7 * 2 =",
     4,
     "5",
     CorrectionOutcome::Done,
     {5},
     {" 12", "+ 3", separator, "EGAL   = 15", " 5", "* 2", separator, "EGAL   = 10"}},
    // Each command runs again in the mode it was given in.
    {"number_after_result_with_habits",
     "2 + 3 = habits+ 7 * 2 =",
     4,
     "8",
     CorrectionOutcome::Done,
     {5},
     {" 2", "+ 3", separator, "EGAL   = 5", " 8", "* 2", separator, "EGAL   = 16"}},
    {"before_habits_set",
     "2 + 3 = habits+ 7 * 2 =",
     1,
     "4",
     CorrectionOutcome::Done,
     {2},
     {" 2", "+ 4", separator, "EGAL   = 6", " 7", "* 2", separator, "EGAL   = 14"}},
    {"before_habits_cleared",
     "habits+ 2 + 3 = habits- 7 * 2 =",
     1,
     "4",
     CorrectionOutcome::Done,
     {3},
     {" 2", "+ 4", separator, "EGAL   = 6", "* 2", separator, "EGAL   = 12"}},
    {"written_before_an_erase", "12 + 3 = span * 2 =", 3, "1", CorrectionOutcome::OutsideSpan},
    {"begun_before_an_erase", "12 span + 3 =", 0, "1", CorrectionOutcome::NotOneEntry},
    // The press that stores a memory and recalls it into operand 2 made the
    // memory too: taking it out would undo the store.
    {"memory_stored_and_recalled", "9 / STO F =", 1, "3", CorrectionOutcome::NotOneEntry},
    {"typed_number_stored_and_recalled", "9 / 5 STO F =", 1, "3", CorrectionOutcome::NotOneEntry},
    {"minus_kept_from_a_zero", "12 + 0,0 +/- + 3 =", 1, "1", CorrectionOutcome::NotOneEntry},
    {"not_a_number", "12 + 3 =", 0, "douze", CorrectionOutcome::NotOneNumber},
    {"empty_text", "12 + 3 =", 0, "  ", CorrectionOutcome::NotOneNumber},
    {"two_numbers", "12 + 3 =", 0, "1 2 3 4", CorrectionOutcome::NotOneNumber},
    {"too_many_digits", "12 + 3 =", 0, "123456789012345678901234567890",
     CorrectionOutcome::NotOneNumber},
};
// Runs ComputeAgainOrRefuse once per table row, named by nameOf.
INSTANTIATE_TEST_SUITE_P(Sequences, Corrections, ::testing::ValuesIn(corrections), nameOf);

// Setting the option to the mode it is in gives no command to run again.
TEST(Correction, AnUnchangedModeIsNoCommand) {
    Session run(commandsOf("habits- 12 habits+ habits+ + 3 ="));
    EXPECT_TRUE(run.calc.todaysHabits());
    EXPECT_EQ(zyg::CalculatorProbe::entryCommandsOfLine(run.calc, 1), std::vector<std::size_t>{4});
}

TEST(Correction, GathersTheBoxesIntoOne) {
    // Three 1E99 products overflow, and then a 23-digit number is typed. Clearing the boxes leaves
    // only those the correction shows.
    Session run(commandsOf("1E99 * 1E99 * 1E99 * 1 = 12345678901234567890123"));
    run.window.boxes.clear();
    ASSERT_EQ(run.calc.correctEntry(3, "1E99"), CorrectionOutcome::Done);
    ASSERT_EQ(run.window.boxes.size(), 1u);
    // The rerun's messages come in one box. A message met more than once is counted rather than
    // repeated: 23 digits pass the 21-digit limit twice, hence "(2 fois)".
    EXPECT_EQ(run.window.boxes[0],
              "Le calcul refait avec le nombre corrigé a donné ces messages :"
              "\r- DEPACEMENT DE CAPACITE!!\r- FIN DE PRISE EN COMPTE DU NOMBRE (2 fois)");
}

// They were shown when the commands ran, and the same commands run the same way.
TEST(Correction, ListsNoBoxOfTheCommandsBeforeTheEntry) {
    Session run(commandsOf("1234567890123456789012345 + 3 ="));
    // A 25-digit entry gives one box for each digit past the 21st, so 4 boxes.
    ASSERT_EQ(run.window.boxes.size(), 4u) << "the digits past the 21st";
    run.window.boxes.clear();
    ASSERT_EQ(run.calc.correctEntry(1, "4"), CorrectionOutcome::Done);
    EXPECT_TRUE(run.window.boxes.empty());
}

TEST(Correction, TellsTheWindowTheLinesAtOnce) {
    Session run(commandsOf("12 + 3 ="));
    const std::size_t appended = run.window.sheet.size();
    ASSERT_EQ(run.calc.correctEntry(1, "4"), CorrectionOutcome::Done);
    // The corrected lines take the old ones' places, so the sheet keeps its length.
    EXPECT_EQ(run.window.sheet.size(), appended) << "same count, replaced in place";
    EXPECT_EQ(run.window.spanReplacements, 1u);
    // The display shows the new result, 12 + 4 = 16.
    EXPECT_EQ(run.window.display, "16");
    EXPECT_TRUE(run.window.boxes.empty());
}

TEST(Correction, OffersTheNumberAsEntered) {
    Session run(commandsOf("dec4 12,75 + 1,5 E 3 = zero 5 STO F + F ="));
    // The sheet shows 1,5 E 3 as 1500, while the number offered for correction below keeps the
    // keyed form "1,5E+3".
    ASSERT_EQ(run.window.sheet[1], "+ 1500");
    EXPECT_EQ(run.calc.numberToCorrect(0), "12,75");
    EXPECT_EQ(run.calc.numberToCorrect(1), "1,5E+3");
    EXPECT_EQ(run.calc.numberToCorrect(9), "5");
    // Both the typed 5 and the F recall of it offer "5".
    EXPECT_EQ(run.calc.numberToCorrect(10), "5");
    EXPECT_TRUE(run.window.boxes.empty());
    // A line with no correctable number offers nothing and shows one box saying why.
    EXPECT_EQ(run.calc.numberToCorrect(3), std::nullopt);
    EXPECT_EQ(run.window.boxes.size(), 1u);
}

// Back to the number it had, everything is as before, to the characters
// that follow the operand texts.
TEST(Correction, BackToTheOldNumberGivesTheSameSheetAndState) {
    for (const char* keys :
         {"12,50 + 3 = * 4 =", "1 dec0 2,6 + 1 =", "k12 k+ k3,5 k=", "5 STO F + F = x2"}) {
        Session run(commandsOf(keys));
        const std::vector<std::string> sheet = run.window.sheet;
        const zyg::EngineState state = run.calc.state();
        const std::string display = run.window.display;
        const std::vector<std::size_t> entry =
            zyg::CalculatorProbe::entryCommandsOfLine(run.calc, 1);
        // The number is taken as entered, so writing it back must restore every character that
        // follows the operand texts.
        const std::string old = run.calc.numberToCorrect(1).value_or("");

        // Two corrections come before the way back, so the last one works on an entry that earlier
        // corrections have already rewritten.
        ASSERT_EQ(run.calc.correctEntry(1, "77"), CorrectionOutcome::Done) << keys;
        ASSERT_NE(run.window.sheet, sheet) << keys;
        ASSERT_EQ(run.calc.correctEntry(1, "66"), CorrectionOutcome::Done) << keys;
        ASSERT_EQ(run.calc.correctEntry(1, old), CorrectionOutcome::Done) << keys;
        EXPECT_EQ(run.window.sheet, sheet) << keys;
        EXPECT_EQ(run.window.display, display) << keys;
        EXPECT_EQ(zyg::CalculatorProbe::entryCommandsOfLine(run.calc, 1), entry) << keys;
        const zyg::EngineState after = run.calc.state();
        // Compares the state field by field: operands, display mask, cursor, memory F and the
        // pending operator.
        EXPECT_TRUE(after.operand1 == state.operand1 && after.operand2 == state.operand2 &&
                    after.displayMask == state.displayMask && after.cursor == state.cursor &&
                    after.memoryF == state.memoryF &&
                    after.pendingOperator == state.pendingOperator)
            << keys;
    }
}

// However the text came, the journal keeps the few characters of the number
// it entered, and so does the paste a correction puts in.
TEST(Correction, TheJournalKeepsThePastedNumberNotItsText) {
    Window window;
    Calculator calc{window};
    // 100 000 blanks around the pasted texts check that the journal does not keep the raw text.
    const std::string blanks(100'000, ' ');
    calc.pasteNumber("\t 1 234,50" + blanks + "\r\n");
    calc.pressKey(Key::Plus);
    calc.pasteNumber(blanks + "-0012e-3");
    calc.pressKey(Key::Equals);
    // Tabs, blanks, group spaces and CR-LF are dropped, leading zeros go, and the exponent mark is
    // written as E: "-0012e-3" is kept as "-12E-3".
    EXPECT_EQ(zyg::CalculatorProbe::pastedNumbers(calc),
              (std::vector<std::string>{"1234,50", "-12E-3"}));

    // A no-break space used as a group separator is read like a blank, so "1 000" is kept as
    // "1000".
    ASSERT_EQ(calc.correctEntry(0, blanks + "1\u00A0000" + blanks), CorrectionOutcome::Done);
    EXPECT_EQ(zyg::CalculatorProbe::pastedNumbers(calc),
              (std::vector<std::string>{"1000", "-12E-3"}));
    ASSERT_EQ(calc.correctEntry(0, "2 000" + blanks), CorrectionOutcome::Done);
    EXPECT_EQ(zyg::CalculatorProbe::pastedNumbers(calc),
              (std::vector<std::string>{"2000", "-12E-3"}));
    // 2000 + (-0,012) = 1999,988, shown with two decimals as 1999,99. The second operand likewise
    // shows as "-0,01".
    EXPECT_EQ(window.spanLines(),
              (std::vector<std::string>{" 2000", "+ -0,01", separator, "EGAL   = 1999,99"}));
}

TEST(Correction, LoadStartsASpan) {
    Session run(commandsOf("12 + 3 ="));
    // A saved record exists only after some commands have run. Loading it through the stream
    // starts a new span.
    const std::optional<zyg::StateRecord> record = run.calc.recordToSave();
    ASSERT_TRUE(record);
    zyg::stream::apply(run.calc, run.window, {Command::Load, 0, {}, *record});
    for (const Command& command : commandsOf("* 2 =")) {
        zyg::stream::apply(run.calc, run.window, command);
    }
    // After the load, only "* 2", the separator and the result belong to the span.
    ASSERT_EQ(run.window.spanLines().size(), 3u);
    EXPECT_EQ(run.calc.correctEntry(0, "5"), CorrectionOutcome::Done);
    EXPECT_EQ(run.window.spanLines(), (std::vector<std::string>{"* 5", separator, "EGAL   = 75"}));
}

// Before the span, the heading and the separators are told to carry no
// number, whatever else the line is.
TEST(Correction, BeforeTheSpanANumberlessLineIsToldSo) {
    Window window;
    Calculator calc{window};
    // The heading, a separator and "à reporter" carry no number and get the no-number box. "+ 3"
    // does carry one, so it is told that it lies before the span. Boxes come in call order.
    calc.refuseLineBeforeSpan("-FEUILLE DE CALCUL-");
    calc.refuseLineBeforeSpan(separator);
    calc.refuseLineBeforeSpan("+ 3");
    calc.refuseLineBeforeSpan("à reporter");
    const std::string noNumber = "Cette ligne ne porte pas de nombre :\rrien n'a été corrigé.";
    const std::string before = "Cette ligne a été écrite avant le dernier chargement, effacement "
                               "ou changement de la feuille :\rson nombre ne peut plus être "
                               "corrigé.";
    EXPECT_EQ(window.boxes, (std::vector<std::string>{noNumber, noNumber, before, noNumber}));
}

TEST(Correction, WithoutTheJournalEveryLineIsOutsideTheSpan) {
    Window window;
    // Without the journal, commands still write lines, but no line can be matched to the commands
    // that entered it.
    Calculator calc(window, zyg::Journaling::Off);
    for (const Command& command : commandsOf("12 + 3 =")) {
        zyg::stream::apply(calc, window, command);
    }
    const std::size_t written = window.spanLines().size();
    ASSERT_GT(written, 0u);
    for (std::size_t line = 0; line < written; ++line) {
        // Every written line, numbered or not, gives OutsideSpan.
        EXPECT_EQ(calc.correctEntry(line, "5"), CorrectionOutcome::OutsideSpan) << line;
    }
}

} // namespace
