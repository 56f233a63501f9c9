// The About window: shown modally from the menu, closing only hides it.
#pragma once

#include <QDialog>

class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};
