// The window layout: every control with its position, caption, Tag and font,
// the menus, the tab order and the binding of events to handlers.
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
#include <QPalette>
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
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QRect keyAt(int left, int top, int width = 40, int height = 40) {
    return {left, top, width, height};
}

} // namespace

QPushButton* TForm1::createButton(QWidget* client, const char* name, const QString& caption,
                                  int tag, const QFont& font, QRect geometry) {
    auto* button = new QPushButton(caption, client);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("Tag", tag);
    button->setFont(font);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    return button;
}

void TForm1::createControls(QWidget* client) {
    const QFont plain = windowFont();
    const QFont sans19 = zyg::namedFont(msSansSerif, 19);
    auto italicBold = [](int pixels) { return zyg::namedFont(normandeItalic, pixels, true); };

    setFont(plain);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::ButtonText, Qt::black);
    setPalette(colours);
    client->setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);

    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 375, 359);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(8, 48, 97, 201);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Button1 = createButton(client, "Button1", QStringLiteral("1"), 0, plain, keyAt(132, 154));
    Button2 = createButton(client, "Button2", QStringLiteral("2"), 0, plain, keyAt(182, 154));
    Button3 = createButton(client, "Button3", QStringLiteral("3"), 0, plain, keyAt(232, 154));
    Button4 = createButton(client, "Button4", QStringLiteral("4"), 0, plain, keyAt(132, 104));
    Button5 = createButton(client, "Button5", QStringLiteral("5"), 0, plain, keyAt(182, 104));
    Button6 = createButton(client, "Button6", QStringLiteral("6"), 0, plain, keyAt(232, 104));
    Button7 = createButton(client, "Button7", QStringLiteral("7"), 0, plain, keyAt(132, 54));
    Button8 = createButton(client, "Button8", QStringLiteral("8"), 0, plain, keyAt(182, 54));
    Button9 = createButton(client, "Button9", QStringLiteral("9"), 0, plain, keyAt(232, 54));
    Button10 = createButton(client, "Button10", QStringLiteral("0"), 0, plain, keyAt(182, 204));
    Button11 = createButton(client, "Button11", QStringLiteral("-/+"), 0, sans19, keyAt(232, 204));
    Button12 = createButton(client, "Button12", QStringLiteral(","), 0, sans19, keyAt(132, 204));
    Button13 = createButton(client, "Button13", QStringLiteral("&pi"), 5, plain, keyAt(132, 254));
    Button14 = createButton(client, "Button14", QStringLiteral("&C"), 0,
                            zyg::namedFont(normandeItalic, 13), keyAt(60, 54));
    Button15 = createButton(client, "Button15", QStringLiteral("&zero"), 0,
                            zyg::namedFont(normandeItalic, 13), keyAt(10, 54));
    Button16 = createButton(client, "Button16", QStringLiteral("="), 0,
                            zyg::namedFont(msSansSerif, 19, true), keyAt(182, 254));
    Button17 = createButton(client, "Button17", QStringLiteral("+"), 0, italicBold(19),
                            keyAt(298, 54, 30));
    Button18 = createButton(client, "Button18", QStringLiteral("-"), 0, italicBold(19),
                            keyAt(298, 104, 30));
    Button19 = createButton(client, "Button19", QStringLiteral("*"), 0, italicBold(19),
                            keyAt(338, 54, 30));
    Button20 = createButton(client, "Button20", QStringLiteral("/"), 0, italicBold(19),
                            keyAt(338, 104, 30));

    edit1 = new QLabel(QStringLiteral("0"), client);
    edit1->setObjectName(QStringLiteral("edit1"));
    edit1->setGeometry(8, 8, 358, 41);
    edit1->setFont(zyg::namedFont(normande, 27));
    edit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edit1->setContentsMargins(0, 0, 2, 0);
    edit1->setAutoFillBackground(true);
    edit1->setFocusPolicy(Qt::NoFocus);
    edit1->setCursor(Qt::ArrowCursor);
    QPalette displayColours = edit1->palette();
    displayColours.setColor(QPalette::Window, Qt::white);
    displayColours.setColor(QPalette::WindowText, Qt::black);
    edit1->setPalette(displayColours);

    Button21 = createButton(client, "Button21", QStringLiteral("E&uro"), 1, italicBold(19),
                            keyAt(298, 204, 70));
    Button22 = createButton(client, "Button22", QStringLiteral("Fr&anc"), 2, italicBold(16),
                            keyAt(298, 254, 70));
    Button23 = createButton(client, "Button23", QStringLiteral("&rc"), 3, italicBold(15),
                            keyAt(298, 154, 30));
    Button24 =
        createButton(client, "Button24", QStringLiteral("E"), 0, plain, keyAt(232, 254, 40, 41));
    Button25 = createButton(client, "Button25", QStringLiteral("&x²"), 4, italicBold(19),
                            keyAt(338, 154, 30));

    Memo1 = new SheetView(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(375, 0, 290, 359);
    Memo1->setFont(zyg::namedFont(msSansSerif, 11, true));
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setCursor(Qt::ArrowCursor);
    Memo1->viewport()->setCursor(Qt::IBeamCursor);

    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 359, 665, 19);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFont(toolkitFont());
    StatusBar1->setPalette(QApplication::palette());
    StatusBar1->setAutoFillBackground(true);
    StatusBar1->setCursor(Qt::ArrowCursor);

    Button26 = createButton(client, "Button26", QStringLiteral("S&TO"), 9, italicBold(13),
                            keyAt(10, 104, 40, 140));
    Button27 =
        createButton(client, "Button27", QStringLiteral("&F"), 6, italicBold(19), keyAt(60, 104));
    Button28 =
        createButton(client, "Button28", QStringLiteral("&D"), 7, italicBold(19), keyAt(60, 154));
    Button29 =
        createButton(client, "Button29", QStringLiteral("&M"), 8, italicBold(19), keyAt(60, 204));

    // Only the controls with a mouse-move handler of their own change the
    // status text; a move over any other control must not reach the window.
    for (QWidget* control : client->findChildren<QWidget*>()) {
        control->setAttribute(Qt::WA_NoMousePropagation);
    }
}

void TForm1::createMenus() {
    menuBar()->setFont(toolkitFont());
    menuBar()->setCursor(Qt::ArrowCursor);

    auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                          const QKeySequence& shortcut) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(shortcut);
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

    vers1 = menuBar()->addMenu(QStringLiteral("Vers..."));
    vers1->setObjectName(QStringLiteral("vers1"));
    Chargerfeuilledecalcules1 =
        addItem(vers1, "Chargerfeuilledecalcules1", QStringLiteral("Charger feuille de calcul"),
                QKeySequence(Qt::CTRL | Qt::Key_F1));
    Sauvegarderfeuilledecalcules1 = addItem(vers1, "Sauvegarderfeuilledecalcules1",
                                            QStringLiteral("Sauvegarder feuille de calcul"),
                                            QKeySequence(Qt::CTRL | Qt::Key_F2));
    voirdessin1 = addItem(vers1, "voirdessin1", QStringLiteral("Voir dessin!"),
                          QKeySequence(Qt::CTRL | Qt::Key_A));
    indiceviscosite1 = addItem(vers1, "indiceviscosite1", QStringLiteral("Indice de viscosité..."),
                               QKeySequence(Qt::CTRL | Qt::Key_I));
    quitter1 =
        addItem(vers1, "quitter1", QStringLiteral("&Quitter!"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    virgule1 = menuBar()->addMenu(QStringLiteral("Virgule"));
    virgule1->setObjectName(QStringLiteral("virgule1"));
    decimalsGroup = new QActionGroup(this);
    decimalsGroup->setObjectName(QStringLiteral("decimalsGroup"));
    decimalsGroup->setExclusive(true);
    N01 = addChecked(virgule1, "N01", QStringLiteral("0"), QKeySequence(Qt::Key_F10), false);
    N11 = addChecked(virgule1, "N11", QStringLiteral("1"), QKeySequence(Qt::Key_F1), false);
    N21 = addChecked(virgule1, "N21", QStringLiteral("2"), QKeySequence(Qt::Key_F2), true);
    N31 = addChecked(virgule1, "N31", QStringLiteral("3"), QKeySequence(Qt::Key_F3), false);
    N41 = addChecked(virgule1, "N41", QStringLiteral("4"), QKeySequence(Qt::Key_F4), false);
    for (QAction* item : {N01, N11, N21, N31, N41}) {
        decimalsGroup->addAction(item);
    }

    Options1 = menuBar()->addMenu(QStringLiteral("Options"));
    Options1->setObjectName(QStringLiteral("Options1"));
    Boitedinformation1 =
        addChecked(Options1, "Boitedinformation1", QStringLiteral("Boite d'information"),
                   QKeySequence(Qt::CTRL | Qt::Key_B), true);
    Feuilleprotge1 = addChecked(Options1, "Feuilleprotge1", QStringLiteral("Feuille protégée"),
                                QKeySequence(Qt::CTRL | Qt::Key_P), true);
    feuilledecalculesvisible1 = addChecked(Options1, "feuilledecalculesvisible1",
                                           QStringLiteral("Feuille de calcul visible"),
                                           QKeySequence(Qt::CTRL | Qt::Key_V), true);
    N4 = Options1->addSeparator();
    N4->setObjectName(QStringLiteral("N4"));
    lettre = addItem(Options1, "lettre", QStringLiteral("Police..."),
                     QKeySequence(Qt::CTRL | Qt::Key_O));

    Aproposde1 = menuBar()->addMenu(QStringLiteral("A propos de"));
    Aproposde1->setObjectName(QStringLiteral("Aproposde1"));
    calculatrice1 = addItem(Aproposde1, "calculatrice1", QStringLiteral("ZYG calculatrice..."),
                            QKeySequence(Qt::CTRL | Qt::Key_D));

    OpenDialog1 = {QStringLiteral("OpenDialog1"),
                   QStringLiteral("CHARGER FEUILLES DE CALCUL..."),
                   QStringLiteral("provisoire"),
                   {QStringLiteral("feuille de calcul (*.zyg)"),
                    QStringLiteral("fichier associé (*.zy)"),
                    QStringLiteral("fichiers zyg et zy (*.zyg *.zy)")},
                   false};
    SaveDialog1 = {QStringLiteral("SaveDialog1"),
                   QStringLiteral("SAUVEGARDER FEUILLE DE CALCUL..."),
                   QStringLiteral("provisoire.zyg"),
                   {QStringLiteral("feuille de calcul (*.zyg)")},
                   true};
    FontDialog1 = zyg::namedFont(msSansSerif, 11);
}

void TForm1::arrangeTabOrder() {
    const QWidget* order[] = {Button1,  Button2,  Button3,  Button4,  Button5,  Button6,
                              Button7,  Button8,  Button9,  Button10, Button11, Button12,
                              Button13, Button14, Button15, Button16, Button17, Button18,
                              Button19, Button20, Button21, Button22, Button23, Button24,
                              Button25, Memo1,    Button26, Button27, Button28, Button29};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    }
}

void TForm1::bindClick(QPushButton* button, Handler handler) {
    connect(button, &QPushButton::clicked, this,
            [this, button, handler] { guarded([&] { (this->*handler)(button); }); });
}

void TForm1::bindMenuItem(QAction* item, Handler handler) {
    connect(item, &QAction::triggered, this, [this, item, handler](bool checked) {
        guarded([&] { runMenuItemHandler(item, handler, checked); });
    });
}

void TForm1::bindMouseMove(QWidget* widget, QObject* sender, Handler handler) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    mouseMoveHandlers_[widget] = {sender, handler};
}

void TForm1::bindEvents() {
    for (QPushButton* digit : {Button1, Button2, Button3, Button4, Button5, Button6, Button7,
                               Button8, Button9, Button10, Button12}) {
        bindClick(digit, &TForm1::ajouter);
    }
    bindClick(Button11, &TForm1::signe);
    bindClick(Button14, &TForm1::canceled);
    bindClick(Button15, &TForm1::Button15Click);
    bindClick(Button24, &TForm1::exposant);
    for (QPushButton* op : {Button16, Button17, Button18, Button19, Button20}) {
        bindClick(op, &TForm1::Button17Click);
    }
    for (QPushButton* function : {Button13, Button21, Button22, Button23, Button25}) {
        bindClick(function, &TForm1::fonction);
    }
    bindClick(Button26, &TForm1::sto);
    for (QPushButton* memory : {Button27, Button28, Button29}) {
        bindClick(memory, &TForm1::stokage);
    }

    bindMenuItem(Chargerfeuilledecalcules1, &TForm1::Chargerfeuilledecalcules1Click);
    bindMenuItem(Sauvegarderfeuilledecalcules1, &TForm1::Sauvegarderfeuilledecalcules1Click);
    bindMenuItem(voirdessin1, &TForm1::voirdessin1Click);
    bindMenuItem(indiceviscosite1, &TForm1::conversionromaine1Click);
    bindMenuItem(quitter1, &TForm1::quitter1Click);
    bindMenuItem(N01, &TForm1::N01Click);
    bindMenuItem(N11, &TForm1::N11Click);
    bindMenuItem(N21, &TForm1::N21Click);
    bindMenuItem(N31, &TForm1::N31Click);
    bindMenuItem(N41, &TForm1::N41Click);
    bindMenuItem(Boitedinformation1, &TForm1::Boitedinformation1Click);
    bindMenuItem(Feuilleprotge1, &TForm1::Feuilleprotge1Click);
    bindMenuItem(feuilledecalculesvisible1, &TForm1::feuilledecalculesvisible1Click);
    bindMenuItem(lettre, &TForm1::lettreClick);
    bindMenuItem(calculatrice1, &TForm1::calculatrice1Click);
    connect(virgule1, &QMenu::aboutToShow, this, [this] {
        virguleMenuOpened_ = true;
        guarded([this] { virgule1Click(virgule1); });
    });
    // An item chosen in the menu is triggered right after the menu closes.
    connect(virgule1, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { virguleMenuOpened_ = false; }); });

    bindMouseMove(centralWidget(), this, &TForm1::wouaaa);
    bindMouseMove(Image1, Image1, &TForm1::wouaaa);
    bindMouseMove(Memo1->viewport(), Memo1, &TForm1::noter);
    bindMouseMove(Memo1, Memo1, &TForm1::noter);
    bindMouseMove(Memo1->verticalScrollBar(), Memo1, &TForm1::noter);
    bindMouseMove(Button22, Button22, &TForm1::noter2);
    bindMouseMove(Button21, Button21, &TForm1::noter3);
    bindMouseMove(Button15, Button15, &TForm1::note4);
    bindMouseMove(Button14, Button14, &TForm1::note5);
    for (QPushButton* memoryKey : {Button26, Button27, Button28, Button29}) {
        bindMouseMove(memoryKey, memoryKey, &TForm1::information);
    }

    // Keys go to the handlers of the window, of the sheet and of the keys
    // that pass them on; the routing is in form1_keyboard.cpp.
    installEventFilter(this);
    for (QWidget* control : centralWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(control) != nullptr) {
            control->installEventFilter(this);
        }
    }
    Memo1->installEventFilter(this);
}
