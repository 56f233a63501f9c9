// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/main_window.h"

#include "ui/common/data_files.h"
#include "ui/common/dialogs.h"
#include "ui/main/accessibility.h"
#include "ui/main/clipboard_commands.h"
#include "ui/main/correction_commands.h"
#include "ui/main/key_router.h"
#include "ui/main/keypad.h"
#include "ui/main/main_window_sizes.h"
#include "ui/main/options_menus.h"
#include "ui/main/print_commands.h"
#include "ui/main/sheet_commands.h"
#include "ui/main/sheet_panel.h"
#include "ui/main/status_hints.h"
#include "ui/main/vat_menu.h"
#include "ui/sheet/find_bar.h"
#include "ui/sheet/kept_slot.h"
#include "ui/sheet/recent_sheet.h"
#include "ui/sheet/sheet_keep.h"
#include "ui/sheet/sheet_view.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStatusTipEvent>
#include <stdexcept>

namespace zyg {

MainWindow::MainWindow(Dialogs& dialogs, OtherWindows* others, QWidget* parent,
                       std::chrono::milliseconds keepPeriod)
    : QMainWindow(parent), dialogs_(dialogs), others_(others),
      calculator_(static_cast<CalculatorEvents&>(*this)), keepPeriod_(keepPeriod) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(applicationTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientWidthWithSheet, clientHeight);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createControls(client);
    createParts();
    arrangeTabOrder();
    bindKeys();
    bindMenu();
    bindMouseMoves();
    describeForAccessibility(*keypad_, controls_);

    guarded([this] { loadPicture(); });
    keypad_->button(Key::Digit1)->setFocus();
}

// The find bar watches the sheet, its scroll bar and its document: it goes
// before the sheet, which the window's own end would delete first.
MainWindow::~MainWindow() {
    delete findBar_;
}

// The picture is looked up in the working directory, then among the installed
// data files, once.
void MainWindow::loadPicture() {
    const QString path = dataFilePath(QStringLiteral("image.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString text = QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString());
        throw std::runtime_error(text.toStdString());
    }
    QImage image;
    if (!image.loadFromData(file.readAll(), "BMP")) {
        throw std::runtime_error("Image bitmap incorrecte");
    }
    controls_.picture->setPixmap(QPixmap::fromImage(image));
}

void MainWindow::showGeneralError(std::exception_ptr error) noexcept {
    try {
        QString text;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text = QString::fromUtf8(e.what());
        } catch (...) {
            text = QStringLiteral("Erreur inconnue");
        }
        dialogs_.showBox(BoxKind::General, text);
    } catch (...) {
        // Nothing is left to report with.
    }
}

QString MainWindow::statusText() const {
    return hints_->text();
}

void MainWindow::setStatusText(const QString& text) {
    hints_->setText(text);
}

QPushButton* MainWindow::keyButton(Key key) const {
    return keypad_->button(key);
}

QFont MainWindow::displayFontChoice() const {
    return optionsMenus_->displayFontChoice();
}

QAction* MainWindow::menuItem(MenuCommand command) const {
    return menu_->item(command);
}

QMenu* MainWindow::menuEntry(MenuEntry entry) const {
    return menu_->entry(entry);
}

void MainWindow::activateMenuItem(QAction* item) {
    menu_->activate(item);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        if (auto found = mouseMoveHandlers_.find(watched); found != mouseMoveHandlers_.end()) {
            const Handler handler = found->second;
            guarded([&] { handler(); });
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == controls_.sheet->viewport()) {
            guarded([this] {
                sheetKeeper_->keepBeforeReplacing();
                sheetPanel_->erase();
            });
            return true;
        }
        break;
    case QEvent::StatusTip:
        if (watched == this) {
            hints_->showMenuHelp(static_cast<QStatusTipEvent*>(event)->tip());
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The drawing view hides the keys, the display and the frame so that the
// picture shows; the sheet, the status bar, the menus and the keyboard keep
// working. The item names the view it switches to.
void MainWindow::toggleDrawingView() {
    for (QPushButton* button : keypad_->buttons()) {
        setControlVisible(*this, button, button->isHidden());
    }
    setControlVisible(*this, controls_.display, controls_.display->isHidden());
    setControlVisible(*this, controls_.keypadFrame, controls_.keypadFrame->isHidden());
    const bool drawing = keypad_->button(Key::Digit1)->isHidden();
    menu_->item(MenuCommand::Drawing)
        ->setText(drawing ? QStringLiteral("Voir calculette")
                          : MainMenu::caption(MenuCommand::Drawing));
}

void MainWindow::showAbout() {
    if (QWidget* window = others_ != nullptr ? others_->aboutWindow() : nullptr) {
        dialogs_.showModal(window);
    }
}

// Loads a kept pair as a load of it would, boxes included; the sheet it
// replaces is kept first. What is shown is then kept already, in the slot it
// came from, so that the run's slot goes on holding the sheet it replaced
// until something changes.
void MainWindow::reopenSheet(const QString& sheetPath) {
    if (sheetCommands_->loadConfirmed(sheetPath)) {
        sheetKeeper_->markKept();
    }
}

void MainWindow::reopenKeptSheet() {
    const std::optional<SheetFilePair> newest = sheetKeeper_->newestOfOtherRun();
    reopenSheet(newest ? newest->sheetPath : KeptSlot::sheetIn(keptSheetFolder()));
}

// The list is read as the menu opens: other runs keep their slots meanwhile.
void MainWindow::listRecentSheets() {
    QMenu* list = menu_->recentSheets();
    list->clear();
    const QList<RecentSheet> recent = RecentSheet::listIn(keptSheetFolder());
    if (recent.isEmpty()) {
        list->addAction(QStringLiteral("Aucune feuille gardée"))->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < recent.size(); ++i) {
        QAction* item = list->addAction(recent.at(i).label);
        item->setObjectName(QStringLiteral("Feuillerecente%1").arg(i + 1));
        const QString sheetPath = recent.at(i).sheetToLoad();
        connect(item, &QAction::triggered, this,
                [this, sheetPath] { guarded([&] { reopenSheet(sheetPath); }); });
    }
}

void MainWindow::openFindBar() {
    if (findBar_ == nullptr) {
        findBar_ = new FindBar(*controls_.sheet);
    }
    findBar_->open();
}

void MainWindow::setTodaysHabits(bool on) {
    calculator_.setTodaysHabits(on);
    router_->setTodaysHabits(on);
    menu_->useTodaysShortcuts(on);
    menu_->item(MenuCommand::Habits)->setChecked(on);
}

void MainWindow::switchTodaysHabits() {
    setTodaysHabits(!todaysHabits());
    emit todaysHabitsSwitched(todaysHabits());
}

void MainWindow::setVatRate(VatRate rate) {
    vatMenu_->setRate(rate);
}

void MainWindow::giveKeyboardToCalculator() {
    if (controls_.sheet->hasFocus()) {
        setFocus();
    }
}

void MainWindow::showViscosityWindow() {
    if (QWidget* window = others_ != nullptr ? others_->viscosityWindow() : nullptr) {
        dialogs_.showModal(window);
    }
}

} // namespace zyg
