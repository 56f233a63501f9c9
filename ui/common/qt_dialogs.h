// SPDX-License-Identifier: GPL-3.0-or-later
// The real boxes and dialogs, shown modally over the active window.
#pragma once

#include "ui/common/dialogs.h"

#include <QPointer>
#include <QProgressDialog>

namespace zyg {

class QtDialogs : public Dialogs {
public:
    BoxAnswer showBox(BoxKind kind, const QString& text) override;
    void runFileDialog(FileDialogSettings& settings,
                       const std::function<void(const QString&)>& onConfirm) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    void showModal(QWidget* window) override;
    bool choosePrinter(QPrinter& printer) override;
    std::optional<QString> askNumber(const QString& number, const QString& refusal) override;
    std::optional<QString> askVatRate(const QString& rate) override;
    std::unique_ptr<ProgressReport> startProgress(const QString& text, int total) override;
    void cancelProgress() override;

private:
    // The progress dialog of the work under way, while its report lives.
    QPointer<QProgressDialog> progress_;
};

} // namespace zyg
