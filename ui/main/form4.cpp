#include "form4.h"

#include "fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace {

const QColor maroon(128, 0, 0);

} // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("A propos de ZYG calculette..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(341, 170);
    setFont(zyg::namedFont(QStringLiteral("MurrayHill Bd BT"), 13));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, maroon);
    setPalette(colours);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(9, 9, 35, 35);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(QStringLiteral(":/icons/zyg-32.png")));
    Image1->setToolTip(QStringLiteral("Concepteur Atelier Zyg"));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(51, 9, 283, 146);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    StaticText1 = new QLabel(QStringLiteral(" "), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(60, 43, 9, 23);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(zyg::namedFont(QStringLiteral("News701 BT"), 17));
    QPalette red = StaticText1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    StaticText1->setPalette(red);
    StaticText1->setFocusPolicy(Qt::TabFocus);
}
