/*
 * Builds the About dialog at a fixed size of 341 by 170 pixels. It has a white background with
 * maroon text, and the application icon with the credit tooltip at its top left. A sunken box
 * frame stands beside the icon, and inside the frame is a one-space label in red that can take the
 * focus by Tab.
 */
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
    // CustomizeWindowHint with only the title and close hints leaves out the minimize and maximize
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(341, 170);
    setFont(zyg::namedFont(QStringLiteral("MurrayHill Bd BT"), 13));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, maroon);
    setPalette(colours);
    // Without auto-fill the white Window colour set in the palette would not be painted behind the
    // children.
    setAutoFillBackground(true);

    creditPicture = new QLabel(this);
    creditPicture->setObjectName(QStringLiteral("Image1"));
    creditPicture->setGeometry(9, 9, 35, 35);
    creditPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    creditPicture->setPixmap(QPixmap(QStringLiteral(":/icons/zyg-32.png")));
    creditPicture->setToolTip(QStringLiteral("Concepteur Atelier Zyg"));

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Bevel1"));
    frame->setGeometry(51, 9, 283, 146);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    blankText = new QLabel(QStringLiteral(" "), this);
    blankText->setObjectName(QStringLiteral("StaticText1"));
    blankText->setGeometry(60, 43, 9, 23);
    blankText->setAlignment(Qt::AlignCenter);
    blankText->setFont(zyg::namedFont(QStringLiteral("News701 BT"), 17));
    QPalette red = blankText->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    blankText->setPalette(red);
    blankText->setFocusPolicy(Qt::TabFocus);
}
