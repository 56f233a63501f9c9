// Dialogs that show nothing: every box is recorded with the result list as it
// stood when the box was shown, and answered with OK.
#pragma once

#include "main/dialogs.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Readable QString values in the failure messages of GoogleTest.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

struct RecordedBox {
    zyg::BoxKind kind;
    QString text;
    QStringList linesWhenShown;
};

class RecordingDialogs : public zyg::Dialogs {
public:
    std::function<QStringList()> currentLines;
    std::vector<RecordedBox> boxes;

    zyg::BoxAnswer showBox(zyg::BoxKind kind, const QString& text) override {
        boxes.push_back({kind, text, currentLines ? currentLines() : QStringList{}});
        return zyg::BoxAnswer::Ok;
    }
    void runFileDialog(zyg::FileDialogSpec&, const std::function<void(const QString&)>&) override {
        ADD_FAILURE() << "the viscosity window opens no file dialog";
    }
    std::optional<QFont> chooseFont(const QFont&) override {
        ADD_FAILURE() << "the viscosity window opens no font dialog";
        return std::nullopt;
    }
    void showModal(QWidget* window) override { window->show(); }
};
