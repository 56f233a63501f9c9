// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box and dialog of the program goes through Dialogs, so that
// tests and zyg-replay can script the answers. QtDialogs shows real modal
// boxes; ScriptedDialogs records each box and answers from a queue.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace zyg {

// Message: the plain box captioned with the application title, OK.
// Information: title "Information", information icon, OK.
// Warning: title "Avertissement", OK and "Annuler".
// Error: title "Erreur", OK.
// General: the application's general error box (application title, error icon, OK);
//          its text gets the full stop of withFullStop().
enum class BoxKind { Message, Information, Warning, Error, General };
enum class BoxAnswer { Ok, Cancel };

struct FileDialogSettings {
    QString name; // object name, "OpenDialog1" or "SaveDialog1"
    QString title;
    QString fileName; // opens on this name; updated with the name last confirmed
    QStringList filters;
    bool save = false;
};

// A long piece of work that shows how far it has gone and can be cancelled.
class ProgressReport {
public:
    virtual ~ProgressReport() = default;
    // done of the total steps are done; false once the user has cancelled.
    virtual bool reached(int done) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual BoxAnswer showBox(BoxKind kind, const QString& text) = 0;

    // Shows the file dialog until it closes. onConfirm runs with the confirmed
    // full path while the dialog is still open; cancelling never calls it.
    virtual void runFileDialog(FileDialogSettings& settings,
                               const std::function<void(const QString&)>& onConfirm) = 0;

    // The confirmed font, or nothing when the dialog is cancelled.
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;

    // Shows a window modally; the real implementation returns when it closes.
    virtual void showModal(QWidget* window) = 0;

    // The print dialog, set up on printer; false when it is cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;

    // The dialog that corrects a number of the sheet, opened on the number:
    // the text confirmed, as typed, or nothing when it is cancelled. Opened
    // again on a text the calculator refused, it shows why (refusal, with
    // the calculator's line breaks) under the field; refusal is empty the
    // first time.
    virtual std::optional<QString> askNumber(const QString& number, const QString& refusal) = 0;

    // The dialog of "Autre taux...", opened on the rate in force: the text
    // confirmed, as typed, or nothing when it is cancelled.
    virtual std::optional<QString> askVatRate(const QString& rate) = 0;

    // Shows the progress of a work of total steps (a dialog with a cancel
    // button, for as long as the report lives, once the work lasts).
    virtual std::unique_ptr<ProgressReport> startProgress(const QString& text, int total) = 0;
    // Cancels the work whose progress is shown, as its cancel button does:
    // the work stops at its next step. Nothing when no work is under way.
    virtual void cancelProgress() = 0;
};

// Appends "." unless the text ends with "." or a character before it in the
// character table (a blank, a line end, "!" or ")" for instance).
QString withFullStop(const QString& text);

// The title bar text of a box of this kind.
QString boxTitle(BoxKind kind);

inline constexpr const char* applicationTitle = "ZYG CALCULETTE";

} // namespace zyg
