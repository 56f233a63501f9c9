// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/show_actions.h"

#include "tools/replay/clipboard_actions.h"
#include "tools/replay/replay.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextStream>
#include <QWidget>
#include <functional>
#include <map>

namespace zyg {

namespace {

// The name a script uses for a widget: NAME in the main window, the window's
// own name for a window, WINDOW.NAME elsewhere.
QString scriptName(const QWidget* widget, const QWidget* mainWindow) {
    // No widget, as when nothing has the focus, prints as "none".
    if (widget == nullptr) {
        return QStringLiteral("none");
    }
    const QWidget* window = widget->window();
    // Controls of the main window and any window itself go by their bare name; a control of
    // another window gets its window's name in front, e.g. "Form4.Button1".
    if (widget == window || window == mainWindow) {
        return widget->objectName();
    }
    return window->objectName() + u'.' + widget->objectName();
}

QString describeFont(const QFont& font) {
    QString text = font.family();
    // A font sized in pixels reports a pixel size above 0 and prints "Sans 16 px"; otherwise its
    // point size prints, "Sans 8 pt bold italic".
    if (font.pixelSize() > 0) {
        text += QStringLiteral(" %1 px").arg(font.pixelSize());
    } else {
        text += QStringLiteral(" %1 pt").arg(font.pointSizeF());
    }
    // The styles are added in this fixed order after the size.
    const std::pair<bool, const char*> styles[] = {{font.bold(), "bold"},
                                                   {font.italic(), "italic"},
                                                   {font.underline(), "underline"},
                                                   {font.strikeOut(), "strike-out"}};
    for (const auto& [on, name] : styles) {
        if (on) {
            text += u' ' + QString::fromLatin1(name);
        }
    }
    return text;
}

// Position in the parent, then size: "8,16 120x24".
QString describeGeometry(const QWidget* widget) {
    const QRect box = widget->geometry();
    return QStringLiteral("%1,%2 %3x%4")
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

// The colour as QColor::name gives it, in the "#rrggbb" form.
QString describeColour(const QColor& colour) {
    return colour.name();
}

// The files and folders under a folder by name, those of a folder after it.
QStringList entriesUnder(const QDir& folder, const QString& prefix) {
    QStringList names;
    // Sorted by name, hidden entries included, "." and ".." left out; a folder is listed with a
    // trailing "/" and its own entries follow at once with its path in front: "a/ a/b.txt c.txt".
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (entry.isDir()) {
            names.append(prefix + entry.fileName() + u'/');
            names += entriesUnder(QDir(entry.filePath()), prefix + entry.fileName() + u'/');
        } else {
            names.append(prefix + entry.fileName());
        }
    }
    return names;
}

// Built afresh for each show line and holding only the Replay; every method writes to
// replay_.output(), so it works only while a script plays.
class Inspector {
public:
    explicit Inspector(Replay& replay) : replay_(replay) {}

    // The main window is looked up by the script name "Form1" and cast without a test.
    MainWindow& window() const {
        return *qobject_cast<MainWindow*>(replay_.find(QStringLiteral("Form1")));
    }

    // A missing name and an object of another type both give "no KIND named NAME", e.g. "show
    // readonly" on a label.
    template <class T> T* named(const QString& name, const char* kind) const {
        auto* object = qobject_cast<T*>(replay_.find(name));
        if (object == nullptr) {
            throw ScriptError("no " + std::string(kind) + " named " + name.toStdString());
        }
        return object;
    }

    // The shows that take no name receive an empty argument and ignore it.
    void focus(const QString&) const {
        replay_.output() << "focus: " << scriptName(QApplication::focusWidget(), &window()) << '\n';
    }

    void menu(const QString& name) const {
        const auto* item = named<QAction>(name, "menu item");
        QString check;
        // Only a checkable item reports its check; the help part appears only when the item has a
        // status tip.
        if (item->isCheckable()) {
            check = item->isChecked() ? QStringLiteral(", checked") : QStringLiteral(", unchecked");
        }
        replay_.output() << "menu " << name << ": \"" << item->text() << '"' << check
                         << (item->isEnabled() ? ", enabled" : ", disabled");
        if (!item->statusTip().isEmpty()) {
            replay_.output() << ", help \"" << item->statusTip() << '"';
        }
        replay_.output() << '\n';
    }

    void display(const QString&) const {
        replay_.output() << "display: " << window().controls().display->text() << '\n';
    }

    // The caret line counts from 0, so 1 is added to match the numbering of "line N".
    void cursor(const QString&) const {
        replay_.output() << "cursor: line " << window().controls().sheet->caretLine() + 1 << '\n';
    }

    void status(const QString&) const {
        replay_.output() << "status: " << window().statusText() << '\n';
    }

    void clipboard(const QString&) const {
        replay_.output() << "clipboard: " << describeClipboard() << '\n';
    }

    // isHidden reports the control's own hidden flag: a control that was never hidden reads
    // "visible" even inside a hidden window.
    void state(const QString& name) const {
        const auto* widget = named<QWidget>(name, "control");
        replay_.output() << name << ": " << (widget->isHidden() ? "hidden" : "visible")
                         << (widget->isEnabled() ? ", enabled" : ", disabled") << '\n';
    }

    void readOnly(const QString& name) const {
        const auto* text = named<QPlainTextEdit>(name, "text area");
        replay_.output() << name << ": " << (text->isReadOnly() ? "read-only" : "editable") << '\n';
    }

    // Prints the main window's central widget size, height included: "client: 640 x 480".
    void width(const QString&) const {
        const QSize client = window().centralWidget()->size();
        replay_.output() << "client: " << client.width() << " x " << client.height() << '\n';
    }

    void font(const QString& name) const {
        const auto* widget = named<QWidget>(name, "control");
        replay_.output() << "font " << name << ": " << describeFont(widget->font()) << '\n';
    }

    void fontDialog(const QString&) const {
        replay_.output() << "font dialog opens on: " << describeFont(window().displayFontChoice())
                         << '\n';
    }

    void hidden(const QString&) const {
        QStringList names;
        // Only direct children of the central widget are looked at, in child order; "none" when
        // not one is hidden.
        for (const QObject* child : window().centralWidget()->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget != nullptr && widget->isHidden()) {
                names.append(widget->objectName());
            }
        }
        replay_.output() << "hidden: "
                         << (names.isEmpty() ? QStringLiteral("none") : names.join(u' ')) << '\n';
    }

    // Prints, e.g., Form4: shown, modal, "Title", 300 x 200; a hidden window is never called
    // modal.
    void window(const QString& name) const {
        const auto* window = named<QWidget>(name, "window");
        QTextStream& out = replay_.output();
        out << name << ": ";
        if (window->isHidden()) {
            out << "hidden";
        } else {
            out << "shown" << (window->isModal() ? ", modal" : "");
        }
        out << ", \"" << window->windowTitle() << "\", " << window->width() << " x "
            << window->height() << '\n';
    }

    // A first line with the window's font, colours, title-bar buttons and whether its size is
    // fixed, then one indented line for each named direct child widget; unnamed children are
    // skipped.
    void layout(const QString& name) const {
        const auto* window = named<QWidget>(name, "window");
        QTextStream& out = replay_.output();
        const Qt::WindowFlags flags = window->windowFlags();
        out << name << ": font " << describeFont(window->font()) << ", text "
            << describeColour(window->palette().color(QPalette::WindowText)) << ", background "
            << describeColour(window->palette().color(QPalette::Window))
            << (flags & Qt::WindowCloseButtonHint ? ", close button" : "")
            << (flags & Qt::WindowMinimizeButtonHint ? ", minimise button" : "")
            << (flags & Qt::WindowMaximizeButtonHint ? ", maximise button" : "")
            << (window->minimumSize() == window->maximumSize() ? ", fixed size" : ", resizable")
            << '\n';
        for (const QObject* child : window->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget == nullptr || widget->objectName().isEmpty()) {
                continue;
            }
            out << "  " << widget->objectName() << ' ' << describeGeometry(widget);
            describeControl(out, widget);
            out << '\n';
        }
    }

    // The find bar's field and message, and the sheet's lines marked as found.
    void find(const QString&) const {
        const auto* bar = replay_.find(QStringLiteral("BarreRecherche"));
        // A missing bar and a hidden one both read as closed.
        if (bar == nullptr || !qobject_cast<const QWidget*>(bar)->isVisible()) {
            replay_.output() << "find: closed\n";
            return;
        }
        QStringList marked;
        // Each extra selection on the sheet is a found line; its block number from 0 becomes a
        // line number from 1.
        for (const QTextEdit::ExtraSelection& mark : window().controls().sheet->extraSelections()) {
            marked.append(QString::number(mark.cursor.blockNumber() + 1));
        }
        replay_.output() << "find: \""
                         << named<QLineEdit>(QStringLiteral("EditRecherche"), "field")->text()
                         << "\", message \""
                         << named<QLabel>(QStringLiteral("MessageRecherche"), "label")->text()
                         << "\", marked lines "
                         << (marked.isEmpty() ? QStringLiteral("none") : marked.join(u' ')) << '\n';
    }

    // A file's lines, as text, each between bars; a UTF-8 byte-order mark is
    // named rather than shown.
    void file(const QString& name) const {
        // The name is a path as QFile takes it, relative to the current folder.
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            replay_.output() << "file " << name << ": cannot be read\n";
            return;
        }
        QByteArray bytes = file.readAll();
        const bool marked = bytes.startsWith("\xEF\xBB\xBF");
        if (marked) {
            bytes.remove(0, 3);
        }
        // Split on CR LF only, so the count is the pieces less one: "a\r\nb\r\n" gives 2 lines and
        // a last empty piece printed as "||"; a text "a\r\nb" gives 1 line but still prints "b"; a
        // lone LF stays inside its line.
        const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
        replay_.output() << "file " << name << ": " << lines.size() - 1 << " lines ending in CR LF"
                         << (marked ? ", UTF-8 byte-order mark" : "") << '\n';
        for (const QString& line : lines) {
            replay_.output() << '|' << line << "|\n";
        }
    }

    // Lists all the current folder holds, to any depth, on one line.
    void files(const QString&) const {
        replay_.output() << "files: " << entriesUnder(QDir::current(), QString()).join(u' ')
                         << '\n';
    }

private:
    // QLabel is tested before QFrame because a label is a frame too; the widget is a direct child
    // of the window, so its parent widget is that window and font or text colour appear only where
    // they differ from it.
    static void describeControl(QTextStream& out, const QWidget* widget) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A label shows either its picture's size or its text, never both.
            if (!label->pixmap().isNull()) {
                out << ", picture " << label->pixmap().width() << 'x' << label->pixmap().height();
            } else {
                out << ", text \"" << label->text() << '"';
            }
            if (label->alignment() & Qt::AlignHCenter) {
                out << ", centred";
            }
        } else if (const auto* frame = qobject_cast<const QFrame*>(widget)) {
            out << (frame->frameShadow() == QFrame::Sunken ? ", lowered frame" : ", frame");
        }
        if (!widget->toolTip().isEmpty()) {
            out << ", tooltip \"" << widget->toolTip() << '"';
        }
        // Any focus policy that includes tab focus, strong focus among them, counts as a tab stop.
        if (widget->focusPolicy() & Qt::TabFocus) {
            out << ", tab stop";
        }
        if (widget->font() != widget->parentWidget()->font()) {
            out << ", font " << describeFont(widget->font());
        }
        const QColor text = widget->palette().color(QPalette::WindowText);
        if (text != widget->parentWidget()->palette().color(QPalette::WindowText)) {
            out << ", text " << describeColour(text);
        }
    }

    Replay& replay_;
};

} // namespace

void addInspectActions(Replay& replay) {
    using Show = void (Inspector::*)(const QString&) const;
    // The second word names what to show; true when it needs a name after it.
    static const std::map<QString, std::pair<Show, bool>> shows = {
        {QStringLiteral("focus"), {&Inspector::focus, false}},
        {QStringLiteral("menu"), {&Inspector::menu, true}},
        {QStringLiteral("readonly"), {&Inspector::readOnly, true}},
        {QStringLiteral("display"), {&Inspector::display, false}},
        {QStringLiteral("status"), {&Inspector::status, false}},
        {QStringLiteral("cursor"), {&Inspector::cursor, false}},
        {QStringLiteral("clipboard"), {&Inspector::clipboard, false}},
        {QStringLiteral("state"), {&Inspector::state, true}},
        {QStringLiteral("width"), {&Inspector::width, false}},
        {QStringLiteral("font"), {&Inspector::font, true}},
        {QStringLiteral("fontdialog"), {&Inspector::fontDialog, false}},
        {QStringLiteral("hidden"), {&Inspector::hidden, false}},
        {QStringLiteral("window"), {&Inspector::window, true}},
        {QStringLiteral("layout"), {&Inspector::layout, true}},
        {QStringLiteral("files"), {&Inspector::files, false}},
        {QStringLiteral("find"), {&Inspector::find, false}},
        {QStringLiteral("file"), {&Inspector::file, true}},
    };
    // Splits at the first blank: "show menu Edit" gives ("menu", "Edit"), "show display" gives
    // ("display", "").
    auto split = [](const QString& argument) {
        const qsizetype blank = argument.indexOf(u' ');
        return std::make_pair(blank < 0 ? argument : argument.left(blank),
                              blank < 0 ? QString() : argument.mid(blank + 1));
    };
    replay.addAction(QStringLiteral("show"),
                     {[split](const QString& argument) {
                          const auto [what, name] = split(argument);
                          const auto found = shows.find(what);
                          if (found == shows.end()) {
                              throw ScriptError("cannot show \"" + what.toStdString() + "\"");
                          }
                          // A mismatch either way is refused: a show that needs a name given none,
                          // or one that takes none given one.
                          if (found->second.second == name.isEmpty()) {
                              throw ScriptError(found->second.second
                                                    ? "show " + what.toStdString() + " needs a name"
                                                    : "show " + what.toStdString() +
                                                          " takes no name");
                          }
                      },
                      [&replay, split](const QString& argument) {
                          // The check has already found the word, so the lookup cannot fail here;
                          // the name is passed on as written.
                          const auto [what, name] = split(argument);
                          const Inspector inspector(replay);
                          (inspector.*shows.at(what).first)(name);
                      }});
}

} // namespace zyg
