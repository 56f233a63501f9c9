// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/viscosity_actions.h"

#include "tools/replay/replay.h"
#include "ui/viscosity/viscosity_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTextStream>
#include <QWidget>
#include <memory>

namespace zyg {

namespace {

// Remembers that the viscosity-index window has been shown. The window is
// created when first shown, so the whole application is watched for it.
class ShownWatcher : public QObject {
public:
    // Installing the filter on the application instance passes every object's events through
    // eventFilter, so a viscosity window created after this watcher is still seen.
    ShownWatcher() { QCoreApplication::instance()->installEventFilter(this); }
    bool shown() const { return shown_; }
    ViscosityWindow* window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first Show of a viscosity window is taken; later shows, or other viscosity
        // windows, leave the recorded pointer as it is.
        if (event->type() == QEvent::Show && !shown_) {
            if (auto* found = qobject_cast<ViscosityWindow*>(watched)) {
                shown_ = true;
                window_ = found;
            }
        }
        // Returning false lets every event go on to its target, so watching never changes how any
        // window behaves.
        return false;
    }

private:
    bool shown_ = false;
    // The QPointer turns null when the window is destroyed, which the section checks before
    // reading from it.
    QPointer<ViscosityWindow> window_;
};

void closeWindow(const Replay& replay, const QString& name) {
    auto* widget = qobject_cast<QWidget*>(replay.find(name));
    if (widget == nullptr) {
        throw ScriptError("no window named " + name.toStdString());
    }
    // window() gives the top-level window holding the named object, so naming any control inside a
    // window closes that whole window.
    widget->window()->close();
}

} // namespace

void addViscosityActions(Replay& replay) {
    replay.addAction(QStringLiteral("close"),
                     {[](const QString& name) {
                          if (name.isEmpty()) {
                              throw ScriptError("the action needs an argument");
                          }
                      },
                      [&replay](const QString& name) { closeWindow(replay, name); }});

    // The shared pointer keeps the watcher alive for as long as the section stays stored; it must
    // exist before the window is first shown, or that show is missed.
    auto watcher = std::make_shared<ShownWatcher>();
    replay.addSection([watcher](QTextStream& out) {
        ViscosityWindow* window = watcher->window();
        // Nothing is printed when the window was never shown or has since been destroyed.
        if (!watcher->shown() || window == nullptr) {
            return;
        }
        const QStringList lines = window->resultLines();
        out << "form3: " << lines.size() << " lines\n";
        for (const QString& line : lines) {
            out << "| " << line << "|\n";
        }
    });
}

} // namespace zyg
