// The viscosity-index window: looks up the basic value H and D = L - H for the
// viscosity at 100 degC in the table file "viscosite.tab" and lists H, the
// exponent N, the viscosity index VI and, below 100, the index VI2 of the
// formula for low indexes (ASTM D2270). The computation is the engine's
// (viscosity_index.h); the window shows what it gives.
#pragma once

#include "viscosity_index.h"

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
}

class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(zyg::Dialogs& dialogs, QWidget* parent = nullptr);

    // The lines of the result list Memo1, as shown.
    QStringList resultLines() const;

    // Uses this table file from now on, read again at the next press; an empty
    // path goes back to looking the table up by name (see findTable).
    void setTablePath(const QString& path);

    // "viscosite.tab" in the working directory, else beside the executable,
    // else in the installed data folder; empty when none exists.
    static QString findTable();

    static constexpr const char* tableFileName = "viscosite.tab";

    // Event handlers of the window.
    void FormCreate();
    void Edit1KeyPress(QObject* sender, QChar& key);
    void BitBtn1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void arrangeTabOrder();
    const zyg::ViscosityTable* table();
    void showResult(const zyg::ViscosityIndexResult& result);
    void appendLine(const std::string& line);
    void resetEdits();

    zyg::Dialogs& dialogs_;
    QString tablePath_;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // Read at the first press that needs it and kept; a table that could not
    // be read is tried again at the next press.
    std::optional<zyg::ViscosityTable> table_;
};
