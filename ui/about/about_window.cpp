// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/about_window.h"

#include "ui/common/fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace zyg {

namespace {

const QColor maroon(128, 0, 0);

} // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("A propos de ZYG calculette..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(341, 170);
    setFont(namedFont(Face::MurrayHillBold, 13));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, maroon);
    setPalette(colours);
    setAutoFillBackground(true);

    creditPicture_ = new QLabel(this);
    creditPicture_->setObjectName(QStringLiteral("Image1"));
    creditPicture_->setGeometry(9, 9, 35, 35);
    creditPicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    creditPicture_->setPixmap(QPixmap(QStringLiteral(":/icons/zyg-32.png")));
    creditPicture_->setToolTip(QStringLiteral("Concepteur Atelier Zyg"));

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Bevel1"));
    frame_->setGeometry(51, 9, 283, 146);
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);

    blankText_ = new QLabel(QStringLiteral(" "), this);
    blankText_->setObjectName(QStringLiteral("StaticText1"));
    blankText_->setGeometry(60, 43, 9, 23);
    blankText_->setAlignment(Qt::AlignCenter);
    blankText_->setFont(namedFont(Face::News701, 17));
    QPalette red = blankText_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    blankText_->setPalette(red);
    blankText_->setFocusPolicy(Qt::TabFocus);
}

} // namespace zyg
