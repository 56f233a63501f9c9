// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core: every behaviour of the keys, commands in and events
// out. The main window, zyg-replay, the tests and the fuzzers drive this one
// object; the window only maps its widgets and keys to these commands and the
// events to its widgets, its sheet and its boxes.
//
// Texts going out (display, sheet lines, boxes, status texts) are UTF-8.
#pragma once

#include "engine/calculator_events.h"
#include "engine/correction.h"
#include "engine/journal.h"
#include "engine/memories.h"
#include "engine/outlet.h"
#include "engine/parts.h"
#include "engine/pasted_number.h"
#include "engine/state_record.h"
#include "engine/vat_rate.h"
#include "engine/vat_way.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyg {

// The keypad, one value a key.
enum class Key {
    Digit0, // Digit0 + d is the digit d
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Comma,
    Sign,
    Exponent,
    ClearEntry,
    Reset,
    Equals,
    Plus,
    Minus,
    Times,
    Divide,
    Euro,
    Franc,
    SquareRoot,
    Square,
    Pi,
    Store,
    MemoryF,
    MemoryD,
    MemoryM,
};

// The editing keys of the keyboard.
enum class EditKey { Delete, Insert, End };

// The characters typed on the keyboard that the calculator takes: the digits,
// "," and ".", the operators and "=".
bool isCalculatorCharacter(char ch);

// A copy of the whole state, for the invariant checks, the tests and the fuzzers.
struct EngineState : OperandsState, ChainState, MemoriesState, Options {};

// The calculator without its journal, for the benchmarks' baseline.
enum class Journaling { On, Off };

class Calculator {
public:
    explicit Calculator(CalculatorEvents& events, Journaling journaling = Journaling::On);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // A keypad button clicked (with the mouse, the space bar or its letter).
    void pressKey(Key key);
    // A character typed while the keyboard belongs to the calculator (see
    // isCalculatorCharacter; any other is ignored). Unlike the buttons, typed
    // digits are entered while a function result is shown, and typed
    // operators leave the digit buttons locked and "C" as it was.
    void typeCharacter(char ch);
    void pressEditKey(EditKey key);
    // A number pasted from the clipboard, UTF-8. It is typed as the keyboard
    // types it: its digits and comma one by one as typed characters, then the
    // sign as Insert and the exponent as End, its sign and its digits, so that
    // every entry rule, limit and message applies. Once a character is
    // refused at the end of the number, the characters after it are left out
    // (they would be refused the same way, each with its box); when none is
    // taken the sign and the exponent are left out too. A text that is not
    // one number (readPastedNumber) changes nothing and shows an
    // information box that says why. Pasted while a result is shown ("="
    // pending), the number is the first operand of a new chain.
    void pasteNumber(std::string_view text);

    // Decimals option 0 to 4; the display keeps its text until the next refresh.
    void chooseDecimals(int option);
    void toggleInformationBoxes();
    // "Habitudes d'aujourd'hui": while on, a number typed or clicked after
    // "=" starts a new chain. Journaled, so that a correction replays each
    // command in the mode it was given in; a call that changes nothing is not.
    void setTodaysHabits(bool on);
    bool todaysHabits() const { return parts_.options.todaysHabits; }

    // "Ajouter la TVA", "Retirer la TVA": the number shown is a price without
    // (with) tax; it works as a function key does, with three lines on the
    // sheet (without tax, the tax, with tax) and the price with (without)
    // tax on the display.
    void applyVat(VatWay way);
    // The rate of the VAT items, journaled as today's habits are; a call
    // that changes nothing is not.
    void setVatRate(VatRate rate);
    VatRate vatRate() const { return parts_.options.vatRate; }
    // "Autre taux...": the rate typed, read by VatRate::read. Any other text
    // shows an information box that says what a rate is, and nothing
    // changes. Whether the text was a rate.
    bool chooseVatRate(std::string_view text);

    // The record a save writes, or none when no result is displayed ("=" is
    // not pending): the refusal has then been shown.
    std::optional<StateRecord> recordToSave();
    // The record of whatever is displayed, as the program keeps it when it
    // ends: without the save's refusal, and made usable by a load when an
    // entry is in progress (usableStateRecord).
    StateRecord recordToKeep() const;
    // Both files of a save are written.
    void saved();
    // Puts a loaded record into the calculator and refreshes the display. The
    // record must have passed checkStateRecord.
    void load(const StateRecord& record);

    // The number that a sheet line carries (sheet::numberOnLine) enters as a
    // pasted number (after "=", the first of a new chain); a line without
    // one shows an information box that says so, and nothing changes.
    void takeNumberFromLine(std::string_view line);

    // A span begins: the sheet was erased, put back or edited by hand. One
    // also begins at start and with every load. Lines are counted from the
    // span's start: the first line written since is line 0.
    void startSpan();
    // The number a correction of the line starts from, as the calculator
    // held it; when the line's number cannot be corrected, an information
    // box says why and there is none.
    std::optional<std::string> numberToCorrect(std::size_t lineInSpan);
    // A correction asked on a line written before the span: the box says
    // that the line carries no number when it has none (the heading, a
    // separator), or else that it was written before the span.
    void refuseLineBeforeSpan(std::string_view line);
    // Everything done since the span began is computed again with the text,
    // entered as a paste enters it, in place of the entry that made the
    // line's number. The window is told the span's new lines at once, then
    // the display, the "C" key and one box gathering the boxes that the
    // commands from the corrected entry on would have shown. Correcting back
    // to the number first corrected puts the entry's own commands back. A
    // refusal shows its information box and changes nothing.
    CorrectionOutcome correctEntry(std::size_t lineInSpan, std::string_view text);
    // Why correctEntry would refuse the text as the new number, in the words
    // of its information box, or nothing when the text is one number; shows
    // nothing, so that the number dialog can tell it and stay open.
    static std::optional<std::string> correctionRefusal(std::string_view text);

    EngineState state() const {
        return {parts_.entry.state(), parts_.chain.state(), parts_.memories.state(),
                parts_.options};
    }
    bool clearKeyEnabled() const { return parts_.clearKeyEnabled; }
    bool memoryRecalled() const { return parts_.memories.recalled(); }
    // The status text of STO and the memory keys: the state of STO, or the
    // memory's value followed by " stocké dans F" (D, M). Empty for other keys.
    std::string statusTextOf(Key key) const;

private:
    // The correction runs the span's commands again on a calculator of its
    // own, and takes back its parts and its journal.
    friend class Correction;
    // The tests read which commands made an entry through a probe of theirs.
    friend class CalculatorProbe;

    // Each command is carried out, then journaled with the entries it typed
    // into and the lines it wrote. A paste's number is the journal's
    // unless it is given.
    void run(const Command& command, const PastedNumber* pasted = nullptr);
    void record(const Command& command);
    void execute(const Command& command, const PastedNumber* pasted);
    void keyPressed(Key key);
    void characterTyped(char ch);
    void editKeyPressed(EditKey key);
    StateRecord currentRecord() const;

    Parts parts_;
    Outlet outlet_;
    Journal journal_;
    Correction correction_;
};

} // namespace zyg
