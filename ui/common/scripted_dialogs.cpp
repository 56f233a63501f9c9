/*
 * Answers each dialog from queues filled in advance instead of showing it, and records the boxes
 * and file dialog names. An empty queue gives Ok, no file chosen or no font, so a script never
 * blocks.
 */
#include "scripted_dialogs.h"

#include <QDir>
#include <QWidget>

namespace zyg {

QString ScriptedDialogs::kindName(BoxKind kind) {
    switch (kind) {
    case BoxKind::Message:
        return QStringLiteral("message");
    case BoxKind::Information:
        return QStringLiteral("information");
    case BoxKind::Warning:
        return QStringLiteral("warning");
    case BoxKind::Error:
        return QStringLiteral("error");
    case BoxKind::General:
        break;
    }
    return QStringLiteral("general");
}

BoxAnswer ScriptedDialogs::showBox(BoxKind kind, const QString& text) {
    boxes_.push_back({kind, boxTitle(kind), kind == BoxKind::General ? withFullStop(text) : text});
    // Only a Warning offers a choice, so only it uses up a queued answer.
    if (kind != BoxKind::Warning || answers_.empty()) {
        return BoxAnswer::Ok;
    }
    const BoxAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedDialogs::runFileDialog(FileDialogSettings& settings,
                                    const std::function<void(const QString&)>& onConfirm) {
    fileDialogs_.append(settings.name);
    if (files_.empty()) {
        return;
    }
    const QString chosen = files_.front();
    files_.pop_front();
    // "-" plays a cancelled dialog: the entry is used up, onConfirm never runs and the file name
    // stays.
    if (chosen == QStringLiteral("-")) {
        return;
    }
    const QString path = QDir::current().absoluteFilePath(chosen);
    settings.fileName = path;
    onConfirm(path);
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont&) {
    if (fonts_.empty()) {
        return std::nullopt;
    }
    const QFont font = fonts_.front();
    fonts_.pop_front();
    return font;
}

// Returns at once, without waiting for the window to close.
void ScriptedDialogs::showModal(QWidget* window) {
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

} // namespace zyg
