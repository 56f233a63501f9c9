// Boxes and dialogs for tests and zyg-replay: every box is recorded and
// answered from queues filled beforehand, and nothing blocks.
#pragma once

#include "dialogs.h"

#include <deque>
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

    const std::vector<Box>& boxes() const { return boxes_; }
    // Object names of the file dialogs shown, in order.
    const QStringList& fileDialogsShown() const { return fileDialogs_; }

    // "message", "information", "warning", "error" or "general".
    static QString kindName(BoxKind kind);

    BoxAnswer showBox(BoxKind kind, const QString& text) override;
    void runFileDialog(FileDialogSettings& settings,
                       const std::function<void(const QString&)>& onConfirm) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    void showModal(QWidget* window) override;

private:
    std::vector<Box> boxes_;
    std::deque<BoxAnswer> answers_;
    std::deque<QString> files_;
    std::deque<QFont> fonts_;
    QStringList fileDialogs_;
};

} // namespace zyg
