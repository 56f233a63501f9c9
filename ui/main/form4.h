// The About window: shown modally from the menu, closing only hides it.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;

class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    // The application icon, with the designer's credit as its tooltip.
    QLabel* creditPicture = nullptr;
    QFrame* frame = nullptr;
    QLabel* blankText = nullptr;
};
