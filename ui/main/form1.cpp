/*
 * Builds the main window and connects it to the calculator core. The constructor lays out a
 * fixed-size client area, then menus, tab order, event binding, keyboard and accessibility, and
 * only then init, which creates the core with the window as its event sink and loads the
 * background picture. Events reach handlers through eventFilter and activateMenuItem. Both run the
 * handlers inside guarded, so an escaping error becomes the general error box.
 */
#include "form1.h"

#include "data_files.h"
#include "form1_accessibility.h"
#include "sheet_view.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <stdexcept>

namespace {

// The client area's fixed size; with the layout's SetFixedSize constraint the window itself cannot
// be resized around it.
const QSize clientSize(665, 378);

} // namespace

TForm1::TForm1(zyg::Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(zyg::applicationTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createControls(client);
    createMenus();
    arrangeTabOrder();
    bindEvents();
    setUpKeyboard();
    // Runs only after every control exists, because it names the keys, the display and the sheet.
    zyg::describeForAccessibility(*this);

    // An error from init, such as a missing picture, shows the general error box and construction
    // still completes; the focus then goes to key1.
    guarded([this] { init(); });
    key1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::init() {
    zyg::CalculatorEvents& events = *this;
    // The core reports to this window from the moment it exists, so the display and sheet handlers
    // must already be connected to their controls.
    calc = std::make_unique<zyg::Calculator>(events);
    sheetProtected = true;
    loadPicture();
}

// The picture is looked up in the working directory, then among the installed
// data files, once.
void TForm1::loadPicture() {
    const QString path = zyg::dataFilePath(QStringLiteral("image.bmp"));
    QFile file(path);
    // A file that cannot be opened throws, with the native path and the reason in the message. The
    // guarded call in the constructor turns that into the general error box.
    if (!file.open(QIODevice::ReadOnly)) {
        const QString text = QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString());
        throw std::runtime_error(text.toStdString());
    }
    QImage image;
    if (!image.loadFromData(file.readAll(), "BMP")) {
        throw std::runtime_error("Image bitmap incorrecte");
    }
    picture->setPixmap(QPixmap::fromImage(image));
}

// Two try levels: the inner one turns the stored error into text; the outer one swallows anything
// showBox itself throws, as this function must not throw.
void TForm1::showGeneralError(std::exception_ptr error) noexcept {
    try {
        QString text;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text = QString::fromUtf8(e.what());
        } catch (...) {
            text = QStringLiteral("Erreur inconnue");
        }
        dialogs_.showBox(zyg::BoxKind::General, text);
    } catch (...) {
        // Nothing is left to report with.
    }
}

QString TForm1::statusText() const {
    return statusLine->currentMessage();
}

void TForm1::setStatusText(const QString& text) {
    statusLine->showMessage(text);
}

bool TForm1::isDecimalsItem(const QAction* item) const {
    return item != nullptr && item->actionGroup() == decimalsGroup;
}

void TForm1::activateMenuItem(QAction* item) {
    // An action with a submenu is a top-level entry: only the Virgule entry has a handler to run,
    // and nothing is triggered.
    if (QMenu* entry = item->menu()) {
        if (entry == decimalsMenu) {
            guarded([this] { decimalsMenuOpened(); });
        }
        return;
    }
    if (isDecimalsItem(item)) {
        guarded([this] { decimalsMenuOpened(); });
    }
    // While the flag is set, runMenuItemHandler knows that the Virgule handler has already run and
    // does not run it a second time.
    menuParentDone_ = true;
    item->trigger();
    menuParentDone_ = false;
}

// A shortcut reaches an item without its menu being opened; the entry's
// click handler then runs first, as opening the menu would have run it.
void TForm1::runMenuItemHandler(QAction* item, const Handler& handler, bool checkedByToolkit) {
    // The toolkit has already toggled the item, so this restores its earlier state and lets the
    // handler decide it. For example, an unchecked item arrives with checkedByToolkit true and is
    // set back to unchecked.
    if (item->isCheckable() && item->actionGroup() == nullptr) {
        item->setChecked(!checkedByToolkit);
    }
    // Reached by a shortcut, neither activateMenuItem nor opening the menu has run the Virgule
    // handler, so it runs here first.
    if (isDecimalsItem(item) && !menuParentDone_ && !decimalsMenuWasOpened_) {
        decimalsMenuOpened();
    }
    handler();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        if (auto found = mouseMoveHandlers_.find(watched); found != mouseMoveHandlers_.end()) {
            // Copied so that the call does not depend on the map entry staying in place while the
            // handler runs.
            const std::function<void()> handler = found->second;
            guarded([&] { handler(); });
        }
        break;
    case QEvent::MouseButtonDblClick:
        // A double click on the sheet clears it and is used up, so the sheet's own double-click
        // selection does not happen.
        if (watched == sheet->viewport()) {
            guarded([this] { clearSheet(); });
            return true;
        }
        break;
    case QEvent::KeyPress:
        return routeKeyEvent(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride:
        return routeShortcutOverride(watched, static_cast<QKeyEvent*>(event));
    case QEvent::StatusTip:
        if (watched == this) {
            showMenuHelp(static_cast<QStatusTipEvent*>(event)->tip());
            return true;
        }
        break;
    case QEvent::WindowActivate:
        if (watched == this) {
            windowActivated();
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::quit() {
    close();
}
