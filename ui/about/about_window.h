// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: shown modally from the menu, closing only hides it.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;

namespace zyg {

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

private:
    // The application icon, with the designer's credit as its tooltip.
    QLabel* creditPicture_ = nullptr;
    QFrame* frame_ = nullptr;
    QLabel* blankText_ = nullptr;
};

} // namespace zyg
