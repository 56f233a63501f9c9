// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/themes/rendered_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Turns a 0 to 255 channel into linear light by the WCAG 2 formula: 0 gives 0, 255 gives 1, 128
// gives about 0.216 through the power branch.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance as the weighted sum of the linear channels: white gives 1, black 0.
double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

// Takes the control's text away and puts it back.
struct TextSwap {
    // Empties the control's text; left empty when there was no text to take away.
    std::function<void()> blank;
    std::function<void()> restore;
};

// Returns nullopt when the widget is not a Control, so swapFor tries the next kind. Returns an
// empty TextSwap when the text is only whitespace, which ends the search with nothing to measure.
// std::invoke lets a member pointer or a lambda serve as the getter and setter.
template <class Control, class Get, class Set>
std::optional<TextSwap> swapOf(QWidget& widget, Get get, Set set) {
    auto* control = qobject_cast<Control*>(&widget);
    if (control == nullptr) {
        return std::nullopt;
    }
    const QString text = std::invoke(get, control);
    if (text.trimmed().isEmpty()) {
        return TextSwap{};
    }
    return TextSwap{[control, set] { std::invoke(set, control, QString()); },
                    [control, set, text] { std::invoke(set, control, text); }};
}

// Texts are kept by position, so restore assumes the bar holds the same actions, in the same
// order, as when they were read.
std::optional<TextSwap> menuBarSwap(QWidget& widget) {
    auto* bar = qobject_cast<QMenuBar*>(&widget);
    if (bar == nullptr) {
        return std::nullopt;
    }
    QStringList texts;
    for (const QAction* item : bar->actions()) {
        texts.append(item->text());
    }
    return TextSwap{[bar] {
                        for (QAction* item : bar->actions()) {
                            item->setText(QString());
                        }
                    },
                    [bar, texts] {
                        for (qsizetype i = 0; i < texts.size(); ++i) {
                            bar->actions()[i]->setText(texts[i]);
                        }
                    }};
}

// The first kind that matches wins. QStatusBar::showMessage also takes a timeout, so a lambda
// stands in as the one-text setter.
std::optional<TextSwap> swapFor(QWidget& widget) {
    if (auto swap =
            swapOf<QAbstractButton>(widget, &QAbstractButton::text, &QAbstractButton::setText)) {
        return swap;
    }
    if (auto swap = swapOf<QLabel>(widget, &QLabel::text, &QLabel::setText)) {
        return swap;
    }
    if (auto swap = swapOf<QLineEdit>(widget, &QLineEdit::text, &QLineEdit::setText)) {
        return swap;
    }
    if (auto swap = swapOf<QPlainTextEdit>(widget, &QPlainTextEdit::toPlainText,
                                           &QPlainTextEdit::setPlainText)) {
        return swap;
    }
    if (auto swap = swapOf<QStatusBar>(
            widget, &QStatusBar::currentMessage,
            [](QStatusBar* bar, const QString& text) { bar->showMessage(text); })) {
        return swap;
    }
    return menuBarSwap(widget);
}

} // namespace

// Argument order does not matter: white on black gives 1.05 / 0.05 = 21, and two equal colours
// give 1.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On a tie, the colour met first in the hash's iteration order wins, and that order is
// unspecified.
QColor commonestColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb commonest = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return QColor(commonest);
}

// The text is restored straight after the second grab. Both images are converted to RGB32 so their
// pixels compare directly.
std::optional<TextContrast> measureTextContrast(QWidget& control) {
    const std::optional<TextSwap> swap = swapFor(control);
    // No swap means the control is of another kind; no blank function means it has no text.
    if (!swap || !swap->blank) {
        return std::nullopt;
    }
    const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    swap->blank();
    const QImage blank = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    swap->restore();

    QHash<QRgb, int> under;
    std::vector<QRgb> text;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != blank.pixel(x, y)) {
                text.push_back(shown.pixel(x, y));
                ++under[blank.pixel(x, y)];
            }
        }
    }
    TextContrast found;
    if (text.empty()) {
        // A text drawn in its background's colour leaves no trace.
        found.background = commonestColour(blank);
        found.text = found.background;
        found.ratio = 1;
        return found;
    }
    found.textPixels = static_cast<int>(text.size());
    int most = -1;
    // The background is the blank colour found most often under the changed pixels.
    for (auto it = under.cbegin(); it != under.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            found.background = QColor(it.key());
        }
    }
    // The text colour is the changed pixel with the highest ratio, so lighter anti-aliased edges
    // do not lower the result. found.ratio starts at 0, so the first pixel is always taken.
    for (const QRgb pixel : text) {
        const double ratio = contrastRatio(QColor(pixel), found.background);
        if (ratio > found.ratio) {
            found.ratio = ratio;
            found.text = QColor(pixel);
        }
    }
    return found;
}
