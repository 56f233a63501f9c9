// The engine driven as the main window drives it: each input byte picks a key
// of the keypad or the keyboard, a menu command or a state-file load, and the
// key runs the same engine calls, in the same order, as its window handler.
// After every action the engine's invariants must hold. Errors the engine
// raises on purpose (CalcError) would reach the window's general error box:
// the numbers come from typing, from results and from state files that the
// window accepts, so every text must convert and none may be raised.
#include "calculette.h"
#include "errors.h"
#include "fuzz_check.h"
#include "number_text.h"
#include "state_record.h"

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

namespace {

using zyg::calculette;
using zyg::OperandRecord;
using zyg::OperandText;
using zyg::fuzz::check;

class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    // Zero once the input is used up.
    std::uint8_t next() { return empty() ? 0 : data_[at_++]; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The engine's messages must be among those it is known to show.
class KnownMessages : public zyg::CalcMessages {
public:
    void message(const std::string& text) override {
        static constexpr std::string_view known[] = {
            "NOMBRE TROP GRAND", "division par zero impossible!", "DEPACEMENT DE CAPACITE!!",
            "OPERATION NON VALIDE!!", "DEPASSEMENT DE CAPACITE!!"};
        check(std::find(std::begin(known), std::end(known), text) != std::end(known),
              "unknown message", text);
    }
    void information(const std::string& text) override {
        check(text == "FIN DE PRISE EN COMPTE\rDU NOMBRE", "unknown information", text);
    }
};

enum Action : std::uint8_t {
    Digit0, // Digit0 + d for the digit button d
    Comma = Digit0 + 10,
    Sign,
    Exponent,
    Correction,
    Zero,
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
    Decimals0, // Decimals0 + n for the menu item "n"
    MessagesToggle = Decimals0 + 5,
    KeyboardEntry,    // next byte: a digit, "," or "."
    KeyboardOperator, // next byte: "=", "+", "-", "*" or "/"
    DeleteKey,
    LoadState, // next bytes: the state record
    ActionCount
};

constexpr char operatorKeys[] = {'=', '+', '-', '*', '/'};
constexpr std::string_view masks[] = {"#0", "#0.#", "#0.##", "#0.###", "#0.####"};
constexpr std::string_view exponentSuffix = "E+00";

// The main window's handlers, reduced to their engine calls and the window
// fields that steer them; the sheet lines themselves are left out, but
// writeSheet's effects on the engine and its formatting are kept.
class WindowModel {
public:
    WindowModel() {
        calc.initialise();
        calc.chainStart = true;
        calc.tapeValue1 = 0;
        calc.tapeValue2 = 0;
    }

    void play(InputBytes& input) {
        // ZYG_FUZZ_TRACE=1 prints every action and the engine after it, to
        // follow a crash file through the replay program.
        static const bool trace = std::getenv("ZYG_FUZZ_TRACE") != nullptr;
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
        if (action < Comma) {
            ajouter(static_cast<char>('0' + (action - Digit0)));
            return;
        }
        if (action >= Decimals0 && action < MessagesToggle) {
            setDecimals(action - Decimals0);
            return;
        }
        switch (action) {
        case Comma:
            ajouter(',');
            break;
        case Sign:
            signe();
            break;
        case Exponent:
            exposant();
            break;
        case Correction:
            canceled();
            break;
        case Zero:
            zeroKey();
            break;
        case Equals:
        case Plus:
        case Minus:
        case Times:
        case Divide:
            operatorKey(operatorKeys[action - Equals], true);
            break;
        case Euro:
        case Franc:
        case SquareRoot:
        case Square:
        case Pi:
            fonction(action - Euro + 1);
            break;
        case Store:
            calc.storeArmed = !calc.storeArmed;
            break;
        case MemoryF:
        case MemoryD:
        case MemoryM:
            stokage(action);
            break;
        case MessagesToggle:
            calc.messagesOn = !calc.messagesOn;
            break;
        case KeyboardEntry:
            keyboardEntry(input.next());
            break;
        case KeyboardOperator:
            operatorKey(operatorKeys[input.next() % 5], false);
            break;
        case DeleteKey:
            if (!memoryRecalled_) {
                calc.deleteLast();
                refreshDisplay();
            }
            break;
        case LoadState:
            loadState(input);
            break;
        default:
            break;
        }
    }

    // --- Entry keys ---

    void refreshDisplay() {
        const std::optional<std::string> text = calc.displayText();
        if (!text) {
            return;
        }
        check(text->size() <= OperandText::capacity, "display text too long", *text);
        try {
            zyg::StrToFloat(*text);
        } catch (const zyg::EConvertError&) {
            zyg::fuzz::fail("display text is not a number", *text);
        }
    }

    void resetAfterError() {
        calc.reset(1);
        refreshDisplay();
    }

    void endErrorState() {
        if (calc.opState == 'F') {
            resetAfterError();
            calc.opState = ' ';
            refreshDisplay();
        }
    }

    void enterCharacter(char ch) {
        calc.storeArmed = false;
        memoryRecalled_ = false;
        calc.moveCursor(1);
        calc.putChar(ch);
        refreshDisplay();
    }

    void ajouter(char ch) {
        if (!calc.functionResultShown) {
            enterCharacter(ch);
        }
        endErrorState();
    }

    // The keyboard enters digits even over a function result; "." is the comma.
    void keyboardEntry(std::uint8_t pick) {
        const char ch = pick % 12 < 10 ? static_cast<char>('0' + pick % 12) : ',';
        enterCharacter(ch);
        endErrorState();
    }

    void signe() {
        calc.toggleSign();
        refreshDisplay();
    }

    void exposant() {
        if (calc.getPosition(2) + 4 < digitLimit) {
            calc.startExponent();
            calc.displayText();
        }
    }

    void canceled() {
        if (!memoryRecalled_ && !calc.functionResultShown) {
            calc.deleteLast();
            refreshDisplay();
        }
    }

    void zeroKey() {
        calc.functionResultShown = false;
        calc.reset(1);
        refreshDisplay();
    }

    // --- Operator and equals keys; the keyboard's leave functionResultShown ---

    void operatorKey(char op, bool button) {
        calc.storeArmed = false;
        if (button) {
            calc.functionResultShown = false;
        }
        calc.setPosition(2, 1);
        const bool secondOperandTyped = calc.getPosition(1) == 2 && calc.operandValue(2) != 0.0;
        if (secondOperandTyped || (calc.getOperator() == '=' && !calc.chainStart)) {
            applyPendingOperation();
        }
        refreshDisplay();
        if (calc.opState == 'F') {
            resetAfterError();
            calc.opState = ' ';
            return;
        }
        calc.setOperator(op);
        if (calc.getOperator() == '=' && !calc.chainStart) {
            writeSheet('=', 0);
        }
        if (calc.getPosition(1) == 1 && calc.operandValue(1) != 0.0) {
            calc.switchOperand(1);
        }
    }

    void applyPendingOperation() {
        if (calc.chainStart) {
            calc.tapeValue1 = calc.operandValue(1);
        }
        calc.tapeValue2 = calc.operandValue(2);
        calc.opState = calc.getOperator();
        calc.compute();
        if (calc.operandValue(1) != 0.0) {
            writeSheet(' ', 0);
        }
        if (!calc.chainStart) {
            calc.tapeValue1 = calc.operandValue(1);
        }
        if (calc.opState != '=' && calc.opState != 'F') {
            writeSheet(calc.opState, 0);
        }
        if (calc.opState == 'F') {
            return;
        }
        if (calc.operandValue(1) == 0.0 && !calc.chainStart) {
            calc.reset(1);
        }
        calc.setPosition(1, 1);
        calc.setPosition(2, 1);
    }

    // The sheet writer's reads and writes of engine fields, and the texts it
    // would format.
    void writeSheet(char opChar, int functionCode) {
        sheetText(calc.tapeValue1);
        sheetText(calc.tapeValue2);
        calc.chainStart = false;
        if (opChar == '=') {
            sheetText(calc.operandValue(1));
        } else if (opChar == ' ') {
            calc.tapeValue1 = calc.operandValue(calc.getPosition(1));
            if (functionCode >= 1 && functionCode <= 4) {
                sheetText(calc.tapeValue1);
            }
        }
    }

    void sheetText(double x) {
        const std::string text = zyg::FormatFloat(calc.getMask(), x);
        check(!text.empty(), "empty sheet number");
    }

    // --- Function and memory keys ---

    void fonction(int code) {
        calc.applyFunction(code);
        if (calc.opState != 'F') {
            writeSheet(' ', code);
        }
        refreshDisplay();
        if (calc.getPosition(1) == 1 && calc.opState != 'F') {
            calc.switchOperand(1);
        }
        if (calc.opState == 'F') {
            calc.opState = ' ';
            resetAfterError();
        }
    }

    void stokage(Action key) {
        double& memory = key == MemoryF   ? calc.memoryF
                         : key == MemoryD ? calc.memoryD
                                          : calc.memoryM;
        double v = calc.operandValue(calc.getPosition(1));
        if (v == 0.0 && calc.getPosition(1) == 2) {
            v = calc.operandValue(1);
        }
        if (calc.storeArmed && v != 0.0) {
            memory = v;
            calc.setPosition(2, 25);
        }
        const bool recall =
            calc.getPosition(1) == 2 || (calc.operandValue(1) == 0.0 && !calc.storeArmed);
        if (recall) {
            calc.setOperandValue(calc.getPosition(1), memory);
            calc.setPosition(2, 23);
            refreshDisplay();
            memoryRecalled_ = true;
        }
        calc.storeArmed = false;
        // The status text shown over the key.
        check(!zyg::FormatFloat("#0.0########", memory).empty(), "empty memory hint");
    }

    // --- Menus and the state file ---

    void setDecimals(int option) {
        calc.setDecimals(option);
        // The new mask goes without "E+00" until exponent entry ends.
        maskWithoutExponent_ = calc.exponentMode;
    }

    // A state file as the window loads it: the record is checked as the
    // window checks it, and one the window refuses changes nothing. The
    // operand texts are drawn from the characters of numbers, so that many
    // records are accepted; the memories are any bits when the flags say so.
    void loadState(InputBytes& input) {
        static constexpr std::string_view numberCharacters = " 0123456789,E+-";
        const std::uint8_t flags = input.next();
        zyg::StateRecord record;
        for (OperandText* text : {&record.operands.operand1, &record.operands.operand2}) {
            text->length = input.next() % 27;
            for (char& ch : text->chars) {
                ch = numberCharacters[input.next() % numberCharacters.size()];
            }
        }
        record.operands.activeOperand = (flags & 1) != 0 ? 2 : 1;
        record.memoryF = calc.memoryF;
        record.memoryD = calc.memoryD;
        record.memoryM = calc.memoryM;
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
        if (zyg::checkStateRecord(record) != zyg::RecordFault::Usable) {
            return;
        }
        zyg::restoreState(calc, record);
        refreshDisplay();
    }

    void printState(Action action) const {
        static constexpr const char* names[] = {"0",
                                                "1",
                                                "2",
                                                "3",
                                                "4",
                                                "5",
                                                "6",
                                                "7",
                                                "8",
                                                "9",
                                                ",",
                                                "-/+",
                                                "E",
                                                "C",
                                                "zero",
                                                "=",
                                                "+",
                                                "-",
                                                "*",
                                                "/",
                                                "Euro",
                                                "Franc",
                                                "rc",
                                                "x2",
                                                "pi",
                                                "STO",
                                                "F",
                                                "D",
                                                "M",
                                                "decimals 0",
                                                "decimals 1",
                                                "decimals 2",
                                                "decimals 3",
                                                "decimals 4",
                                                "messages",
                                                "keyboard digit",
                                                "keyboard operator",
                                                "Delete",
                                                "load"};
        static_assert(std::size(names) == ActionCount);
        const std::string op1(calc.operand1.text());
        const std::string op2(calc.operand2.text());
        std::fprintf(stderr,
                     "%-17s op1 \"%s\" op2 \"%s\" active %d cursor %d limit %d comma %d "
                     "exponent %d mask %s pending '%c' function %d\n",
                     names[action], op1.c_str(), op2.c_str(), calc.activeOperand, calc.cursor,
                     calc.cursorLimit, calc.commaEntered, calc.exponentMode, calc.getMask().c_str(),
                     calc.pendingOperator, calc.functionResultShown);
    }

    // --- Invariants ---

    void checkInvariants() {
        check(calc.activeOperand == 1 || calc.activeOperand == 2, "active operand not 1 or 2");
        check(calc.cursorLimit <= OperandText::capacity, "cursorLimit above 25");
        check(calc.operand1.length <= OperandText::capacity, "operand 1 longer than 25");
        check(calc.operand2.length <= OperandText::capacity, "operand 2 longer than 25");
        checkMask();
        checkTextsConvert();
    }

    void checkMask() {
        const std::string mask = calc.getMask();
        const bool exponentMask = mask.size() > exponentSuffix.size() &&
                                  mask.compare(mask.size() - 4, 4, exponentSuffix) == 0;
        const std::string plain = exponentMask ? mask.substr(0, mask.size() - 4) : mask;
        check(std::find(std::begin(masks), std::end(masks), plain) != std::end(masks),
              "display mask malformed", mask);
        if (!calc.exponentMode) {
            maskWithoutExponent_ = false;
        }
        if (maskWithoutExponent_) {
            check(!exponentMask, "mask regained E+00 before exponent entry ended", mask);
        } else {
            check(exponentMask == calc.exponentMode, "mask and exponentMode disagree", mask);
        }
    }

    void checkTextsConvert() {
        for (int n : {1, 2}) {
            const std::string text(calc.operand(n).text());
            try {
                zyg::StrToFloat(text);
            } catch (const zyg::EConvertError&) {
                zyg::fuzz::fail("an operand text does not convert", text);
            }
        }
    }

    static constexpr int digitLimit = 23;

    KnownMessages messages_;
    calculette calc{&messages_};
    bool memoryRecalled_ = false;
    bool maskWithoutExponent_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputBytes input(data, size);
    WindowModel window;
    window.play(input);
    return 0;
}
