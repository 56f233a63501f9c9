#include "viscosity_actions.h"

#include "form3.h"
#include "replay.h"
#include "startup.h"

#include <QEvent>
#include <QPointer>
#include <QTextStream>
#include <QWidget>

namespace zyg {

namespace {

// Remembers that the window it watches has been shown; owned by that window.
class ShownWatcher : public QObject {
public:
    explicit ShownWatcher(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    bool shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            shown_ = true;
        }
        return false;
    }

private:
    bool shown_ = false;
};

void closeWindow(const Replay& replay, const QString& name) {
    auto* widget = qobject_cast<QWidget*>(replay.find(name));
    if (widget == nullptr) {
        throw ScriptError("no window named " + name.toStdString());
    }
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

    auto* form3 = qobject_cast<TForm3*>(viscosityWindow());
    if (form3 == nullptr) {
        return;
    }
    QPointer<ShownWatcher> watcher = new ShownWatcher(form3);
    QPointer<TForm3> window = form3;
    replay.addSection([watcher, window](QTextStream& out) {
        if (watcher == nullptr || window == nullptr || !watcher->shown()) {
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
