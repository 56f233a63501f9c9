// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/replay.h"

#include "app/application.h"
#include "tools/replay/key_names.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/keypad.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_view.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

namespace zyg {

namespace {

// Two rounds: events posted while the first round is handled get delivered in the second, so the
// next step sees their effect.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void requireArgument(const QString& argument) {
    if (argument.isEmpty()) {
        throw ScriptError("the action needs an argument");
    }
}

// Mouse events of a text area go to its viewport.
QWidget* mouseTarget(QWidget* widget) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        return area->viewport();
    }
    if (auto* window = qobject_cast<QMainWindow*>(widget)) {
        return window->centralWidget();
    }
    return widget;
}

// The target must be non-null, since its name is read for the message; the callers get it from
// findControl, whose null result has already thrown.
QWidget* widgetOf(QObject* target, const char* verb) {
    auto* widget = qobject_cast<QWidget*>(target);
    if (widget == nullptr) {
        throw ScriptError(std::string("cannot ") + verb + " " + target->objectName().toStdString() +
                          ": it is not a control");
    }
    return widget;
}

} // namespace

// The standard actions and sections go in first; an addAction call made later with the same verb
// replaces the standard action, and later sections are written after display, status, sheet and
// boxes.
Replay::Replay(Application& application, ScriptedDialogs& dialogs)
    : application_(application), window_(application.mainWindow()), dialogs_(dialogs) {
    addStandardActions();
    addStandardSections();
}

// The map keeps one action per verb, so adding a verb again overwrites the earlier action.
void Replay::addAction(const QString& verb, Action action) {
    actions_[verb] = std::move(action);
}

void Replay::addSection(std::function<void(QTextStream&)> writer) {
    sections_.push_back(std::move(writer));
}

void Replay::addStandardActions() {
    // Builds an action from a member taking the target: the check only tests the name's form,
    // while the object is looked up at run time, since a window may be created only by earlier
    // lines.
    auto named = [this](void (Replay::*act)(QObject*)) {
        return Action{[this](const QString& name) { checkControlName(name); },
                      [this, act](const QString& name) {
                          QObject* target = findControl(name);
                          if (target == nullptr) {
                              throw ScriptError("no control or menu item named " +
                                                name.toStdString());
                          }
                          (this->*act)(target);
                      }};
    };
    addAction(QStringLiteral("click"), named(&Replay::click));
    addAction(QStringLiteral("dblclick"), named(&Replay::doubleClick));
    addAction(QStringLiteral("move"), named(&Replay::moveOver));
    // The text is the argument as it stands, so "type  a" (two blanks) types a blank, then "a".
    addAction(QStringLiteral("type"),
              {requireArgument, [this](const QString& text) { typeText(text); }});
    addAction(QStringLiteral("key"),
              {[](const QString& name) {
                   if (!parseKeyName(name)) {
                       throw ScriptError("unknown key " + name.toStdString());
                   }
               },
               [this](const QString& name) { pressKey(name); }});
    addAction(QStringLiteral("option"),
              {[](const QString& argument) {
                   if (argument != QLatin1String("habits on") &&
                       argument != QLatin1String("habits off")) {
                       throw ScriptError("option must be habits on or habits off");
                   }
               },
               [this](const QString& argument) { setOption(argument); }});
    addAction(QStringLiteral("answer"),
              {[](const QString& answer) {
                   if (answer != QLatin1String("OK") && answer != QLatin1String("Cancel")) {
                       throw ScriptError("answer must be OK or Cancel");
                   }
               },
               [this](const QString& answer) {
                   dialogs_.queueAnswer(answer == QLatin1String("OK") ? BoxAnswer::Ok
                                                                      : BoxAnswer::Cancel);
               }});
    addAction(QStringLiteral("file"),
              {requireArgument, [this](const QString& path) { dialogs_.queueFile(path); }});
    // The family is everything before the last blank, so "Sans Serif 12" gives family "Sans Serif"
    // and size 12; "12" alone has no blank and is refused, as is "Sans x".
    addAction(QStringLiteral("font"), {[](const QString& argument) {
                                           const qsizetype blank = argument.lastIndexOf(u' ');
                                           bool ok = false;
                                           if (blank > 0) {
                                               argument.mid(blank + 1).toInt(&ok);
                                           }
                                           if (!ok) {
                                               throw ScriptError("font needs FAMILY SIZE");
                                           }
                                       },
                                       [this](const QString& argument) {
                                           // The check has already made sure of a blank after a
                                           // non-empty family and a number after it, so this split
                                           // repeats it without tests.
                                           const qsizetype blank = argument.lastIndexOf(u' ');
                                           QFont font(argument.left(blank));
                                           font.setPointSize(argument.mid(blank + 1).toInt());
                                           dialogs_.queueFont(font);
                                       }});
}

void Replay::addStandardSections() {
    // The standard sections: the display, the status text, the sheet's lines each between "| " and
    // "|", then each box in the order ScriptedDialogs keeps them.
    addSection([this](QTextStream& out) {
        out << "display: " << window_.controls().display->text() << '\n';
    });
    addSection([this](QTextStream& out) { out << "status: " << window_.statusText() << '\n'; });
    addSection([this](QTextStream& out) {
        const QStringList lines = window_.controls().sheet->lines();
        out << "sheet: " << lines.size() << " lines\n";
        for (const QString& line : lines) {
            out << "| " << line << "|\n";
        }
    });
    addSection([this](QTextStream& out) {
        for (const ScriptedDialogs::Box& box : dialogs_.boxes()) {
            out << "box " << ScriptedDialogs::kindName(box.kind) << ": " << shown(box.text) << '\n';
        }
    });
}

// Turns CR and LF into the two-character escapes so a multi-line text stays on one output line:
// "a\r\nb" becomes a\r\nb written literally.
QString Replay::shown(const QString& text) {
    QString result = text;
    result.replace(u'\r', QStringLiteral("\\r"));
    result.replace(u'\n', QStringLiteral("\\n"));
    return result;
}

std::vector<Replay::Step> Replay::parse(const QStringList& script) const {
    std::vector<Step> steps;
    for (int index = 0; index < script.size(); ++index) {
        QString line = script.at(index);
        // Lines come split on LF only, so a script with CR LF endings leaves a CR to drop here.
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        const int lineNumber = index + 1;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#')) {
            continue;
        }
        // The verb ends at the first blank of the untrimmed line: a line starting with a blank has
        // an empty verb and is refused as an unknown action.
        const qsizetype blank = line.indexOf(u' ');
        const QString verb = blank < 0 ? line : line.left(blank);
        const QString argument = blank < 0 ? QString() : line.mid(blank + 1);
        const auto found = actions_.find(verb);
        try {
            if (found == actions_.end()) {
                throw ScriptError("unknown action \"" + verb.toStdString() + "\"");
            }
            found->second.check(argument);
        } catch (const ScriptError& error) {
            throw ScriptError("line " + std::to_string(lineNumber) + ": " + error.what());
        }
        // The step keeps a pointer into actions_; std::map nodes do not move when other verbs are
        // added, and the steps live only while play runs.
        steps.push_back({lineNumber, line, &found->second, argument});
    }
    return steps;
}

// Throws until play has set the stream, so an action that prints can only do so from a running
// script.
QTextStream& Replay::output() const {
    if (output_ == nullptr) {
        throw ScriptError("no output while no script plays");
    }
    return *output_;
}

void Replay::play(const QStringList& script, QTextStream& out, bool trace) {
    // Set before parsing so actions that print where they stand in the script have a stream.
    output_ = &out;
    for (const Step& step : parse(script)) {
        try {
            step.action->run(step.argument);
        } catch (const ScriptError& error) {
            throw ScriptError("line " + std::to_string(step.lineNumber) + ": " + error.what());
        }
        // After each step, pending events are handled and the main window is made active again if
        // nothing is, so the next line acts on a settled state.
        settle();
        restoreActivation();
        if (trace) {
            out << "after line " << step.lineNumber << " (" << step.line
                << "): display: " << window_.controls().display->text() << '\n';
        }
    }
}

void Replay::writeResults(QTextStream& out) {
    for (const auto& section : sections_) {
        section(out);
    }
}

// The About and viscosity-index windows are created when first shown; a
// script that names one before that sees it as it will be created, hidden.
QWidget* Replay::findWindow(const QString& name) const {
    // Windows that exist are matched first by object name; the application is asked only when none
    // matches.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) {
            return window;
        }
    }
    return application_.windowNamed(name);
}

// "Form4.Button1" looks for Button1 inside the window Form4; a name without a dot is the main
// window itself, then any window of that name, then a control of the main window. A dot in first
// place counts as no dot.
QObject* Replay::find(const QString& name) const {
    QObject* scope = &window_;
    QString local = name;
    if (const qsizetype dot = name.indexOf(u'.'); dot > 0) {
        scope = findWindow(name.left(dot));
        local = name.mid(dot + 1);
        if (scope == nullptr) {
            return nullptr;
        }
    } else if (name == window_.objectName()) {
        return &window_;
    } else if (QWidget* window = findWindow(name)) {
        return window;
    }
    // A widget wins over another object of the same name, such as a menu item; both searches go
    // through all descendants of the scope.
    if (QWidget* widget = scope->findChild<QWidget*>(local)) {
        return widget;
    }
    return scope->findChild<QObject*>(local);
}

// A key's caption as the keypad shows it ("+", "zero", "x²") names its button
// too, after the names of the windows.
QObject* Replay::findControl(const QString& name) const {
    // A name found as an object always wins, so a caption is tried only when nothing bears that
    // name.
    if (QObject* target = find(name)) {
        return target;
    }
    const KeypadKey* key = keyCaptioned(name);
    return key != nullptr ? window_.keyButton(key->key) : nullptr;
}

// A word that is both a key's caption and a name of the windows would say two
// things at once: the script names that key by its layout name instead.
void Replay::checkControlName(const QString& name) const {
    requireArgument(name);
    // Run at parse time: refuses a word that would resolve one way by name and another by caption.
    if (keyCaptioned(name) != nullptr && find(name) != nullptr) {
        throw ScriptError(name.toStdString() +
                          " is a key's caption and a name too: say the key by its layout name");
    }
}

// The offscreen platform activates no window when the active one closes;
// a window manager gives the activation back to the main window.
void Replay::restoreActivation() {
    // Nothing to do when some window is active or the main window is not shown.
    if (QApplication::activeWindow() != nullptr || !window_.isVisible()) {
        return;
    }
    window_.activateWindow();
    (void)QTest::qWaitForWindowActive(&window_);
}

// A non-widget target, such as a menu item, counts as blocked whenever a modal window is shown; a
// widget passes only when its top-level window is that modal window itself.
bool Replay::blockedByModalWindow(QObject* target) const {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(target);
    return widget == nullptr || widget->window() != modal;
}

void Replay::click(QObject* target) {
    if (blockedByModalWindow(target)) {
        return;
    }
    // Menus and menu items are not clicked with the mouse: the main window runs the item, so a
    // menu given by name runs its menu action.
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        window_.activateMenuItem(menu->menuAction());
        return;
    }
    if (auto* item = qobject_cast<QAction*>(target)) {
        window_.activateMenuItem(item);
        return;
    }
    QWidget* widget = widgetOf(target, "click");
    // A hidden control ignores the click without an error, so a script may click a control that
    // its earlier lines hid.
    if (!widget->isVisible()) {
        return; // nothing to click on
    }
    QTest::mouseClick(mouseTarget(widget), Qt::LeftButton);
}

void Replay::doubleClick(QObject* target) {
    if (blockedByModalWindow(target)) {
        return;
    }
    QWidget* widget = widgetOf(target, "double-click");
    if (!widget->isVisible()) {
        return;
    }
    QTest::mouseDClick(mouseTarget(widget), Qt::LeftButton);
}

void Replay::moveOver(QObject* target) {
    if (blockedByModalWindow(target)) {
        return;
    }
    if (auto* item = qobject_cast<QAction*>(target)) {
        hoverMenuItem(item);
        return;
    }
    // The viewport or central widget is the one tested for visibility and sent the move.
    QWidget* widget = mouseTarget(widgetOf(target, "move over"));
    if (!widget->isVisible()) {
        return;
    }
    // The pointer goes to the centre with no button held: a 100 x 40 viewport gets (50, 20).
    const QPointF local = QRectF(widget->rect()).center();
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The pointer rests on a menu item: its menu, opened from the menu bar, sends
// the item's help text to the window, as the menu bar's own.
void Replay::hoverMenuItem(QAction* item) {
    item->showStatusText(window_.menuBar());
}

// Keys go to the focused control, else the active window, else the main window.
QWidget* Replay::keyTarget() const {
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    return &window_;
}

void Replay::typeText(const QString& text) {
    for (const QChar ch : text) {
        // The target is found again for each character because a key can move the focus or open a
        // modal window; the first blocked character drops the rest of the text.
        QWidget* target = keyTarget();
        if (blockedByModalWindow(target)) {
            return;
        }
        const char ascii = ch.toLatin1();
        // Printable ASCII (0x20 to 0x7F) goes through keyClick so QTest gives it a key code; any
        // other character, an accented letter or a control character below 0x20, is sent as
        // Key_unknown carrying only its text.
        if (ch.unicode() < 0x80 && ascii >= 0x20) {
            QTest::keyClick(target, ascii);
        } else {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        // Handled before the next character so that focus changes and opened windows are seen by
        // it.
        settle();
    }
}

// The item is run as when chosen with the mouse, so that the option is
// switched the way a person switches it.
void Replay::setOption(const QString& argument) {
    const bool on = argument.endsWith(QLatin1String(" on"));
    // Only a state that differs is clicked, so "option habits on" twice switches the option once;
    // the click is blocked like any other while a modal window is shown.
    if (window_.todaysHabits() != on) {
        click(window_.menuItem(MenuCommand::Habits));
    }
}

void Replay::pressKey(const QString& name) {
    // The check has already parsed the name, so the optional always holds a key here.
    const NamedKey key = *parseKeyName(name);
    if (blockedByModalWindow(keyTarget())) {
        return;
    }
    QTest::sendKeyEvent(QTest::Click, keyTarget(), key.key, key.text, key.modifiers);
}

} // namespace zyg
