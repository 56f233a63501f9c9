#include "focus_frame.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace zyg {

namespace {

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
        drawFrame(*option, option->rect.adjusted(2, 2, -2, -2), *painter);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit && hasFocus(*option)) {
            drawFrame(*option, option->rect, *painter);
        }
    }

private:
    static bool hasFocus(const QStyleOption& option) {
        return (option.state & State_HasFocus) && (option.state & State_Enabled);
    }

    static void drawFrame(const QStyleOption& option, const QRect& outer, QPainter& painter) {
        const QColor colour = option.palette.color(QPalette::Highlight);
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
