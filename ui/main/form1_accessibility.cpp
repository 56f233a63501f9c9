#include "form1_accessibility.h"

#include "form1.h"
#include "sheet_view.h"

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

struct KeyWords {
    QPushButton* TForm1::*key;
    const char* name;
    const char* description;
};

// Names as a French speaker reads the keys; the descriptions say what the key
// does and which key of the keyboard does the same.
const KeyWords keyWords[] = {
    {&TForm1::Button1, "un", "Ajoute le chiffre 1 au nombre"},
    {&TForm1::Button2, "deux", "Ajoute le chiffre 2 au nombre"},
    {&TForm1::Button3, "trois", "Ajoute le chiffre 3 au nombre"},
    {&TForm1::Button4, "quatre", "Ajoute le chiffre 4 au nombre"},
    {&TForm1::Button5, "cinq", "Ajoute le chiffre 5 au nombre"},
    {&TForm1::Button6, "six", "Ajoute le chiffre 6 au nombre"},
    {&TForm1::Button7, "sept", "Ajoute le chiffre 7 au nombre"},
    {&TForm1::Button8, "huit", "Ajoute le chiffre 8 au nombre"},
    {&TForm1::Button9, "neuf", "Ajoute le chiffre 9 au nombre"},
    {&TForm1::Button10, "zéro", "Ajoute le chiffre 0 au nombre"},
    {&TForm1::Button11, "signe", "Change le signe du nombre (touche Inser)"},
    {&TForm1::Button12, "virgule", "Ajoute la virgule décimale (touche virgule ou point)"},
    {&TForm1::Button13, "pi", "Affiche le nombre pi (touche P)"},
    {&TForm1::Button14, "correction", "Efface le dernier chiffre tapé (touche C ou Suppr)"},
    {&TForm1::Button15, "remise à zéro", "Remet la calculatrice à zéro (touche Z)"},
    {&TForm1::Button16, "égal", "Calcule le résultat et l'écrit sur la feuille de calcul"},
    {&TForm1::Button17, "plus", "Addition"},
    {&TForm1::Button18, "moins", "Soustraction"},
    {&TForm1::Button19, "multiplié par", "Multiplication"},
    {&TForm1::Button20, "divisé par", "Division"},
    {&TForm1::Button21, "euro",
     "Convertit des francs en euros, 1 euro = 6,55957 francs (touche U)"},
    {&TForm1::Button22, "franc", "Convertit des euros en francs (touche A)"},
    {&TForm1::Button23, "racine carrée", "Racine carrée du nombre affiché (touche R)"},
    {&TForm1::Button24, "exposant", "Commence l'exposant décimal du nombre (touche Fin)"},
    {&TForm1::Button25, "carré", "Carré du nombre affiché (touche X)"},
    {&TForm1::Button26, "mise en mémoire",
     "Prépare la mise en mémoire du nombre affiché : choisir ensuite F, D ou M (touche T)"},
    {&TForm1::Button27, "mémoire F",
     "Rappelle la mémoire F, ou y met le nombre après la mise en mémoire (touche F)"},
    {&TForm1::Button28, "mémoire D",
     "Rappelle la mémoire D, ou y met le nombre après la mise en mémoire (touche D)"},
    {&TForm1::Button29, "mémoire M",
     "Rappelle la mémoire M, ou y met le nombre après la mise en mémoire (touche M)"},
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

void describeForAccessibility(TForm1& form) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleDisplayFactory);
        return true;
    }();
    (void)factoryInstalled;

    for (const KeyWords& words : keyWords) {
        describe(form.*words.key, words.name, words.description);
    }

    form.edit1->setProperty(displayMarker, true);
    useDisplayInterface(form.edit1);
    describe(form.edit1, "affichage", "Nombre affiché");
    new DisplayAnnouncer(form.edit1);

    describe(form.Memo1, "feuille de calcul",
             "Chaque étape du calcul y est écrite ; un double clic l'efface");
    describe(form.Image1, "dessin", "Image de fond, visible dans la vue dessin");
    describe(form.StatusBar1, "barre d'état", "Aide sur l'élément survolé par la souris");
}

} // namespace zyg
