// SPDX-License-Identifier: GPL-3.0-or-later
// The window layout: every control with its position, caption, Tag and font,
// the tab order, the parts that do the work and the binding of events to
// handlers.
#include "ui/common/colours.h"
#include "ui/common/dialogs.h"
#include "ui/common/fonts.h"
#include "ui/main/clipboard_commands.h"
#include "ui/main/correction_commands.h"
#include "ui/main/key_router.h"
#include "ui/main/keypad.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_sizes.h"
#include "ui/main/options_menus.h"
#include "ui/main/print_commands.h"
#include "ui/main/sheet_commands.h"
#include "ui/main/sheet_panel.h"
#include "ui/main/status_hints.h"
#include "ui/main/vat_menu.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_keep.h"
#include "ui/sheet/sheet_view.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

namespace zyg {

// Raising every control in the window's creation order puts the display over
// the keys before it and under the keys after it, and lists the controls in
// that order: the display comes before Euro, the sheet and the status bar
// before STO.
void MainWindow::stackInCreationOrder() {
    controls_.picture->raise();
    controls_.keypadFrame->raise();
    for (std::size_t i = 0; i < keyCount; ++i) {
        if (keypadKeys[i].key == Key::Euro) {
            controls_.display->raise();
        }
        if (keypadKeys[i].key == Key::Store) {
            controls_.sheet->raise();
            controls_.statusLine->raise();
        }
        keypad_->buttons()[i]->raise();
    }
}

void MainWindow::createControls(QWidget* client) {
    setFont(namedFont(Face::NormandeItalic, 13));
    client->setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);

    controls_.picture = new QLabel(client);
    controls_.picture->setObjectName(QStringLiteral("Image1"));
    controls_.picture->setGeometry(0, 0, keypadAreaWidth, clientHeight - statusLineHeight);
    controls_.picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture area is the window's white background, all of it but the
    // sheet's column and the status bar.
    useFixedColours(*controls_.picture, FixedLook::Paper);
    controls_.picture->setAutoFillBackground(true);

    controls_.keypadFrame = new QFrame(client);
    controls_.keypadFrame->setObjectName(QStringLiteral("Bevel1"));
    controls_.keypadFrame->setGeometry(8, 48, 97, 201);
    controls_.keypadFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    keypad_ = new Keypad(client);
    createDisplay(client);
    createSheet(client);
    createStatusLine(client);
    stackInCreationOrder();

    // Only the controls with a mouse-move handler of their own change the
    // status text; a move over any other control must not reach the window.
    for (QWidget* control : client->findChildren<QWidget*>()) {
        control->setAttribute(Qt::WA_NoMousePropagation);
    }
}

// The display's colours are fixed, whatever the system's palette.
void MainWindow::createDisplay(QWidget* client) {
    auto* display = new QLabel(QStringLiteral("0"), client);
    display->setObjectName(QStringLiteral("edit1"));
    display->setGeometry(8, 8, 358, 41);
    display->setFont(namedFont(Face::Normande, 27));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display->setContentsMargins(0, 0, 2, 0);
    display->setAutoFillBackground(true);
    display->setFocusPolicy(Qt::NoFocus);
    display->setCursor(Qt::ArrowCursor);
    useFixedColours(*display, FixedLook::Paper);
    controls_.display = display;
}

void MainWindow::createSheet(QWidget* client) {
    auto* sheet = new SheetView(client);
    sheet->setObjectName(QStringLiteral("Memo1"));
    sheet->setGeometry(keypadAreaWidth, 0, sheetColumnWidth, clientHeight - statusLineHeight);
    sheet->setFont(namedFont(Face::MsSansSerif, 11, true));
    sheet->setFocusPolicy(Qt::StrongFocus);
    sheet->setCursor(Qt::ArrowCursor);
    sheet->viewport()->setCursor(Qt::IBeamCursor);
    controls_.sheet = sheet;
}

void MainWindow::createStatusLine(QWidget* client) {
    auto* statusLine = new QStatusBar(client);
    statusLine->setObjectName(QStringLiteral("StatusBar1"));
    statusLine->setGeometry(0, clientHeight - statusLineHeight, clientWidthWithSheet,
                            statusLineHeight);
    statusLine->setSizeGripEnabled(false);
    statusLine->setFont(toolkitFont());
    statusLine->setAutoFillBackground(true);
    statusLine->setCursor(Qt::ArrowCursor);
    controls_.statusLine = statusLine;
}

// The parts that do the work, each given what it works on.
void MainWindow::createParts() {
    const Guard guard = [this](const Handler& handler) { guarded(handler); };
    menu_ = new MainMenu(*this, guard);
    hints_ = std::make_unique<StatusHints>(*controls_.statusLine);
    sheetPanel_ = std::make_unique<SheetPanel>(*controls_.sheet, *this);
    router_ =
        new KeyRouter(*this, *keypad_, *sheetPanel_, *menu_->item(MenuCommand::Copy), guard,
                      {[this](int key) { keyDown(key); }, [this](char key) { keyPress(key); }});
    sheetCommands_ =
        std::make_unique<SheetCommands>(dialogs_, *controls_.sheet, calculator_, guard);
    sheetKeeper_ = std::make_unique<SheetKeeper>(
        *controls_.sheet->document(), [this] { return calculator_.recordToKeep(); }, keepPeriod_);
    printCommands_ = std::make_unique<PrintCommands>(dialogs_, *controls_.sheet);
    clipboardCommands_ =
        std::make_unique<ClipboardCommands>(*controls_.display, *sheetPanel_, calculator_);
    correctionCommands_ =
        std::make_unique<CorrectionCommands>(dialogs_, *controls_.sheet, calculator_);
    optionsMenus_ =
        std::make_unique<OptionsMenus>(*this, *menu_, *sheetPanel_, calculator_, dialogs_,
                                       *controls_.display, *controls_.statusLine);
    vatMenu_ =
        std::make_unique<VatMenu>(*menu_, calculator_, dialogs_, [this] { emit vatRateChosen(); });
}

// The keys in the table's order, with the sheet before STO.
void MainWindow::arrangeTabOrder() {
    QWidget* previous = nullptr;
    for (QPushButton* next : keypad_->buttons()) {
        if (next == keypad_->button(Key::Store)) {
            QWidget::setTabOrder(previous, controls_.sheet);
            previous = controls_.sheet;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}

void MainWindow::bindKeys() {
    connect(keypad_, &Keypad::keyClicked, this,
            [this](const KeypadKey& key) { guarded([&] { keyClicked(key); }); });
    for (const KeypadKey& key : keypadKeys) {
        if (key.hint != KeyHint::None) {
            bindMouseMove(keypad_->button(key.key), [this, &key] { showKeyHint(key); });
        }
    }
}

void MainWindow::bindMenu() {
    MainMenu& menu = *menu_;
    menu.setHandler(MenuCommand::Load, [this] { sheetCommands_->openLoadDialog(); });
    menu.setHandler(MenuCommand::Save, [this] { sheetCommands_->openSaveDialog(); });
    menu.setHandler(MenuCommand::Reopen, [this] { reopenKeptSheet(); });
    connect(menu.recentSheets(), &QMenu::aboutToShow, this,
            [this] { guarded([this] { listRecentSheets(); }); });
    sheetCommands_->setBeforeReplacing([this] { sheetKeeper_->keepBeforeReplacing(); });
    menu.setHandler(MenuCommand::Print, [this] { printCommands_->openPrintDialog(); });
    menu.setHandler(MenuCommand::Export, [this] { printCommands_->openExportDialog(); });
    menu.setHandler(MenuCommand::ExportForSpreadsheet,
                    [this] { printCommands_->openSpreadsheetExportDialog(); });
    menu.setHandler(MenuCommand::Find, [this] { openFindBar(); });
    menu.setHandler(MenuCommand::Copy, [this] { clipboardCommands_->copyDisplay(); });
    menu.setHandler(MenuCommand::Paste, [this] { clipboardCommands_->pasteNumber(); });
    menu.setHandler(MenuCommand::TakeNumber, [this] {
        correctionCommands_->takeNumber();
        giveKeyboardToCalculator();
    });
    menu.setHandler(MenuCommand::CorrectNumber, [this] {
        correctionCommands_->correctNumber();
        giveKeyboardToCalculator();
    });
    menu.setHandler(MenuCommand::RestoreSheet, [this] {
        if (controls_.sheet->hasErasedLines()) {
            sheetPanel_->putBack();
        }
    });
    menu.setHandler(MenuCommand::Drawing, [this] { toggleDrawingView(); });
    menu.setHandler(MenuCommand::Viscosity, [this] { showViscosityWindow(); });
    menu.setHandler(MenuCommand::Quit, [this] { close(); });
    menu.setHandler(MenuCommand::About, [this] { showAbout(); });
    menu.setHandler(MenuCommand::Habits, [this] { switchTodaysHabits(); });
    optionsMenus_->bind();
    vatMenu_->bind();
    menu.setEntryHandler(MenuEntry::Decimals, [this] { hints_->showDecimalsHint(); });
    connect(controls_.sheet, &SheetView::erasedLinesKept, menu.item(MenuCommand::RestoreSheet),
            &QAction::setEnabled);
    // The sheet stops growing where a load would stop reading it, so that
    // whatever is kept or saved loads again; the user is told once.
    connect(controls_.sheet, &SheetView::sheetFull, this,
            [this] { dialogs_.showBox(BoxKind::Information, sheetFullText()); });
    controls_.sheet->addContextMenuItems(
        {menu.item(MenuCommand::TakeNumber), menu.item(MenuCommand::CorrectNumber)});
    // The calculator's corrections reach back to the last change of the
    // sheet that it did not write: the sheet and the calculator start their
    // spans together.
    connect(controls_.sheet, &SheetView::spanStarted, this,
            [this] { guarded([this] { calculator_.startSpan(); }); });
    installEventFilter(this); // the menu items' help texts
}

void MainWindow::bindMouseMove(QWidget* widget, Handler handler) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    mouseMoveHandlers_[widget] = std::move(handler);
}

void MainWindow::bindMouseMoves() {
    bindMouseMove(centralWidget(), [this] { hints_->showWindowHint(); });
    bindMouseMove(controls_.picture, [this] { hints_->showWindowHint(); });
    SheetView* sheet = controls_.sheet;
    for (QWidget* part : {static_cast<QWidget*>(sheet), sheet->viewport(),
                          static_cast<QWidget*>(sheet->verticalScrollBar())}) {
        bindMouseMove(part, [this] { hints_->showSheetHint(); });
    }
}

} // namespace zyg
