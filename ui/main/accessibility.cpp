// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/accessibility.h"

#include "ui/main/keypad.h"
#include "ui/main/main_window_controls.h"
#include "ui/sheet/sheet_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <utility>

namespace {

// Marks the label that gets the display's accessible interface.
constexpr const char* displayMarker = "zygAccessibleDisplay";

// A label that has an accessible name no longer reads out its text. The
// display keeps its name "affichage" and offers the number it shows as its
// value and as its text, as a read-only text field would.
class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DisplayAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? shown() : QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Nothing to select and no caret: the display cannot be edited.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

QAccessibleInterface* accessibleDisplayFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label == nullptr || !label->property(displayMarker).toBool()) {
        return nullptr;
    }
    return new DisplayAccessible(label);
}

// The handlers replace the display's text without telling anyone; a new text
// shows at the next paint, and that is when it is announced, so that a screen
// reader says the result that a sighted user sees appear.
class DisplayAnnouncer : public QObject {
public:
    explicit DisplayAnnouncer(QLabel* display) : QObject(display), display_(display) {
        said_ = display->text();
        display->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == display_ && event->type() == QEvent::Paint && display_->text() != said_) {
            const QString before = std::exchange(said_, display_->text());
            if (QAccessible::isActive()) {
                QAccessibleTextUpdateEvent update(display_, 0, before, said_);
                QAccessible::updateAccessibility(&update);
            }
        }
        return false;
    }

private:
    QPointer<QLabel> display_;
    QString said_;
};

// While a screen reader listens, the toolkit gives every control its interface
// as soon as it is created, before the display is marked: such a ready-made
// interface is dropped so that the next request gets the display's own.
void useDisplayInterface(QLabel* display) {
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(display);
    if (current != nullptr && dynamic_cast<DisplayAccessible*>(current) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

void describe(QWidget* control, const char* name, const char* description) {
    control->setAccessibleName(QString::fromUtf8(name));
    control->setAccessibleDescription(QString::fromUtf8(description));
}

} // namespace

namespace zyg {

void describeForAccessibility(const Keypad& keypad, const MainWindowControls& controls) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleDisplayFactory);
        return true;
    }();
    (void)factoryInstalled;

    for (const KeypadKey& key : keypadKeys) {
        describe(keypad.button(key.key), key.accessibleName, key.accessibleDescription);
    }

    controls.display->setProperty(displayMarker, true);
    useDisplayInterface(controls.display);
    describe(controls.display, "affichage", "Nombre affiché");
    new DisplayAnnouncer(controls.display);

    describe(controls.sheet, "feuille de calcul",
             "Chaque étape du calcul y est écrite ; un double clic l'efface");
    describe(controls.picture, "dessin", "Image de fond, visible dans la vue dessin");
    describe(controls.statusLine, "barre d'état", "Aide sur l'élément survolé par la souris");
}

} // namespace zyg
