// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted dialogs of the program, which record every box as shown and
// answer OK, plus the result list as it stood when each box was shown.
#pragma once

#include "tools/scripted/scripted_dialogs.h"

#include <QStringList>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Readable QString values in the failure messages of GoogleTest.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class RecordingDialogs : public zyg::ScriptedDialogs {
public:
    std::function<QStringList()> currentLines;
    std::vector<QStringList> linesAtBox; // of the boxes since forgetBoxes()

    // The boxes shown since forgetBoxes().
    std::vector<Box> shown() const {
        return {boxes().begin() + static_cast<std::ptrdiff_t>(forgotten_), boxes().end()};
    }
    void forgetBoxes() {
        forgotten_ = boxes().size();
        linesAtBox.clear();
    }

    zyg::BoxAnswer showBox(zyg::BoxKind kind, const QString& text) override {
        linesAtBox.push_back(currentLines ? currentLines() : QStringList{});
        return ScriptedDialogs::showBox(kind, text);
    }
    void runFileDialog(zyg::FileDialogSettings&,
                       const std::function<void(const QString&)>&) override {
        ADD_FAILURE() << "the viscosity window opens no file dialog";
    }
    std::optional<QFont> chooseFont(const QFont&) override {
        ADD_FAILURE() << "the viscosity window opens no font dialog";
        return std::nullopt;
    }

private:
    std::size_t forgotten_ = 0;
};
