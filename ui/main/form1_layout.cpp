// The window layout: every control with its position, caption, Tag and font,
// the menus, the tab order and the binding of events to handlers.
#include "colours.h"
#include "focus_frame.h"
#include "fonts.h"
#include "form1.h"
#include "sheet_view.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

namespace {

const QString normandeItalic = QStringLiteral("Normande It BT");
const QString normande = QStringLiteral("Normande BT");
const QString msSansSerif = QStringLiteral("MS Sans Serif");

QFont windowFont() {
    return zyg::namedFont(normandeItalic, 13);
}

// The toolkit's own font, set in full so that nothing of the window font
// (face, italic) is inherited.
QFont toolkitFont() {
    // Marks every property as set. Without this, a font set on a control would still take its face
    // and italic from the window font set in createControls.
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

// The keys are made from the keypad's table, in its order; the display,
// the sheet and the status bar go between them where they are created.
void TForm1::createKeys(QWidget* client) {
    // Each button is stored through the table's member pointer (this->*key.button).
    // stackInCreationOrder, arrangeTabOrder and bindEvents reach the keys through those members,
    // so createKeys must run before any of them.
    for (const zyg::KeypadKey& key : zyg::keypad) {
        auto* button = new QPushButton(QString::fromUtf8(key.caption), client);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setProperty("Tag", key.tag);
        button->setFont(zyg::fontOf(key.font));
        button->setGeometry(key.geometry);
        // A key can take the focus by Tab or by click. routeKeyEvent then routes keys typed on it,
        // either as accelerators or through keyDown and keyPress when the key passes keys on.
        button->setFocusPolicy(Qt::StrongFocus);
        // Keeps the focused key from becoming a default button, so Enter clicks nothing.
        button->setAutoDefault(false);
        zyg::useFixedColours(*button, zyg::FixedLook::Key);
        zyg::showFocusFrame(*button);
        this->*key.button = button;
    }
}

// The keys come from their table in one go; raising every control in the
// window's creation order puts the display over the keys before it and under
// the keys after it, and lists the controls in that order.
void TForm1::stackInCreationOrder() {
    // Raising every entry in turn leaves the stack in list order, with the last entry on top. A
    // control of the client left out of this list would sink below all of the listed ones.
    const QWidget* order[] = {picture,  keypadFrame, key1,        key2,      key3,     key4,
                              key5,     key6,        key7,        key8,      key9,     key0,
                              signKey,  commaKey,    piKey,       clearKey,  resetKey, equalsKey,
                              plusKey,  minusKey,    timesKey,    divideKey, display,  euroKey,
                              francKey, rootKey,     exponentKey, squareKey, sheet,    statusLine,
                              storeKey, memoryFKey,  memoryDKey,  memoryMKey};
    for (const QWidget* control : order) {
        const_cast<QWidget*>(control)->raise();
    }
}

void TForm1::createControls(QWidget* client) {
    setFont(windowFont());
    client->setAutoFillBackground(true);
    // The pointing hand covers the window; the display, the sheet, the status bar and the menu bar
    // set the arrow again for themselves.
    setCursor(Qt::PointingHandCursor);

    picture = new QLabel(client);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(0, 0, 375, 359);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture area is the window's white background, all of it but the
    // sheet's column and the status bar.
    zyg::useFixedColours(*picture, zyg::FixedLook::Paper);
    picture->setAutoFillBackground(true);

    keypadFrame = new QFrame(client);
    keypadFrame->setObjectName(QStringLiteral("Bevel1"));
    keypadFrame->setGeometry(8, 48, 97, 201);
    keypadFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    createKeys(client);

    display = new QLabel(QStringLiteral("0"), client);
    display->setObjectName(QStringLiteral("edit1"));
    display->setGeometry(8, 8, 358, 41);
    display->setFont(zyg::namedFont(normande, 27));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The two-pixel right margin keeps the right-aligned number off the sunken frame.
    display->setContentsMargins(0, 0, 2, 0);
    display->setAutoFillBackground(true);
    // The display never takes the focus, so Tab skips it and windowActivated never picks it.
    display->setFocusPolicy(Qt::NoFocus);
    display->setCursor(Qt::ArrowCursor);
    zyg::useFixedColours(*display, zyg::FixedLook::Paper);

    sheet = new SheetView(client);
    sheet->setObjectName(QStringLiteral("Memo1"));
    // The sheet starts where the picture ends (x 375) and is 290 wide, so its right edge is at
    // 665, the width of the status bar below.
    sheet->setGeometry(375, 0, 290, 359);
    sheet->setFont(zyg::namedFont(msSansSerif, 11, true));
    sheet->setFocusPolicy(Qt::StrongFocus);
    sheet->setCursor(Qt::ArrowCursor);
    // The I-beam shows only over the text area; the sheet's frame and scroll bar keep the arrow.
    sheet->viewport()->setCursor(Qt::IBeamCursor);

    statusLine = new QStatusBar(client);
    statusLine->setObjectName(QStringLiteral("StatusBar1"));
    // The status bar sits just under the picture and the sheet (y 359) and spans both of them: 375
    // + 290 = 665.
    statusLine->setGeometry(0, 359, 665, 19);
    statusLine->setSizeGripEnabled(false);
    statusLine->setFont(toolkitFont());
    statusLine->setAutoFillBackground(true);
    statusLine->setCursor(Qt::ArrowCursor);

    // Runs after every control in its list exists, including the sheet and the status bar.
    stackInCreationOrder();

    // Only the controls with a mouse-move handler of their own change the
    // status text; a move over any other control must not reach the window.
    for (QWidget* control : client->findChildren<QWidget*>()) {
        // A mouse move a control does not handle would otherwise go up to its parent and reach the
        // window's hint handler. findChildren covers only the controls created by this point.
        control->setAttribute(Qt::WA_NoMousePropagation);
    }
}

// fileMenu must exist before createPrintItems and createEditItems add their items to it. The menu
// shows the items in the order they are added: load, save, print, edit, then drawing, viscosity
// and quit.
void TForm1::createMenus() {
    menuBar()->setFont(toolkitFont());
    menuBar()->setCursor(Qt::ArrowCursor);

    auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                          const QKeySequence& shortcut) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(shortcut);
        // A window shortcut fires wherever the focus is in the window; this is step 1 of the key
        // routing. routeShortcutOverride keeps the sheet from claiming it.
        item->setShortcutContext(Qt::WindowShortcut);
        return item;
    };
    auto addChecked = [&](QMenu* menu, const char* name, const QString& caption,
                          const QKeySequence& shortcut, bool checked) {
        QAction* item = addItem(menu, name, caption, shortcut);
        item->setCheckable(true);
        item->setChecked(checked);
        return item;
    };

    fileMenu = menuBar()->addMenu(QStringLiteral("Vers..."));
    fileMenu->setObjectName(QStringLiteral("vers1"));
    loadItem =
        addItem(fileMenu, "Chargerfeuilledecalcules1", QStringLiteral("Charger feuille de calcul"),
                QKeySequence(Qt::CTRL | Qt::Key_F1));
    saveItem = addItem(fileMenu, "Sauvegarderfeuilledecalcules1",
                       QStringLiteral("Sauvegarder feuille de calcul"),
                       QKeySequence(Qt::CTRL | Qt::Key_F2));
    createPrintItems();
    createEditItems();
    drawingItem = addItem(fileMenu, "voirdessin1", QStringLiteral("Voir dessin!"),
                          QKeySequence(Qt::CTRL | Qt::Key_A));
    viscosityItem = addItem(fileMenu, "indiceviscosite1", QStringLiteral("Indice de viscosité..."),
                            QKeySequence(Qt::CTRL | Qt::Key_I));
    quitItem = addItem(fileMenu, "quitter1", QStringLiteral("&Quitter!"),
                       QKeySequence(Qt::CTRL | Qt::Key_Q));

    decimalsMenu = menuBar()->addMenu(QStringLiteral("Virgule"));
    decimalsMenu->setObjectName(QStringLiteral("virgule1"));
    // The exclusive group unchecks the other decimal items when one is checked. Two decimals is
    // the starting choice.
    decimalsGroup = new QActionGroup(this);
    decimalsGroup->setObjectName(QStringLiteral("decimalsGroup"));
    decimalsGroup->setExclusive(true);
    decimals0Item =
        addChecked(decimalsMenu, "N01", QStringLiteral("0"), QKeySequence(Qt::Key_F10), false);
    decimals1Item =
        addChecked(decimalsMenu, "N11", QStringLiteral("1"), QKeySequence(Qt::Key_F1), false);
    decimals2Item =
        addChecked(decimalsMenu, "N21", QStringLiteral("2"), QKeySequence(Qt::Key_F2), true);
    decimals3Item =
        addChecked(decimalsMenu, "N31", QStringLiteral("3"), QKeySequence(Qt::Key_F3), false);
    decimals4Item =
        addChecked(decimalsMenu, "N41", QStringLiteral("4"), QKeySequence(Qt::Key_F4), false);
    for (QAction* item :
         {decimals0Item, decimals1Item, decimals2Item, decimals3Item, decimals4Item}) {
        decimalsGroup->addAction(item);
    }

    optionsMenu = menuBar()->addMenu(QStringLiteral("Options"));
    optionsMenu->setObjectName(QStringLiteral("Options1"));
    boxesItem = addChecked(optionsMenu, "Boitedinformation1", QStringLiteral("Boite d'information"),
                           QKeySequence(Qt::CTRL | Qt::Key_B), true);
    protectionItem = addChecked(optionsMenu, "Feuilleprotge1", QStringLiteral("Feuille protégée"),
                                QKeySequence(Qt::CTRL | Qt::Key_P), true);
    sheetVisibleItem = addChecked(optionsMenu, "feuilledecalculesvisible1",
                                  QStringLiteral("Feuille de calcul visible"),
                                  QKeySequence(Qt::CTRL | Qt::Key_V), true);
    optionsSeparator = optionsMenu->addSeparator();
    optionsSeparator->setObjectName(QStringLiteral("N4"));
    fontItem = addItem(optionsMenu, "lettre", QStringLiteral("Police..."),
                       QKeySequence(Qt::CTRL | Qt::Key_O));

    aboutMenu = menuBar()->addMenu(QStringLiteral("A propos de"));
    aboutMenu->setObjectName(QStringLiteral("Aproposde1"));
    aboutItem = addItem(aboutMenu, "calculatrice1", QStringLiteral("ZYG calculatrice..."),
                        QKeySequence(Qt::CTRL | Qt::Key_D));

    // The load dialog accepts either file of the pair, while the save dialog offers only the .zyg
    // name.
    openDialog = {QStringLiteral("OpenDialog1"),
                  QStringLiteral("CHARGER FEUILLES DE CALCUL..."),
                  QStringLiteral("provisoire"),
                  {QStringLiteral("feuille de calcul (*.zyg)"),
                   QStringLiteral("fichier associé (*.zy)"),
                   QStringLiteral("fichiers zyg et zy (*.zyg *.zy)")},
                  false};
    saveDialog = {QStringLiteral("SaveDialog1"),
                  QStringLiteral("SAUVEGARDER FEUILLE DE CALCUL..."),
                  QStringLiteral("provisoire.zyg"),
                  {QStringLiteral("feuille de calcul (*.zyg)")},
                  true};
    displayFontChoice = zyg::namedFont(msSansSerif, 11);
}

// The keys in the table's order, with the sheet before STO.
void TForm1::arrangeTabOrder() {
    // The first key only becomes previous, since there is nothing to chain it to. When the loop
    // reaches STO, it chains previous to the sheet and then the sheet to STO.
    QWidget* previous = nullptr;
    for (const zyg::KeypadKey& key : zyg::keypad) {
        QWidget* next = this->*key.button;
        if (next == storeKey) {
            QWidget::setTabOrder(previous, sheet);
            previous = sheet;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}

void TForm1::bindMenuItem(QAction* item, const Handler& handler) {
    // The handler is captured by copy, so the caller's handler need not outlive the connection.
    // The checked state of the item is passed on to runMenuItemHandler.
    connect(item, &QAction::triggered, this, [this, item, handler](bool checked) {
        guarded([&] { runMenuItemHandler(item, handler, checked); });
    });
}

void TForm1::bindMouseMove(QWidget* widget, std::function<void()> handler) {
    // Mouse tracking makes moves arrive without a button held. The window's event filter hands
    // them to the stored handler. Binding a widget again replaces its earlier handler in the map.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    mouseMoveHandlers_[widget] = std::move(handler);
}

void TForm1::bindEvents() {
    for (const zyg::KeypadKey& key : zyg::keypad) {
        QPushButton* button = this->*key.button;
        // The key is captured by reference to its entry in zyg::keypad, not as a copy.
        connect(button, &QPushButton::clicked, this,
                [this, &key] { guarded([&] { keyClicked(key); }); });
        // Only the keys with a hint get mouse tracking and a move handler; the others show
        // nothing.
        if (key.hint != zyg::KeyHint::None) {
            bindMouseMove(button, [this, &key] { showKeyHint(key); });
        }
    }

    bindMenuItem(loadItem, [this] { openLoadDialog(); });
    bindMenuItem(saveItem, [this] { openSaveDialog(); });
    bindEditItems();
    bindMenuItem(drawingItem, [this] { toggleDrawingView(); });
    bindMenuItem(viscosityItem, [this] { showViscosityWindow(); });
    bindMenuItem(quitItem, [this] { quit(); });
    bindMenuItem(decimals0Item, [this] { chooseDecimals(decimals0Item, 0); });
    bindMenuItem(decimals1Item, [this] { chooseDecimals(decimals1Item, 1); });
    bindMenuItem(decimals2Item, [this] { chooseDecimals(decimals2Item, 2); });
    bindMenuItem(decimals3Item, [this] { chooseDecimals(decimals3Item, 3); });
    bindMenuItem(decimals4Item, [this] { chooseDecimals(decimals4Item, 4); });
    bindMenuItem(boxesItem, [this] { toggleInformationBoxes(); });
    bindMenuItem(protectionItem, [this] { toggleProtection(); });
    bindMenuItem(sheetVisibleItem, [this] { toggleSheetVisible(); });
    bindMenuItem(fontItem, [this] { chooseDisplayFont(); });
    bindMenuItem(aboutItem, [this] { showAbout(); });
    connect(decimalsMenu, &QMenu::aboutToShow, this, [this] {
        // The flag is set before decimalsMenuOpened runs. It is cleared only on the event-loop
        // turn after the menu hides, so it stays true while an item chosen in that menu is
        // handled.
        decimalsMenuWasOpened_ = true;
        guarded([this] { decimalsMenuOpened(); });
    });
    // An item chosen in the menu is triggered right after the menu closes.
    connect(decimalsMenu, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { decimalsMenuWasOpened_ = false; }); });

    bindMouseMove(centralWidget(), [this] { showWindowHint(); });
    bindMouseMove(picture, [this] { showWindowHint(); });
    // The sheet, its viewport and its scroll bar each receive their own mouse moves, so each one
    // needs the same binding.
    for (QWidget* part : {static_cast<QWidget*>(sheet), sheet->viewport(),
                          static_cast<QWidget*>(sheet->verticalScrollBar())}) {
        bindMouseMove(part, [this] { showSheetHint(); });
    }

    // Keys go to the handlers of the window, of the sheet and of the keys
    // that pass them on; the routing is in form1_keyboard.cpp.
    installEventFilter(this);
    // Only the push buttons get the key filter; with the window and the sheet, these are the
    // controls routeKeyEvent acts on.
    for (QWidget* control : centralWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(control) != nullptr) {
            control->installEventFilter(this);
        }
    }
    sheet->installEventFilter(this);
}
