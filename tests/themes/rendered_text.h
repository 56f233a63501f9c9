// SPDX-License-Identifier: GPL-3.0-or-later
// Reading colours off a control's rendered pixels: the control is drawn with
// its text and again with its text taken away; the pixels that differ are the
// text's, and the blank drawing gives the background under them.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

class QWidget;

// The contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

struct TextContrast {
    QColor text;       // the text pixel that stands out most from the background
    QColor background; // the commonest colour under the text
    double ratio = 0;
    int textPixels = 0;
};

// Measures a button, label, line edit, text area, menu bar or status bar that
// shows a text; nothing for other controls and for an empty text. A text
// that leaves no trace on the pixels measures 1:1. The text is put back as it
// was.
std::optional<TextContrast> measureTextContrast(QWidget& control);

// The commonest colour of an image.
QColor commonestColour(const QImage& image);
