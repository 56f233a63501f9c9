// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/colours.h"

#include <QPalette>
#include <QWidget>

namespace zyg {

namespace {

struct Colours {
    QPalette::ColorRole backgroundRole;
    QPalette::ColorRole textRole;
    QColor background;
    QColor text;
    QColor disabledText; // a greyed key or label still reads on its background
};

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
// The key face of the classic light desktop scheme.
const QColor keyFace(240, 240, 240);
// Grey that keeps 4.5:1 against the key face.
const QColor greyedText(109, 109, 109);
// The focus frame on the light keys: more than 4.5:1 against their face.
const QColor focusBlue(0, 84, 180);
const QColor amber(255, 193, 7);

Colours coloursOf(FixedLook look) {
    switch (look) {
    case FixedLook::Paper:
        return {QPalette::Window, QPalette::WindowText, white, black, greyedText};
    case FixedLook::Key:
        return {QPalette::Button, QPalette::ButtonText, keyFace, black, greyedText};
    case FixedLook::Sheet:
        return {QPalette::Base, QPalette::Text, black, white, white};
    case FixedLook::Found:
        return {QPalette::Highlight, QPalette::HighlightedText, amber, black, black};
    }
    return {QPalette::Window, QPalette::WindowText, white, black, greyedText};
}

} // namespace

QColor backgroundOf(FixedLook look) {
    return coloursOf(look).background;
}

QColor textOf(FixedLook look) {
    return coloursOf(look).text;
}

void useFixedColours(QWidget& control, FixedLook look) {
    const Colours colours = coloursOf(look);
    QPalette palette = control.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, colours.backgroundRole, colours.background);
        palette.setColor(group, colours.textRole,
                         group == QPalette::Disabled ? colours.disabledText : colours.text);
    }
    if (look == FixedLook::Key) {
        // The key's outline and focus frame are drawn from these: keep them
        // those of a key on the white window whatever the theme.
        palette.setColor(QPalette::Window, white);
        palette.setColor(QPalette::WindowText, black);
        palette.setColor(QPalette::Highlight, focusBlue);
    }
    control.setPalette(palette);
}

} // namespace zyg
