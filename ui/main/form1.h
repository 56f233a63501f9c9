// The main window: keypad, display, menus, status bar and the calculation
// sheet, and the handlers that turn clicks, keys and menu commands into
// operations of the calculator engine.
//
// Every event reaches its handler through guarded(), so that an error that the
// handler does not catch ends the user action with the general error box and
// never crosses the event loop. The handlers are grouped by concern:
//   form1.cpp, form1_layout.cpp  creation, layout, menus, init, event binding
//   form1_entry.cpp              digit, sign, exponent, correction and reset keys
//   form1_operators.cpp          the operator and equals keys
//   form1_sheet.cpp              the sheet writer and clearing the sheet
//   form1_keyboard.cpp           keyboard handlers and key routing
//   form1_functions.cpp          function, STO and memory keys
//   form1_options.cpp            the Virgule and Options menus
//   form1_status.cpp             status texts, drawing view, About window
//   form1_files.cpp              loading and saving sheets
#pragma once

#include "calculette.h"
#include "dialogs.h"

#include <QFont>
#include <QMainWindow>
#include <exception>
#include <memory>
#include <unordered_map>

class QAction;
class QActionGroup;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class SheetView;

class TForm1 : public QMainWindow, public zyg::CalcMessages {
    Q_OBJECT

public:
    // Builds the layout, then runs init; an error of init is reported by the
    // general error box and creation goes on.
    explicit TForm1(zyg::Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // Runs a menu item as when it is chosen with the mouse: the click handler
    // of its top-level entry first (opening the menu runs it), then the item's
    // own. For a top-level entry's action, only the entry's handler runs.
    void activateMenuItem(QAction* item);

    // The engine, for tests that check its invariants after any action.
    const zyg::calculette& engine() const { return *calc; }

    // The single text of the status bar.
    QString statusText() const;
    void setStatusText(const QString& text);

    // The engine's messages.
    void message(const std::string& text) override;
    void information(const std::string& text) override;

    // Controls, in creation order.
    QLabel* Image1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button19 = nullptr;
    QPushButton* Button20 = nullptr;
    QLabel* edit1 = nullptr;
    QPushButton* Button21 = nullptr;
    QPushButton* Button22 = nullptr;
    QPushButton* Button23 = nullptr;
    QPushButton* Button24 = nullptr;
    QPushButton* Button25 = nullptr;
    SheetView* Memo1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* Button26 = nullptr;
    QPushButton* Button27 = nullptr;
    QPushButton* Button28 = nullptr;
    QPushButton* Button29 = nullptr;

    // Menus. Checkable items keep their check mark as their handler sets it:
    // the toggle that the toolkit makes on activation is undone before the
    // handler runs (the Virgule items keep their radio-group behaviour).
    QMenu* vers1 = nullptr;
    QAction* Chargerfeuilledecalcules1 = nullptr;
    QAction* Sauvegarderfeuilledecalcules1 = nullptr;
    QAction* voirdessin1 = nullptr;
    QAction* indiceviscosite1 = nullptr; // opens the viscosity-index window
    QAction* quitter1 = nullptr;
    QMenu* virgule1 = nullptr;
    QActionGroup* decimalsGroup = nullptr;
    QAction* N01 = nullptr;
    QAction* N11 = nullptr;
    QAction* N21 = nullptr;
    QAction* N31 = nullptr;
    QAction* N41 = nullptr;
    QMenu* Options1 = nullptr;
    QAction* Boitedinformation1 = nullptr;
    QAction* Feuilleprotge1 = nullptr;
    QAction* feuilledecalculesvisible1 = nullptr;
    QAction* N4 = nullptr;
    QAction* lettre = nullptr;
    QMenu* Aproposde1 = nullptr;
    QAction* calculatrice1 = nullptr;

    // Dialogs: the file dialogs remember the name last confirmed; FontDialog1
    // is the font the font dialog opens on.
    zyg::FileDialogSettings OpenDialog1;
    zyg::FileDialogSettings SaveDialog1;
    QFont FontDialog1;

    // Event handlers, named as in the window layout.
    void init();
    void ajouter(QObject* sender);
    void signe(QObject* sender);
    void canceled(QObject* sender);
    void Button15Click(QObject* sender);
    void exposant(QObject* sender);
    void Button17Click(QObject* sender);
    // key: the key's code (Qt::Key), may be changed; shift: the modifiers.
    void FormKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    // key: the typed character (Windows-1252), may be changed.
    void FormKeyPress(QObject* sender, char& key);
    void Memo1KeyPress(QObject* sender, char& key);
    void fonction(QObject* sender);
    void sto(QObject* sender);
    void stokage(QObject* sender);
    void information(QObject* sender);
    void N01Click(QObject* sender);
    void N11Click(QObject* sender);
    void N21Click(QObject* sender);
    void N31Click(QObject* sender);
    void N41Click(QObject* sender);
    void Boitedinformation1Click(QObject* sender);
    void Feuilleprotge1Click(QObject* sender);
    void feuilledecalculesvisible1Click(QObject* sender);
    void lettreClick(QObject* sender);
    void enlever(QObject* sender);
    void Chargerfeuilledecalcules1Click(QObject* sender);
    void Sauvegarderfeuilledecalcules1Click(QObject* sender);
    // Confirm events of the file dialogs: the confirmed name is the dialog's
    // fileName; canClose arrives true.
    void OpenDialog1CanClose(QObject* sender, bool& canClose);
    void SaveDialog1CanClose(QObject* sender, bool& canClose);
    void wouaaa(QObject* sender);
    void noter(QObject* sender);
    void noter2(QObject* sender);
    void noter3(QObject* sender);
    void note4(QObject* sender);
    void note5(QObject* sender);
    void virgule1Click(QObject* sender);
    void voirdessin1Click(QObject* sender);
    void quitter1Click(QObject* sender);
    void calculatrice1Click(QObject* sender);
    void conversionromaine1Click(QObject* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Handler = void (TForm1::*)(QObject*);

    // Layout (form1_layout.cpp).
    void createControls(QWidget* client);
    QPushButton* createButton(QWidget* client, const char* name, const QString& caption, int tag,
                              const QFont& font, QRect geometry);
    void createMenus();
    void arrangeTabOrder();
    void bindEvents();
    void bindClick(QPushButton* button, Handler handler);
    void bindMenuItem(QAction* item, Handler handler);
    void bindMouseMove(QWidget* widget, QObject* sender, Handler handler);
    void loadPicture();

    // Runs a handler; whatever it throws ends up in the general error box.
    template <class Action> void guarded(Action&& action) noexcept {
        try {
            action();
        } catch (...) {
            showGeneralError(std::current_exception());
        }
    }
    void showGeneralError(std::exception_ptr error) noexcept;
    zyg::Dialogs& dialogs() { return dialogs_; }

    // Display refresh: the engine's display text into edit1, unless the engine
    // is in its error state.
    void refreshDisplay();

    // The operator sequence of the operator and equals keys. The keyboard
    // variant leaves functionResultShown alone and does not enable "C" again.
    enum class OperatorSource { Button, Keyboard };
    void runOperatorSequence(char op, int functionCode, OperatorSource source);
    void applyPendingOperation(int functionCode);
    void restartZeroOperand();

    void writeSheet(char opChar, int functionCode);
    void appendSheetLines(const QStringList& lines);
    void resetAfterError();

    // Keyboard routing (form1_keyboard.cpp); true when the event is used up.
    bool routeKeyEvent(QObject* watched, QKeyEvent* event);
    bool routeShortcutOverride(QObject* watched, QKeyEvent* event);
    bool passesKeysOn(const QObject* control) const;
    void setUpKeyboard();
    bool clickAccelerator(const QKeyEvent* event);
    bool routeSheetKey(QObject* sheet, const QKeyEvent* event);
    // The window is activated: with the focus on the window itself, the first
    // control in tab order that can take it receives it.
    void windowActivated();
    // The sheet's read-only state; a read-only sheet keeps the caret keys.
    void setSheetReadOnly(bool readOnly);
    // Shows or hides a control; hiding the control that holds the focus gives
    // the focus to the window itself.
    void setControlVisible(QWidget* control, bool visible);

    bool isVirguleItem(const QAction* item) const;
    void runMenuItemHandler(QAction* item, Handler handler, bool checkedByToolkit);

    static int tagOf(const QObject* control);
    static char captionCharOf(const QObject* control);

    zyg::Dialogs& dialogs_;
    std::unordered_map<const QObject*, std::pair<QObject*, Handler>> mouseMoveHandlers_;
    bool menuParentDone_ = false;
    // The Virgule menu was opened, so its handler has run for the item
    // chosen in it (the menu closes before the item is triggered).
    bool virguleMenuOpened_ = false;

    bool sheetProtected = true;
    bool memoryRecalled = false;
    int digitLimit = 23;
    std::unique_ptr<zyg::calculette> calc;
};
