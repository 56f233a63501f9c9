// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core driven as the window drives it: each input byte picks a
// key of the keypad, a typed character, an editing key, a menu command, a save,
// a state-file load or a paste. After every action the calculator's invariants must
// hold, and what it told the window must make sense: displays that read as
// numbers, sheet lines of the forms it writes, boxes among the known ones.
// Errors the engine raises on purpose (CalcError) would reach the window's
// general error box: the numbers come from typing, from results and from state
// files that the window accepts, so every text must convert and none may be
// raised.
#include "engine/calculator.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "engine/sheet_lines.h"
#include "engine/state_record.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

using zyg::Calculator;
using zyg::EngineState;
using zyg::Key;
using zyg::NoticeKind;
using zyg::OperandText;
using zyg::StateRecord;
using zyg::VatRate;
using zyg::fuzz::check;
using zyg::fuzz::InputBytes;

// ZYG_FUZZ_TRACE=1 prints every action, what the window is told and the
// calculator after it, to follow a crash file through the replay program.
const bool trace = std::getenv("ZYG_FUZZ_TRACE") != nullptr;

constexpr std::string_view unsavedResult = "Impossible de sauvegarder resultat non affiché...";
// How every refusal of a paste ends; it shows whether boxes are on or off.
constexpr std::string_view nothingPasted = "rien n'a été collé.";

bool isPasteRefusal(std::string_view text) {
    return text.find(nothingPasted) != std::string_view::npos;
}

bool isKnownMessage(std::string_view text) {
    static constexpr std::string_view known[] = {
        "NOMBRE TROP GRAND", "division par zero impossible!", "DEPACEMENT DE CAPACITE!!",
        "OPERATION NON VALIDE!!", "DEPASSEMENT DE CAPACITE!!"};
    return std::find(std::begin(known), std::end(known), text) != std::end(known);
}

bool isKnownInformation(std::string_view text) {
    static constexpr std::string_view known[] = {
        "FIN DE PRISE EN COMPTE\rDU NOMBRE",
        "Vous devez reduire \rle nombre de chiffres\rpour prendre en compte 'E'", unsavedResult};
    return std::find(std::begin(known), std::end(known), text) != std::end(known) ||
           isPasteRefusal(text);
}

// A number as the sheet writes it: a masked value, cut to 25 characters.
bool isSheetNumber(std::string_view text) {
    return !text.empty() && text.size() <= OperandText::capacity &&
           text.find_first_not_of("0123456789,E+-") == std::string_view::npos;
}

// Every line the calculator writes: the fixed lines of its blocks, or a
// prefix followed by a number.
bool isSheetLine(std::string_view line) {
    namespace sheet = zyg::sheet;
    static const std::string fixed[] = {"",
                                        sheet::bannerRule,
                                        sheet::resetBanner,
                                        sheet::errorBanner,
                                        sheet::separatorLine,
                                        sheet::zeroResultLine};
    if (std::find(std::begin(fixed), std::end(fixed), line) != std::end(fixed)) {
        return true;
    }
    static const std::string prefixes[] = {sheet::resultPrefix,
                                           " ",
                                           "+ ",
                                           "- ",
                                           "* ",
                                           "/ ",
                                           sheet::functionPrefix(zyg::FunctionCode::Euro),
                                           sheet::functionPrefix(zyg::FunctionCode::Franc),
                                           sheet::functionPrefix(zyg::FunctionCode::SquareRoot),
                                           sheet::functionPrefix(zyg::FunctionCode::Square),
                                           sheet::withoutTaxPrefix,
                                           sheet::withTaxPrefix};
    if (std::any_of(std::begin(prefixes), std::end(prefixes), [&](const std::string& prefix) {
            return line.starts_with(prefix) && isSheetNumber(line.substr(prefix.size()));
        })) {
        return true;
    }
    // The tax's line names its rate: "TVA 5,5 %   ".
    const std::size_t rateEnd = line.find(" %   ");
    return line.starts_with("TVA ") && rateEnd != std::string_view::npos &&
           zyg::VatRate::read(line.substr(4, rateEnd - 4)).has_value() &&
           isSheetNumber(line.substr(rateEnd + 5));
}

// The window's side of the core: every event is checked as it arrives.
class CheckedWindow : public zyg::CalculatorEvents {
public:
    void watch(const Calculator& calc) { calc_ = &calc; }
    // The events of the last action, one a line, when tracing.
    std::string takeTrace() { return std::exchange(trace_, {}); }
    bool clearKeyEnabled() const { return clearKeyEnabled_; }

    void displayChanged(const std::string& text) override {
        traceEvent("display", text);
        check(text.size() <= OperandText::capacity, "display text too long", text);
        try {
            zyg::parseNumber(text);
        } catch (const zyg::NotANumber&) {
            zyg::fuzz::fail("display text is not a number", text);
        }
    }

    void sheetLineAppended(const std::string& line) override {
        traceEvent("sheet", line);
        check(isSheetLine(line), "a sheet line of no known form", line);
    }

    // Only the refusal of a save is shown with the information boxes off.
    void noticeShown(NoticeKind kind, const std::string& text) override {
        traceEvent("box", text);
        if (kind == NoticeKind::Message) {
            check(isKnownMessage(text), "unknown message", text);
        } else {
            check(isKnownInformation(text), "unknown information", text);
        }
        check(text == unsavedResult || isPasteRefusal(text) || calc_->state().messagesOn,
              "a box while information boxes are off", text);
    }

    void clearKeyEnabledChanged(bool enabled) override {
        check(enabled != clearKeyEnabled_, "the C key told of a change that is none");
        clearKeyEnabled_ = enabled;
    }

private:
    void traceEvent(const char* what, std::string_view text) {
        if (trace) {
            trace_ += std::string("    ") + what + " \"" + std::string(text) + "\"\n";
        }
    }

    const Calculator* calc_ = nullptr;
    bool clearKeyEnabled_ = true;
    std::string trace_;
};

constexpr int keyCount = static_cast<int>(Key::MemoryM) + 1;

// One byte an action; the keypad keys come first, one value each.
enum Action : std::uint8_t {
    FirstKey,
    TypedCharacter = FirstKey + keyCount, // next byte: the character
    DeleteKey,
    InsertKey,
    EndKey,
    Decimals0, // Decimals0 + n for the menu item "n"
    InformationBoxes = Decimals0 + 5,
    Save,         // next byte: whether the files were written
    LoadState,    // next bytes: the state record
    Paste,        // next bytes: the length of the text, then its characters
    TodaysHabits, // the option set when clear, cleared when set
    VatAdded,
    VatRemoved,
    VatRateSet, // next two bytes: the rate in hundredths of a percent, up to 100 %
    ActionCount
};

// The characters the keyboard may send: the calculator's own, and a few it ignores.
constexpr std::string_view typable = "0123456789,.+-*/= Ee\r";
// The characters of pasted texts: those of numbers as people copy them, and
// a letter and a "?" that no number has.
constexpr std::string_view pastable[] = {
    "0", "1", "2", "3", "4",  "5",  "6",  "7",      "8",      "9", ",",      ".", "+",
    "-", "E", "e", " ", "\t", "\r", "\n", "\u00A0", "\u202F", "'", "\u2019", "x", "?"};
constexpr std::string_view masks[] = {"#0", "#0.#", "#0.##", "#0.###", "#0.####"};
constexpr std::string_view exponentSuffix = "E+00";

class Session {
public:
    Session() { window_.watch(calc_); }

    void play(InputBytes& input) {
        while (!input.empty()) {
            const auto action = static_cast<Action>(input.next() % ActionCount);
            try {
                run(action, input);
            } catch (const zyg::CalcError& error) {
                if (trace) {
                    std::fprintf(stderr, "raised: %s\n", error.what());
                }
                zyg::fuzz::fail("an error reached the general error box", error.what());
            }
            if (trace) {
                printState(action);
            }
            checkInvariants();
        }
    }

private:
    void run(Action action, InputBytes& input) {
        if (action < TypedCharacter) {
            calc_.pressKey(static_cast<Key>(action - FirstKey));
            return;
        }
        if (action >= Decimals0 && action < InformationBoxes) {
            calc_.chooseDecimals(action - Decimals0);
            // The new mask goes without "E+00" until exponent entry ends.
            maskWithoutExponent_ = calc_.state().exponentMode;
            return;
        }
        switch (action) {
        case TypedCharacter:
            typed_ = typable[input.next() % typable.size()];
            calc_.typeCharacter(typed_);
            break;
        case DeleteKey:
            calc_.pressEditKey(zyg::EditKey::Delete);
            break;
        case InsertKey:
            calc_.pressEditKey(zyg::EditKey::Insert);
            break;
        case EndKey:
            calc_.pressEditKey(zyg::EditKey::End);
            break;
        case InformationBoxes:
            calc_.toggleInformationBoxes();
            break;
        case Save:
            save(input);
            break;
        case LoadState:
            loadState(input);
            break;
        case Paste:
            paste(input);
            break;
        case TodaysHabits:
            calc_.setTodaysHabits(!calc_.todaysHabits());
            break;
        case VatAdded:
            calc_.applyVat(zyg::VatWay::Add);
            break;
        case VatRemoved:
            calc_.applyVat(zyg::VatWay::Remove);
            break;
        case VatRateSet:
            setVatRate(input);
            break;
        default:
            break;
        }
    }

    void setVatRate(InputBytes& input) {
        const unsigned drawn = input.next() * 256u + input.next();
        const auto hundredths =
            static_cast<std::uint16_t>(drawn % (VatRate::largestHundredths + 1));
        calc_.setVatRate(VatRate(hundredths));
    }

    // Mostly short texts, some longer than any number may be.
    void paste(InputBytes& input) {
        const std::size_t length = input.next() % 40;
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            text += pastable[input.next() % std::size(pastable)];
        }
        pasted_ = text;
        const bool afterResult = calc_.state().pendingOperator == zyg::Operator::Equals;
        calc_.pasteNumber(text);
        // A number taken after "=" starts a new chain, so an exponent it
        // brings is a new exponent entry with its full mask.
        if (afterResult && calc_.state().pendingOperator != zyg::Operator::Equals) {
            maskWithoutExponent_ = false;
        }
    }

    // A record the calculator saves must be one its load takes back.
    void save(InputBytes& input) {
        const std::optional<StateRecord> record = calc_.recordToSave();
        if (!record) {
            return;
        }
        check(zyg::checkStateRecord(*record) == zyg::RecordFault::Usable,
              "a saved record that a load refuses");
        saved_ = record;
        if ((input.next() & 1) != 0) {
            calc_.saved();
        }
    }

    // A state file as the window loads it: the pair saved last, or a record
    // drawn from the input, checked as the window checks it; one the window
    // refuses changes nothing. The operand texts are drawn from the
    // characters of numbers, so that many records are accepted; the memories
    // are any bits when the flags say so.
    void loadState(InputBytes& input) {
        const std::uint8_t flags = input.next();
        StateRecord record = (flags & 8) != 0 && saved_ ? *saved_ : drawnRecord(flags, input);
        if (zyg::checkStateRecord(record) != zyg::RecordFault::Usable) {
            return;
        }
        calc_.load(record);
    }

    StateRecord drawnRecord(std::uint8_t flags, InputBytes& input) const {
        static constexpr std::string_view numberCharacters = " 0123456789,E+-";
        const EngineState state = calc_.state();
        StateRecord record;
        for (OperandText* text : {&record.operands.operand1, &record.operands.operand2}) {
            text->length = input.next() % 27;
            for (char& ch : text->chars) {
                ch = numberCharacters[input.next() % numberCharacters.size()];
            }
        }
        record.operands.activeOperand = (flags & 1) != 0 ? 2 : 1;
        record.memoryF = state.memoryF;
        record.memoryD = state.memoryD;
        record.memoryM = state.memoryM;
        if ((flags & 2) != 0) {
            for (double* memory : {&record.memoryF, &record.memoryD, &record.memoryM}) {
                std::array<std::uint8_t, sizeof(double)> bytes{};
                for (auto& byte : bytes) {
                    byte = input.next();
                }
                std::memcpy(memory, bytes.data(), sizeof(double));
            }
        }
        record.chainStart = (flags & 4) != 0;
        return record;
    }

    void printState(Action action) {
        static constexpr const char* keyNames[] = {
            "0",    "1",     "2",  "3",  "4",    "5",   "6", "7", "8", "9",
            ",",    "-/+",   "E",  "C",  "zero", "=",   "+", "-", "*", "/",
            "Euro", "Franc", "rc", "x2", "pi",   "STO", "F", "D", "M"};
        static_assert(std::size(keyNames) == keyCount);
        static constexpr const char* otherNames[] = {
            "typed",      "Delete",     "Insert",     "End",         "decimals 0", "decimals 1",
            "decimals 2", "decimals 3", "decimals 4", "boxes",       "save",       "load",
            "paste",      "habits",     "VAT added",  "VAT removed", "VAT rate"};
        static_assert(std::size(otherNames) == ActionCount - TypedCharacter);
        std::string name =
            action < TypedCharacter ? keyNames[action] : otherNames[action - TypedCharacter];
        if (action == TypedCharacter) {
            name += typed_ == '\r' ? std::string(" CR") : std::string(" '") + typed_ + '\'';
        }
        if (action == Paste) {
            name += " \"" + pasted_ + '"';
        }
        const EngineState state = calc_.state();
        const std::string op1(state.operand1.text());
        const std::string op2(state.operand2.text());
        const std::string mask(state.displayMask.text());
        std::fprintf(stderr,
                     "%-12s op1 \"%s\" op2 \"%s\" active %d cursor %d limit %d comma %d "
                     "exponent %d mask %s pending '%c' function %d recalled %d C %d\n",
                     name.c_str(), op1.c_str(), op2.c_str(), state.activeOperand, state.cursor,
                     state.cursorLimit, state.commaEntered, state.exponentMode, mask.c_str(),
                     zyg::operatorCharacter(state.pendingOperator), state.functionResultShown,
                     calc_.memoryRecalled(), calc_.clearKeyEnabled());
        std::fputs(window_.takeTrace().c_str(), stderr);
    }

    // --- Invariants ---

    void checkInvariants() {
        const EngineState state = calc_.state();
        check(state.activeOperand == 1 || state.activeOperand == 2, "active operand not 1 or 2");
        check(state.cursorLimit <= OperandText::capacity, "cursorLimit above 25");
        check(state.operand1.length <= OperandText::capacity, "operand 1 longer than 25");
        check(state.operand2.length <= OperandText::capacity, "operand 2 longer than 25");
        check(!state.inError, "the error state outlived its action");
        check(calc_.clearKeyEnabled() == window_.clearKeyEnabled(),
              "the C key differs from what the window was told");
        checkMask(state);
        checkTextsConvert(state);
    }

    void checkMask(const EngineState& state) {
        const std::string mask(state.displayMask.text());
        const bool exponentMask = mask.size() > exponentSuffix.size() &&
                                  mask.compare(mask.size() - 4, 4, exponentSuffix) == 0;
        const std::string plain = exponentMask ? mask.substr(0, mask.size() - 4) : mask;
        check(std::find(std::begin(masks), std::end(masks), plain) != std::end(masks),
              "display mask malformed", mask);
        if (!state.exponentMode) {
            maskWithoutExponent_ = false;
        }
        if (maskWithoutExponent_) {
            check(!exponentMask, "mask regained E+00 before exponent entry ended", mask);
        } else {
            check(exponentMask == state.exponentMode, "mask and exponentMode disagree", mask);
        }
    }

    static void checkTextsConvert(const EngineState& state) {
        for (const OperandText* operand : {&state.operand1, &state.operand2}) {
            const std::string text(operand->text());
            try {
                zyg::parseNumber(text);
            } catch (const zyg::NotANumber&) {
                zyg::fuzz::fail("an operand text does not convert", text);
            }
        }
    }

    CheckedWindow window_;
    Calculator calc_{window_};
    std::optional<StateRecord> saved_;
    bool maskWithoutExponent_ = false;
    char typed_ = '\0';
    std::string pasted_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputBytes input(data, size);
    Session session;
    session.play(input);
    return 0;
}
