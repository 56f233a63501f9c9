// SPDX-License-Identifier: GPL-3.0-or-later
// Streams of commands to the calculator core as plain values, so that a
// stream can be fed to a fresh calculator again, changed as a correction
// changes it; and the window's side of the core, with the sheet it keeps.
// Shared by the correction tests and the correction fuzzer.
#pragma once

#include "engine/calculator.h"
#include "engine/number_text.h"
#include "engine/state_record.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zyg::stream {

struct Command {
    enum Kind {
        Key,
        Character,
        Edit,
        Paste,
        Decimals,
        Boxes,
        Habits,
        Saved,
        StartSpan,
        Load,
        Vat,
        VatRate
    };
    Kind kind;
    int code;
    std::string text; // a paste
    // code: the decimals option, for Habits 1 to set today's habits, 0 to clear them, for Vat
    // the VatWay, for VatRate the rate in hundredths of a percent
    StateRecord record; // a load

    Command(Kind kind = Key, int code = 0, std::string text = {}, StateRecord record = {})
        : kind(kind), code(code), text(std::move(text)), record(record) {}
};

// The window: the sheet as lines, the display, the boxes and the "C" key.
class Window : public CalculatorEvents {
public:
    std::vector<std::string> sheet;
    std::size_t spanStart = 0; // the sheet's first line of the span
    std::string display;
    std::vector<std::string> boxes;
    bool clearKeyEnabled = true;
    std::size_t spanReplacements = 0;

    void displayChanged(const std::string& text) override { display = text; }
    void sheetLineAppended(const std::string& line) override { sheet.push_back(line); }
    void noticeShown(NoticeKind, const std::string& text) override { boxes.push_back(text); }
    void clearKeyEnabledChanged(bool enabled) override { clearKeyEnabled = enabled; }
    void spanLinesReplaced(const std::vector<std::string>& lines) override {
        sheet.resize(spanStart);
        sheet.insert(sheet.end(), lines.begin(), lines.end());
        ++spanReplacements;
    }

    std::vector<std::string> spanLines() const {
        return {sheet.begin() + static_cast<std::ptrdiff_t>(spanStart), sheet.end()};
    }
};

// The whole state of two calculators, field by field, and what the window
// cannot see of them.
inline bool sameState(const Calculator& got, const Calculator& want) {
    const EngineState a = got.state();
    const EngineState b = want.state();
    const bool operands = a.operand1 == b.operand1 && a.operand2 == b.operand2 &&
                          a.activeOperand == b.activeOperand && a.displayMask == b.displayMask &&
                          a.cursor == b.cursor && a.commaEntered == b.commaEntered &&
                          a.exponentMode == b.exponentMode && a.cursorLimit == b.cursorLimit &&
                          a.decimalSpan == b.decimalSpan;
    const bool steps =
        a.pendingOperator == b.pendingOperator && a.functionResultShown == b.functionResultShown &&
        a.messagesOn == b.messagesOn && a.todaysHabits == b.todaysHabits &&
        a.vatRate == b.vatRate && a.memoryF == b.memoryF && a.memoryD == b.memoryD &&
        a.memoryM == b.memoryM && a.storeArmed == b.storeArmed && a.chainStart == b.chainStart &&
        a.firstOperandLineValue == b.firstOperandLineValue &&
        a.operatorLineValue == b.operatorLineValue && a.appliedOperator == b.appliedOperator &&
        a.inError == b.inError;
    return operands && steps && got.memoryRecalled() == want.memoryRecalled() &&
           got.clearKeyEnabled() == want.clearKeyEnabled();
}

// Gives the command to the calculator as the window gives it; a load or a
// span's start also marks where the window's span begins.
inline void apply(Calculator& calc, Window& window, const Command& command) {
    switch (command.kind) {
    case Command::Key:
        calc.pressKey(static_cast<Key>(command.code));
        return;
    case Command::Character:
        calc.typeCharacter(static_cast<char>(command.code));
        return;
    case Command::Edit:
        calc.pressEditKey(static_cast<EditKey>(command.code));
        return;
    case Command::Paste:
        calc.pasteNumber(command.text);
        return;
    case Command::Decimals:
        calc.chooseDecimals(command.code);
        return;
    case Command::Boxes:
        calc.toggleInformationBoxes();
        return;
    case Command::Habits:
        calc.setTodaysHabits(command.code != 0);
        return;
    case Command::Saved:
        calc.saved();
        return;
    case Command::Vat:
        calc.applyVat(static_cast<VatWay>(command.code));
        return;
    case Command::VatRate:
        calc.setVatRate(VatRate(static_cast<std::uint16_t>(command.code)));
        return;
    case Command::StartSpan:
        window.sheet = {"-FEUILLE DE CALCUL-"};
        window.spanStart = window.sheet.size();
        calc.startSpan();
        return;
    case Command::Load:
        window.sheet = {"-FEUILLE DE CALCUL-", "loaded"};
        calc.load(command.record);
        window.spanStart = window.sheet.size();
        return;
    }
}

// The stream with the commands at the positions (counted from the span's
// first command) taken out and a paste of the text in place of the first.
inline std::vector<Command> corrected(std::vector<Command> commands, std::size_t spanFirst,
                                      const std::vector<std::size_t>& positions,
                                      const std::string& text) {
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(spanFirst + *at));
    }
    Command paste{Command::Paste};
    paste.text = text;
    commands.insert(commands.begin() + static_cast<std::ptrdiff_t>(spanFirst + positions.front()),
                    paste);
    return commands;
}

// Where the span of a stream begins: after its last load or span start.
inline std::size_t spanFirstOf(const std::vector<Command>& commands) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].kind == Command::StartSpan || commands[i].kind == Command::Load) {
            first = i + 1;
        }
    }
    return first;
}

// The value a text enters as a paste, or none when it is no number.
inline std::optional<double> pastedValue(const std::string& text) {
    const PasteReading reading = readPastedNumber(text);
    const auto* number = std::get_if<PastedNumber>(&reading);
    if (number == nullptr) {
        return std::nullopt;
    }
    std::string written = (number->negative ? "-" : "") + number->mantissa;
    if (!number->exponentDigits.empty()) {
        written += (number->exponentNegative ? "E-" : "E") + number->exponentDigits;
    }
    return parseNumber(written);
}

// The commands given so far, kept as the calculator's journal keeps them: a
// correction takes the entry's commands out and puts a paste in their place;
// a correction of that paste alone changes its text, or, back to the number
// the dialog first showed, puts the entry's own commands back.
class Stream {
public:
    void add(const Command& command) { items_.push_back({command}); }

    std::vector<Command> live() const {
        std::vector<Command> commands;
        for (const Item& item : items_) {
            if (item.skippedBy < 0) {
                commands.push_back(item.command);
            }
        }
        return commands;
    }

    // The entry's positions count the span's commands still given; shown is
    // the number the dialog showed for the line.
    void correct(const std::vector<std::size_t>& entry, const std::string& text,
                 const std::string& shown) {
        const std::vector<std::size_t> at = itemsAt(entry);
        Item& first = items_[at.front()];
        if (at.size() == 1 && first.correction >= 0) {
            const int correction = first.correction;
            if (pastedValue(text) == pastedValue(firstNumbers_[correction])) {
                for (Item& item : items_) {
                    item.skippedBy = item.skippedBy == correction ? -1 : item.skippedBy;
                }
                items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at.front()));
            } else {
                first.command.text = text;
            }
            return;
        }
        const int correction = static_cast<int>(firstNumbers_.size());
        firstNumbers_.push_back(shown);
        for (const std::size_t i : at) {
            items_[i].skippedBy = correction;
        }
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at.front()),
                      Item{Command{Command::Paste, 0, text}, -1, correction});
    }

private:
    struct Item {
        Command command;
        int skippedBy = -1;
        int correction = -1;
    };

    std::vector<std::size_t> itemsAt(const std::vector<std::size_t>& entry) const {
        const std::size_t spanFirst = spanFirstOf(live());
        std::vector<std::size_t> at;
        std::size_t position = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].skippedBy >= 0) {
                continue;
            }
            if (position >= spanFirst &&
                std::find(entry.begin(), entry.end(), position - spanFirst) != entry.end()) {
                at.push_back(i);
            }
            ++position;
        }
        return at;
    }

    std::vector<Item> items_;
    std::vector<std::string> firstNumbers_;
};

} // namespace zyg::stream
