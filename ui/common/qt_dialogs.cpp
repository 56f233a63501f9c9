// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace zyg {

namespace {

// Room for the title bar's icon and its buttons, in lines of its font.
constexpr int titleBarControlsInLines = 8;

// The calculator's messages mark their line breaks with a carriage return.
QString withLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QMessageBox::Icon iconFor(BoxKind kind) {
    switch (kind) {
    case BoxKind::Information:
        return QMessageBox::Information;
    case BoxKind::Warning:
        return QMessageBox::Warning;
    case BoxKind::Error:
    case BoxKind::General:
        return QMessageBox::Critical;
    case BoxKind::Message:
        break;
    }
    return QMessageBox::NoIcon;
}

// Confirming a name runs the confirm handler while the dialog is still on
// screen, then closes it, whatever the handler did.
class ConfirmingFileDialog : public QFileDialog {
public:
    ConfirmingFileDialog(QWidget* parent, const std::function<void(const QString&)>& onConfirm)
        : QFileDialog(parent), onConfirm_(onConfirm) {}

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty() || QFileInfo(chosen.first()).isDir()) {
            QFileDialog::accept(); // opens the folder
            return;
        }
        confirmed_ = QFileInfo(chosen.first()).absoluteFilePath();
        onConfirm_(confirmed_);
        QFileDialog::accept();
    }

    QString confirmed() const { return confirmed_; }

private:
    const std::function<void(const QString&)>& onConfirm_;
    QString confirmed_;
};

// The toolkit's file dialog keeps its history, folders and view in the user's
// settings ("QtProject") when it closes, but the program keeps nothing between
// runs and writes no file but those the user names. User settings are sent to
// the read-only resources instead, where nothing can be written and nothing
// is found. (On Windows the native format is the registry, which this does
// not reach.)
void keepNoFileDialogSettings() {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral(":/no-settings"));
    }
}

// The dialog appears once the work has lasted half a second. Each update
// while it is shown runs a round of events (painting, the cancel button),
// which a work of millions of steps cannot afford at every step: a few
// updates a second are enough for the eye and the hand.
class DialogProgress : public ProgressReport {
public:
    DialogProgress(const QString& text, int total, QPointer<QProgressDialog>& running)
        : dialog_(text, QStringLiteral("Annuler"), 0, total, QApplication::activeWindow()) {
        running = &dialog_;
        dialog_.setObjectName(QStringLiteral("ProgressDialog1"));
        dialog_.setWindowTitle(QString::fromLatin1(applicationTitle));
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(500);
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        dialog_.setValue(0);
        sinceUpdate_.start();
    }

    bool reached(int done) override {
        if (done >= dialog_.maximum() || sinceUpdate_.hasExpired(updateEveryMs)) {
            dialog_.setValue(done);
            sinceUpdate_.restart();
        }
        return !dialog_.wasCanceled();
    }

private:
    static constexpr qint64 updateEveryMs = 50;
    QProgressDialog dialog_;
    QElapsedTimer sinceUpdate_;
};

// A dialog no wider than its field would have the window manager cut its
// title short. Its width leaves room for the title, in the title bar's font
// or the dialog's when that is wider, and for the bar's icon and buttons.
void keepTitleWhole(QDialog& dialog) {
    const QString title = dialog.windowTitle();
    const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const QFontMetrics dialogFont(dialog.font());
    const int text =
        std::max(titleFont.horizontalAdvance(title), dialogFont.horizontalAdvance(title));
    const int barControls =
        titleBarControlsInLines * std::max(titleFont.height(), dialogFont.height());
    dialog.setMinimumWidth(text + barControls);
}

} // namespace

BoxAnswer QtDialogs::showBox(BoxKind kind, const QString& text) {
    const QString shown = kind == BoxKind::General ? withFullStop(text) : text;
    QMessageBox box(iconFor(kind), boxTitle(kind), withLineBreaks(shown), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    if (kind == BoxKind::Warning) {
        QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    }
    box.exec();
    return box.clickedButton() == ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
}

void QtDialogs::runFileDialog(FileDialogSettings& settings,
                              const std::function<void(const QString&)>& onConfirm) {
    const std::function<void(const QString&)> confirm = [&](const QString& path) {
        settings.fileName = path;
        onConfirm(path);
    };
    keepNoFileDialogSettings();
    ConfirmingFileDialog dialog(QApplication::activeWindow(), confirm);
    dialog.setObjectName(settings.name);
    dialog.setWindowTitle(settings.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(settings.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString());
    dialog.setNameFilters(settings.filters);
    if (!settings.filters.isEmpty()) {
        dialog.selectNameFilter(settings.filters.first());
    }
    const QFileInfo start(settings.fileName);
    dialog.setDirectory(start.isAbsolute() ? start.absolutePath() : QDir::currentPath());
    dialog.selectFile(start.fileName());
    dialog.exec();
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& initial) {
    bool ok = false;
    const QFont font =
        QFontDialog::getFont(&ok, initial, QApplication::activeWindow(), QString(),
                             QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts |
                                 QFontDialog::MonospacedFonts);
    if (!ok) {
        return std::nullopt;
    }
    return font;
}

void QtDialogs::showModal(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        return;
    }
    // A plain window: block here until it is hidden again.
    QPointer<QWidget> guard(window);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    QEventLoop loop;
    while (guard && guard->isVisible()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Page ranges are not offered: the sheet is printed whole.
bool QtDialogs::choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setWindowTitle(QStringLiteral("IMPRIMER LA FEUILLE DE CALCUL..."));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// A dialog that asks for one line of text: its object names are the prefix
// followed by "Dialog1", "Label1", "Edit1", "Refusal1", "Ok1" and "Cancel1".
struct OneLineDialog {
    QString prefix;
    QString title;
    QString label;
    QString fieldName; // what a screen reader calls the field
};

// The text comes selected, so that typing replaces it and the arrow keys
// mend it; Enter confirms, Escape cancels. A refusal, when there is one, is
// shown under the field in the dialog's own colours.
std::optional<QString> askOneLine(const OneLineDialog& look, const QString& text,
                                  const QString& refusal) {
    const auto named = [&look](const char* part) { return look.prefix + QLatin1String(part); };
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(named("Dialog1"));
    dialog.setWindowTitle(look.title);
    keepTitleWhole(dialog);
    auto* label = new QLabel(look.label, &dialog);
    label->setObjectName(named("Label1"));
    auto* field = new QLineEdit(text, &dialog);
    field->setObjectName(named("Edit1"));
    field->setAccessibleName(look.fieldName);
    label->setBuddy(field);
    auto* reason = new QLabel(withLineBreaks(refusal), &dialog);
    reason->setObjectName(named("Refusal1"));
    reason->setTextFormat(Qt::PlainText);
    reason->setVisible(!refusal.isEmpty());
    field->setAccessibleDescription(reason->text());
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(named("Ok1"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
        ->setObjectName(named("Cancel1"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(reason);
    layout->addWidget(buttons);
    field->selectAll();
    field->setFocus();
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return field->text();
}

} // namespace

// A refused text comes back selected whole, with the reason under it.
std::optional<QString> QtDialogs::askNumber(const QString& number, const QString& refusal) {
    static const OneLineDialog look{
        QStringLiteral("Correction"), QStringLiteral("Corriger le nombre"),
        QStringLiteral("Nouveau nombre :"), QStringLiteral("Nouveau nombre")};
    return askOneLine(look, number, refusal);
}

std::optional<QString> QtDialogs::askVatRate(const QString& rate) {
    static const OneLineDialog look{QStringLiteral("Rate"), QStringLiteral("Taux de TVA"),
                                    QStringLiteral("Taux en % (de 0 à 100) :"),
                                    QStringLiteral("Taux de TVA")};
    return askOneLine(look, rate, QString());
}

std::unique_ptr<ProgressReport> QtDialogs::startProgress(const QString& text, int total) {
    return std::make_unique<DialogProgress>(text, total, progress_);
}

void QtDialogs::cancelProgress() {
    if (progress_) {
        progress_->cancel();
    }
}

} // namespace zyg
