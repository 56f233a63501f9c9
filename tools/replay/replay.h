// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a script of user actions on the program's windows and prints what a
// person would see. One action a line:
//   click NAME | dblclick NAME | move NAME     a control or menu item by name
//                                              (move over a menu item: its help text)
//   type TEXT                                  each character as a key press
//   key NAME                                   Delete, F10, Ctrl+P, Ctrl+F1, ...
//   answer OK | answer Cancel                  for the next box that asks
//   file PATH | file -                         for the next file dialog
//   font FAMILY SIZE                           for the next font dialog
//   number TEXT | number -                     for the next number dialog
//   line N                                     the sheet's caret on line N
//                                              (the heading is line 1)
//   close WINDOW                               closes a window ("Form4")
//   option habits on | option habits off       the option "Habitudes
//                                              d'aujourd'hui", switched by
//                                              its item when it is not so
//   show WHAT                                  prints a line there (show_actions.h)
// (number and line: sheet_actions.h)
// While a modal window is shown, clicks, moves and keys aimed at another
// window do nothing.
// Blank lines and lines starting with "#" are ignored. NAME is a name of the
// main window ("Button17", "N31") or WINDOW.NAME for another window; click,
// dblclick and move also take a key's caption as the keypad shows it ("+",
// "zero", "Euro").
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

class QAction;
class QObject;
class QTextStream;
class QWidget;
namespace zyg {

class Application;
class MainWindow;
class ScriptedDialogs;

// A script line that cannot be played; the message names the problem.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Replay {
public:
    // An action's argument is the rest of its line after one blank. check
    // rejects a malformed argument before anything runs (throws ScriptError);
    // run plays it.
    struct Action {
        std::function<void(const QString& argument)> check;
        std::function<void(const QString& argument)> run;
    };

    Replay(Application& application, ScriptedDialogs& dialogs);

    void addAction(const QString& verb, Action action);
    // Output sections, written in the order added after the script has run.
    void addSection(std::function<void(QTextStream&)> writer);

    // Checks every line, then plays them. Throws ScriptError with the line
    // number for a malformed line or a name that does not exist.
    void play(const QStringList& script, QTextStream& out, bool trace);
    void writeResults(QTextStream& out);
    // The stream the script's output goes to, for actions that print a line
    // where they stand in the script; valid while the script plays.
    QTextStream& output() const;

    // The object of a script name: a control, menu or menu item.
    QObject* find(const QString& name) const;
    // The object of a name, or else the key of the main window that shows
    // this caption ("+", "=", "zero"), for click, dblclick and move.
    QObject* findControl(const QString& name) const;
    // Refuses an empty name, and a key's caption that also names an object.
    void checkControlName(const QString& name) const;

    static QString shown(const QString& text);

private:
    struct Step {
        int lineNumber;
        QString line;
        const Action* action;
        QString argument;
    };

    void addStandardActions();
    void addStandardSections();
    std::vector<Step> parse(const QStringList& script) const;
    void click(QObject* target);
    void doubleClick(QObject* target);
    void moveOver(QObject* target);
    void hoverMenuItem(QAction* item);
    void typeText(const QString& text);
    void pressKey(const QString& name);
    void setOption(const QString& argument);
    QWidget* keyTarget() const;
    // A modal window is shown and the target lies outside it: the input does
    // not reach the target.
    bool blockedByModalWindow(QObject* target) const;
    void restoreActivation();
    QWidget* findWindow(const QString& name) const;

    Application& application_;
    MainWindow& window_;
    ScriptedDialogs& dialogs_;
    std::map<QString, Action> actions_;
    std::vector<std::function<void(QTextStream&)>> sections_;
    QTextStream* output_ = nullptr;
};

} // namespace zyg
