// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core: every behaviour of the keys, commands in and events
// out. The main window, zyg-replay, the tests and the fuzzers drive this one
// object; the window only maps its widgets and keys to these commands and the
// events to its widgets, its sheet and its boxes.
//
// Texts going out (display, sheet lines, boxes, status texts) are UTF-8.
#pragma once

#include "engine/chain.h"
#include "engine/journal.h"
#include "engine/memories.h"
#include "engine/operand_entry.h"
#include "engine/options.h"
#include "engine/pasted_number.h"
#include "engine/state_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyg {

namespace texts {
struct RefusalWords;
}

// The plain box captioned with the application title (calculation errors),
// the "Information" box (refusals and notices), or the general error box of
// a fault in the floating-point arithmetic.
enum class NoticeKind { Message, Information, GeneralError };

class CalculatorEvents {
public:
    virtual ~CalculatorEvents() = default;
    // The display shows a new text (a refresh may give the same text again).
    virtual void displayChanged(const std::string& text) = 0;
    virtual void sheetLineAppended(const std::string& line) = 0;
    virtual void noticeShown(NoticeKind kind, const std::string& text) = 0;
    // The "C" key: a save disables it, the next operator button enables it.
    virtual void clearKeyEnabledChanged(bool enabled) = 0;
    // A correction computed the span again: the lines written since the span
    // began are replaced by these, all at once. Only a window that offers
    // corrections receives it.
    virtual void spanLinesReplaced(const std::vector<std::string>& lines) { (void)lines; }
};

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

// What became of a correction.
enum class CorrectionOutcome {
    Done,
    OutsideSpan,    // the line was written before the span began
    NoNumber,       // the line carries no number
    ComputedNumber, // a result or a function's
    NotOneEntry,    // entered before the span, loaded, or not by one entry
    NotOneNumber,   // the new text is refused as a paste is
};

// The calculator without its journal, for the benchmarks' baseline.
enum class Journaling { On, Off };

class Calculator {
public:
    explicit Calculator(CalculatorEvents& events, Journaling journaling = Journaling::On);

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
    // information box that says why.
    void pasteNumber(std::string_view text);

    // Decimals option 0 to 4; the display keeps its text until the next refresh.
    void chooseDecimals(int option);
    void toggleInformationBoxes();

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
    // pasted number; a line without one shows an information box that says
    // so, and nothing changes.
    void takeNumberFromLine(std::string_view line);

    // A span begins: the sheet was erased, put back or edited by hand. One
    // also begins at start and with every load. Lines are counted from the
    // span's start: the first line written since is line 0.
    void startSpan();
    std::size_t spanLineCount() const { return journal_.lineCount(); }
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
    // The positions, among the span's commands, of the entry that made the
    // line's number, for the tests.
    std::vector<std::size_t> entryCommandsOfLine(std::size_t lineInSpan) const;

    EngineState state() const {
        return {entry_.state(), chain_.state(), memories_.state(), options_};
    }
    bool clearKeyEnabled() const { return clearKeyEnabled_; }
    bool memoryRecalled() const { return memories_.recalled(); }
    // The status text of STO and the memory keys: the state of STO, or the
    // memory's value followed by " stocké dans F" (D, M). Empty for other keys.
    std::string statusTextOf(Key key) const;

private:
    enum class Source { Button, Keyboard };
    using ResetKind = Chain::ResetKind;

    // The whole state at the span's start.
    struct SpanStart {
        OperandEntry entry;
        Chain chain;
        Memories memories;
        Options options;
        bool clearKeyEnabled = true;
    };

    // Commands (calculator.cpp): each is carried out, then journaled with
    // the entries it typed into and the lines it wrote. A paste's number is
    // read from the journal's text unless it is given.
    void run(const Command& command, const PastedNumber* pasted = nullptr);
    void record(const Command& command);
    void execute(const Command& command, const PastedNumber* pasted = nullptr);
    void keyPressed(Key key);
    void characterTyped(char ch);
    void editKeyPressed(EditKey key);

    // Corrections (correction.cpp).
    std::optional<CorrectionOutcome> refusalOf(std::size_t lineInSpan) const;
    void replay(const SpanStart& start, Journal journal, const Journal::Corrected& corrected,
                std::vector<std::string>& boxes);

    // Entry keys (entry_keys.cpp).
    Entry putDigitOrComma(char ch);
    Entry enterCharacter(char ch);
    void digitButton(char ch);
    void signKey();
    void exponentKey();
    void clearEntryKey();
    void deleteKey();
    void resetKey();
    void resetAfterError();
    void endErrorState();

    // Paste (paste.cpp). Why a text is not taken as a number, in the words
    // of a paste or of a correction.
    static std::string numberRefusal(PasteRefusal refusal, const texts::RefusalWords& words);
    void enterPasted(const PastedNumber& number);
    bool typeCharacters(std::string_view characters);

    // Operator and equals keys (operator_keys.cpp).
    void operatorKey(Operator op, Source source);
    ComputeOutcome applyPendingOperation();
    void writeFirstOperandLine();
    void writeOperatorLine(Operator op);
    void writeResultBlock();
    void writeFunctionLine(FunctionCode code);

    // Function and memory keys (function_keys.cpp, memory_keys.cpp).
    void functionKey(FunctionCode code);
    void memoryKey(Memory memory);

    // The state and the events (calculator.cpp).
    StateRecord currentRecord() const;
    void reset(ResetKind kind);
    void stepFailed(ComputeOutcome outcome, std::string_view overflowText);
    std::optional<std::string> displayText();
    void refreshDisplay();
    void setClearKeyEnabled(bool enabled);
    void appendLine(const std::string& line, NumberSource source = NumberSource::Kind::None,
                    const OperandText& number = {});
    void appendLines(const std::vector<std::string>& lines);
    void notice(NoticeKind kind, std::string_view text);
    // Shown only while the information boxes option is on.
    void optionalNotice(NoticeKind kind, std::string_view text);

    CalculatorEvents* events_;
    OperandEntry entry_;
    Chain chain_;
    Memories memories_;
    Options options_;
    bool clearKeyEnabled_ = true;
    Journal journal_;
    // The lines the command being carried out wrote, for the journal.
    std::vector<WrittenLine> written_;
    SpanStart spanStart_;
};

} // namespace zyg
