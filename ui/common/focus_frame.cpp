// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/focus_frame.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zyg {

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The highlight colour where it stands out from the control's face as well
// as a text must (4.5:1), which leaves room for the shading styles give a
// face; else the control's text colour, which stands out from it on any
// usable theme.
QColor frameColour(const QPalette& palette, QPalette::ColorRole face, QPalette::ColorRole text) {
    const QColor highlight = palette.color(QPalette::Highlight);
    return contrast(highlight, palette.color(face)) >= 4.5 ? highlight : palette.color(text);
}

// The application's style, with the focus frame drawn over the buttons and
// edits that have the focus, in place of the style's own focus marks.
class FocusFrameStyle : public QProxyStyle {
public:
    explicit FocusFrameStyle(QStyle* base) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || button == nullptr || !hasFocus(*option)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton unmarked = *button;
        unmarked.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &unmarked, painter, widget);
        drawFrame(frameColour(option->palette, QPalette::Button, QPalette::ButtonText),
                  option->rect.adjusted(2, 2, -2, -2), *painter);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Inside the edit's outline, on its own background.
        if (element == PE_PanelLineEdit && hasFocus(*option)) {
            drawFrame(frameColour(option->palette, QPalette::Base, QPalette::Text),
                      option->rect.adjusted(1, 1, -1, -1), *painter);
        }
    }

private:
    static bool hasFocus(const QStyleOption& option) {
        return (option.state & State_HasFocus) && (option.state & State_Enabled);
    }

    static void drawFrame(const QColor& colour, const QRect& outer, QPainter& painter) {
        const int w = focusFrameWidth;
        painter.save();
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), colour);
        painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), colour);
        painter.fillRect(QRect(outer.left(), outer.top(), w, outer.height()), colour);
        painter.fillRect(QRect(outer.right() - w + 1, outer.top(), w, outer.height()), colour);
        painter.restore();
    }
};

// One style for every framed control, made on the application's style the
// first time it is needed and again when the application changes its style.
QStyle* focusFrameStyle() {
    static QPointer<FocusFrameStyle> style;
    static QString baseName;
    const QString name = QApplication::style()->name();
    if (style.isNull() || name != baseName) {
        style = new FocusFrameStyle(QStyleFactory::create(name));
        style->setParent(qApp);
        baseName = name;
    }
    return style;
}

} // namespace

void showFocusFrame(QWidget& control) {
    control.setStyle(focusFrameStyle());
}

} // namespace zyg
