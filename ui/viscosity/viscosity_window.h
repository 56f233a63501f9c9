// SPDX-License-Identifier: GPL-3.0-or-later
// The viscosity-index window: looks up the basic value H and D = L - H for the
// viscosity at 100 degC in the table file "viscosite.tab" and lists H, the
// exponent N, the viscosity index VI and, below 100, the index VI2 of the
// formula for low indexes (ASTM D2270). The computation is the engine's
// (viscosity_index.h); the window shows what it gives.
#pragma once

#include "engine/viscosity_index.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zyg {

class Dialogs;

class ViscosityWindow : public QDialog {
    Q_OBJECT

public:
    explicit ViscosityWindow(Dialogs& dialogs, QWidget* parent = nullptr);

    // The lines of the result list, as shown.
    QStringList resultLines() const;

    // Uses this table file from now on, read again at the next press; an empty
    // path goes back to looking the table up by name (see findTable).
    void setTablePath(const QString& path);

    // "viscosite.tab" in the working directory, else beside the executable,
    // else in the installed data folder; empty when none exists.
    static QString findTable();

    static constexpr const char* tableFileName = "viscosite.tab";

    // The calculate button's command: looks up and computes the index of the
    // two viscosities and shows the result.
    void calculate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void arrangeTabOrder();
    const ViscosityTable* table();
    void showResult(const ViscosityIndexResult& result);
    void appendLine(const std::string& line);
    void resetEdits();

    Dialogs& dialogs_;
    QString tablePath_;

    QLineEdit* viscosity100_ = nullptr;
    QLineEdit* viscosity40_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPlainTextEdit* results_ = nullptr;

    // Read at the first press that needs it and kept; a table that could not
    // be read is tried again at the next press.
    std::optional<ViscosityTable> table_;
};

} // namespace zyg
