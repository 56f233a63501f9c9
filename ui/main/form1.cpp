#include "form1.h"

#include "form1_accessibility.h"
#include "sheet_view.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <stdexcept>

namespace {

const QSize clientSize(665, 378);

// The sizes a title bar or a task bar shows; launchers and switchers take the
// larger ones from the installed icon theme. Every size given here is decoded
// at start-up and sent to the X server when the window is shown, and the two
// largest cost more than all the others together.
QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/zyg-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

TForm1::TForm1(zyg::Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(zyg::applicationTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(applicationIcon());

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
    zyg::describeForAccessibility(*this);

    guarded([this] { init(); });
    Button1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::init() {
    calc = std::make_unique<zyg::calculette>(this);
    calc->initialise();
    calc->tapeValue1 = 0.0;
    calc->tapeValue2 = 0.0;
    calc->chainStart = true;
    memoryRecalled = false;
    digitLimit = 23;
    sheetProtected = true;
    loadPicture();
}

// The picture is looked up in the working directory, once.
void TForm1::loadPicture() {
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("image.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString text = QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString());
        throw std::runtime_error(text.toStdString());
    }
    QImage picture;
    if (!picture.loadFromData(file.readAll(), "BMP")) {
        throw std::runtime_error("Image bitmap incorrecte");
    }
    Image1->setPixmap(QPixmap::fromImage(picture));
}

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

void TForm1::message(const std::string& text) {
    dialogs_.showBox(zyg::BoxKind::Message, QString::fromUtf8(text));
}

void TForm1::information(const std::string& text) {
    dialogs_.showBox(zyg::BoxKind::Information, QString::fromUtf8(text));
}

QString TForm1::statusText() const {
    return StatusBar1->currentMessage();
}

void TForm1::setStatusText(const QString& text) {
    StatusBar1->showMessage(text);
}

bool TForm1::isVirguleItem(const QAction* item) const {
    return item != nullptr && item->actionGroup() == decimalsGroup;
}

void TForm1::activateMenuItem(QAction* item) {
    if (QMenu* entry = item->menu()) {
        if (entry == virgule1) {
            guarded([this] { virgule1Click(virgule1); });
        }
        return;
    }
    if (isVirguleItem(item)) {
        guarded([this] { virgule1Click(virgule1); });
    }
    menuParentDone_ = true;
    item->trigger();
    menuParentDone_ = false;
}

// A shortcut reaches an item without its menu being opened; the entry's
// click handler then runs first, as opening the menu would have run it.
void TForm1::runMenuItemHandler(QAction* item, Handler handler, bool checkedByToolkit) {
    if (item->isCheckable() && item->actionGroup() == nullptr) {
        item->setChecked(!checkedByToolkit);
    }
    if (isVirguleItem(item) && !menuParentDone_ && !virguleMenuOpened_) {
        virgule1Click(virgule1);
    }
    (this->*handler)(item);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        if (auto found = mouseMoveHandlers_.find(watched); found != mouseMoveHandlers_.end()) {
            const auto [sender, handler] = found->second;
            guarded([&] { (this->*handler)(sender); });
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == Memo1->viewport()) {
            guarded([this] { enlever(Memo1); });
            return true;
        }
        break;
    case QEvent::KeyPress:
        return routeKeyEvent(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride:
        return routeShortcutOverride(watched, static_cast<QKeyEvent*>(event));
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

int TForm1::tagOf(const QObject* control) {
    return control != nullptr ? control->property("Tag").toInt() : 0;
}

char TForm1::captionCharOf(const QObject* control) {
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (button == nullptr || button->text().isEmpty()) {
        return ' ';
    }
    return button->text().at(0).toLatin1();
}

void TForm1::quitter1Click(QObject*) {
    close();
}
