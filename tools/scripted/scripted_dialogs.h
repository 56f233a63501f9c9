// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes and dialogs for zyg-replay, zyg-screenshot, the tests and the
// benchmarks, never for the program: every box is recorded and
// answered from queues filled beforehand, and nothing blocks.
#pragma once

#include "ui/common/dialogs.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace zyg {

class ScriptedDialogs : public Dialogs {
public:
    struct Box {
        BoxKind kind;
        QString title;
        QString text; // as shown: the general box's text carries its full stop
    };

    // The answer of the next box that asks a question (OK or Annuler); a box
    // that asks with nothing queued gets OK.
    void queueAnswer(BoxAnswer answer) { answers_.push_back(answer); }
    // The path that the next file dialog confirms; "-" cancels it. A file
    // dialog with nothing queued is cancelled.
    void queueFile(const QString& path) { files_.push_back(path); }
    // The font that the next font dialog confirms; nothing queued cancels it.
    void queueFont(const QFont& font) { fonts_.push_back(font); }
    // The PDF file that the next print dialog prints to, as its print-to-file
    // choice does; "-" cancels it. A print dialog with nothing queued is
    // cancelled.
    void queuePrintFile(const QString& path) { printFiles_.push_back(path); }
    // The text that the next number dialog confirms; "-" cancels it. A number
    // dialog with nothing queued is cancelled. A dialog opened again on a
    // refused text takes the next text queued, like any other.
    void queueNumber(const QString& text) { numbers_.push_back(text); }
    // The text that the next VAT rate dialog confirms; "-" cancels it. A
    // rate dialog with nothing queued is cancelled.
    void queueVatRate(const QString& text) { vatRates_.push_back(text); }
    // The next progress dialog is cancelled once this many steps are done
    // (0: before the first); with nothing queued the work runs to its end.
    void queueProgressCancel(int atStep) { progressCancels_.push_back(atStep); }

    struct Progress {
        QString text;
        int total = 0;
        int reached = 0; // the last step reported
        bool cancelled = false;
    };

    const std::vector<Box>& boxes() const { return boxes_; }
    // Object names of the file dialogs shown, in order.
    const QStringList& fileDialogsShown() const { return fileDialogs_; }
    const std::vector<Progress>& progresses() const { return progresses_; }
    int printDialogsShown() const { return printDialogs_; }
    struct NumberDialog {
        QString number;  // the text it opened on
        QString refusal; // why that text was refused; empty the first time
        bool operator==(const NumberDialog&) const = default;
    };
    // The number dialogs shown, in order.
    const std::vector<NumberDialog>& numberDialogsShown() const { return numberDialogs_; }

    // "message", "information", "warning", "error" or "general".
    static QString kindName(BoxKind kind);

    BoxAnswer showBox(BoxKind kind, const QString& text) override;
    void runFileDialog(FileDialogSettings& settings,
                       const std::function<void(const QString&)>& onConfirm) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    void showModal(QWidget* window) override;
    bool choosePrinter(QPrinter& printer) override;
    std::optional<QString> askNumber(const QString& number, const QString& refusal) override;
    // The rates the VAT rate dialogs opened on, in order.
    const QStringList& vatRateDialogsShown() const { return vatRateDialogs_; }
    std::optional<QString> askVatRate(const QString& rate) override;
    std::unique_ptr<ProgressReport> startProgress(const QString& text, int total) override;
    // Marks the progress under way, if any, as cancelled: its work stops at
    // its next step.
    void cancelProgress() override;

private:
    class ScriptedProgress;

    std::vector<Box> boxes_;
    std::deque<BoxAnswer> answers_;
    std::deque<QString> files_;
    std::deque<QFont> fonts_;
    std::deque<QString> printFiles_;
    std::deque<int> progressCancels_;
    std::deque<QString> numbers_;
    std::deque<QString> vatRates_;
    QStringList vatRateDialogs_;
    QStringList fileDialogs_;
    std::vector<NumberDialog> numberDialogs_;
    std::vector<Progress> progresses_;
    std::optional<std::size_t> running_; // in progresses_, while its report lives
    int printDialogs_ = 0;
};

} // namespace zyg
