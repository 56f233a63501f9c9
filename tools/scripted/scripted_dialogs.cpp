// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scripted/scripted_dialogs.h"

#include <QDir>
#include <QPrinter>
#include <QWidget>
#include <optional>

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
    // The box is recorded before its answer is chosen, so boxes() lists every box; only the
    // general kind has its text passed through withFullStop.
    boxes_.push_back({kind, boxTitle(kind), kind == BoxKind::General ? withFullStop(text) : text});
    // Only warning boxes take a queued answer; every other kind returns Ok and leaves the queue
    // for the next warning.
    if (kind != BoxKind::Warning || answers_.empty()) {
        return BoxAnswer::Ok;
    }
    const BoxAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedDialogs::runFileDialog(FileDialogSettings& settings,
                                    const std::function<void(const QString&)>& onConfirm) {
    // The dialog's name is recorded even when the dialog ends up cancelled.
    fileDialogs_.append(settings.name);
    if (files_.empty()) {
        return;
    }
    const QString chosen = files_.front();
    files_.pop_front();
    // A "-" entry is used up and cancels, leaving settings untouched and onConfirm uncalled.
    if (chosen == QStringLiteral("-")) {
        return;
    }
    // A relative entry resolves against the current folder: "out.csv" with /tmp/w current becomes
    // /tmp/w/out.csv, which is stored in settings and handed to onConfirm.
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

// The window is shown application-modal but not run in its own loop, so the call returns at once.
void ScriptedDialogs::showModal(QWidget* window) {
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

bool ScriptedDialogs::choosePrinter(QPrinter& printer) {
    // Counted before the queue is looked at, so cancelled print dialogs count too.
    ++printDialogs_;
    if (printFiles_.empty()) {
        return false;
    }
    const QString chosen = printFiles_.front();
    printFiles_.pop_front();
    if (chosen == QStringLiteral("-")) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::current().absoluteFilePath(chosen));
    return true;
}

namespace {

// The next text queued for a dialog of one line; none, as a cancel, when the
// queue is empty or the text is "-".
std::optional<QString> nextAnswer(std::deque<QString>& queued) {
    if (queued.empty()) {
        return std::nullopt;
    }
    const QString answer = queued.front();
    queued.pop_front();
    if (answer == QStringLiteral("-")) {
        return std::nullopt;
    }
    return answer;
}

} // namespace

std::optional<QString> ScriptedDialogs::askNumber(const QString& number, const QString& refusal) {
    // Recorded before answering, so a dialog reopened on a refused text adds a second entry
    // carrying that refusal.
    numberDialogs_.push_back({number, refusal});
    return nextAnswer(numbers_);
}

std::optional<QString> ScriptedDialogs::askVatRate(const QString& rate) {
    vatRateDialogs_.append(rate);
    return nextAnswer(vatRates_);
}

// Records every step in the list of progresses, so that what a test reads
// there is the work as it went; the record outlives the report.
class ScriptedDialogs::ScriptedProgress : public ProgressReport {
public:
    ScriptedProgress(std::vector<Progress>& all, std::optional<int> cancelAt,
                     std::optional<std::size_t>& running)
        : all_(all), index_(all.size() - 1), cancelAt_(cancelAt), running_(running) {
        running_ = index_;
    }
    // Once the report is gone cancelProgress does nothing, while its entry stays in progresses_
    // for reading.
    ~ScriptedProgress() override { running_.reset(); }
    ScriptedProgress(const ScriptedProgress&) = delete;
    ScriptedProgress& operator=(const ScriptedProgress&) = delete;

    bool reached(int done) override {
        // Looked up by index each time, since a reference held across calls would dangle if the
        // vector reallocated.
        Progress& progress = all_[index_];
        progress.reached = done;
        // With cancelAt 3, reached(2) returns true and reached(3) marks the entry cancelled and
        // returns false; with 0 the first report cancels. Once set, cancelled stays set, including
        // when cancelProgress set it.
        if (cancelAt_ && done >= *cancelAt_) {
            progress.cancelled = true;
        }
        return !progress.cancelled;
    }

private:
    std::vector<Progress>& all_;
    std::size_t index_;
    std::optional<int> cancelAt_;
    std::optional<std::size_t>& running_;
};

std::unique_ptr<ProgressReport> ScriptedDialogs::startProgress(const QString& text, int total) {
    std::optional<int> cancelAt;
    // Each progress takes at most one queued cancel step, in queue order.
    if (!progressCancels_.empty()) {
        cancelAt = progressCancels_.front();
        progressCancels_.pop_front();
    }
    progresses_.push_back({text, total, 0, false});
    return std::make_unique<ScriptedProgress>(progresses_, cancelAt, running_);
}

void ScriptedDialogs::cancelProgress() {
    // Only a progress whose report is still alive can be marked; otherwise this does nothing.
    if (running_) {
        progresses_[*running_].cancelled = true;
    }
}

} // namespace zyg
