// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: shown modally from the menu, closing only hides it.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;

namespace zyg {

// The frame holds the program's name, its version, its licence and the
// folder where the last sheet is kept, one label each.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

private:
    // A label of the frame, on one row of it; the rows leave the window's
    // blank text alone.
    QLabel* addFrameLabel(const char* name, const QString& text, int top, int height);

    // The application icon, with the designer's credit as its tooltip.
    QLabel* creditPicture_ = nullptr;
    QFrame* frame_ = nullptr;
    QLabel* blankText_ = nullptr;
    QLabel* programName_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* licence_ = nullptr;
    QLabel* keptSheetText_ = nullptr;
    QLabel* keptSheetFolder_ = nullptr;
};

} // namespace zyg
