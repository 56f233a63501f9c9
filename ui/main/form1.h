// The main window: keypad, display, menus, status bar and the calculation
// sheet. It is an adapter of the calculator core: clicks, keys and menu
// commands become the core's commands, and the core's events become the
// display's text, the sheet's lines and the boxes. It never holds the
// calculator's state itself.
//
// Every event reaches its handler through guarded(), so that an error that the
// handler does not catch ends the user action with the general error box and
// never crosses the event loop. The handlers are grouped by concern:
//   form1.cpp, form1_layout.cpp  creation, layout, menus, init, event binding
//   keypad.cpp                   the table of the keys
//   form1_keys.cpp               keys and the core's events
//   form1_keyboard.cpp           keyboard handlers and key routing
//   form1_options.cpp            the Virgule and Options menus
//   form1_status.cpp             status texts, drawing view, About window
//   form1_files.cpp              loading and saving sheets
//   form1_print.cpp              printing the sheet, exporting it as a PDF
//   form1_edit.cpp               copy, paste, putting back an erased sheet
#pragma once

#include "calculator.h"
#include "dialogs.h"
#include "keypad.h"
#include "sheet_print.h"

#include <QFont>
#include <QMainWindow>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>

class QAction;
class QActionGroup;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPageLayout;
class QPushButton;
class QStatusBar;
class SheetView;

class TForm1 : public QMainWindow, private zyg::CalculatorEvents {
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

    // The calculator core, for tests that check its state after any action.
    const zyg::Calculator& calculator() const { return *calc; }

    // The single text of the status bar.
    QString statusText() const;
    void setStatusText(const QString& text);

    // The button of a key.
    QPushButton* keyButton(zyg::Key key) const;

    // Controls, in creation order.
    QLabel* picture = nullptr;
    QFrame* keypadFrame = nullptr;
    QPushButton* key1 = nullptr;
    QPushButton* key2 = nullptr;
    QPushButton* key3 = nullptr;
    QPushButton* key4 = nullptr;
    QPushButton* key5 = nullptr;
    QPushButton* key6 = nullptr;
    QPushButton* key7 = nullptr;
    QPushButton* key8 = nullptr;
    QPushButton* key9 = nullptr;
    QPushButton* key0 = nullptr;
    QPushButton* signKey = nullptr;
    QPushButton* commaKey = nullptr;
    QPushButton* piKey = nullptr;
    QPushButton* clearKey = nullptr;
    QPushButton* resetKey = nullptr;
    QPushButton* equalsKey = nullptr;
    QPushButton* plusKey = nullptr;
    QPushButton* minusKey = nullptr;
    QPushButton* timesKey = nullptr;
    QPushButton* divideKey = nullptr;
    QLabel* display = nullptr;
    QPushButton* euroKey = nullptr;
    QPushButton* francKey = nullptr;
    QPushButton* rootKey = nullptr;
    QPushButton* exponentKey = nullptr;
    QPushButton* squareKey = nullptr;
    SheetView* sheet = nullptr;
    QStatusBar* statusLine = nullptr;
    QPushButton* storeKey = nullptr;
    QPushButton* memoryFKey = nullptr;
    QPushButton* memoryDKey = nullptr;
    QPushButton* memoryMKey = nullptr;

    // Menus. Checkable items keep their check mark as their handler sets it:
    // the toggle that the toolkit makes on activation is undone before the
    // handler runs (the decimals items keep their radio-group behaviour).
    QMenu* fileMenu = nullptr;
    QAction* loadItem = nullptr;
    QAction* saveItem = nullptr;
    QAction* printItem = nullptr;
    QAction* exportItem = nullptr;
    QAction* copyItem = nullptr;
    QAction* pasteItem = nullptr;
    QAction* restoreSheetItem = nullptr;
    QAction* drawingItem = nullptr;
    QAction* viscosityItem = nullptr;
    QAction* quitItem = nullptr;
    QMenu* decimalsMenu = nullptr;
    QActionGroup* decimalsGroup = nullptr;
    QAction* decimals0Item = nullptr;
    QAction* decimals1Item = nullptr;
    QAction* decimals2Item = nullptr;
    QAction* decimals3Item = nullptr;
    QAction* decimals4Item = nullptr;
    QMenu* optionsMenu = nullptr;
    QAction* boxesItem = nullptr;
    QAction* protectionItem = nullptr;
    QAction* sheetVisibleItem = nullptr;
    QAction* optionsSeparator = nullptr;
    QAction* fontItem = nullptr;
    QMenu* aboutMenu = nullptr;
    QAction* aboutItem = nullptr;

    // Dialogs: the file dialogs remember the name last confirmed;
    // displayFontChoice is the font the font dialog opens on.
    zyg::FileDialogSettings openDialog;
    zyg::FileDialogSettings saveDialog;
    zyg::FileDialogSettings exportDialog;
    QFont displayFontChoice;

    void init();
    // A key of the keypad clicked.
    void keyClicked(const zyg::KeypadKey& key);
    // key: the key's code (Qt::Key); the modifiers are not looked at.
    void keyDown(int key);
    // key: the typed character (Windows-1252).
    void keyPress(char key);
    void sheetKeyPress(char key);
    void showKeyHint(const zyg::KeypadKey& key);
    void chooseDecimals(QAction* item, int option);
    void toggleInformationBoxes();
    void toggleProtection();
    void toggleSheetVisible();
    void chooseDisplayFont();
    void clearSheet();
    void openLoadDialog();
    void openSaveDialog();
    // Confirm events of the file dialogs, with the confirmed full path.
    void loadConfirmed(const QString& fileName);
    void saveConfirmed(const QString& fileName);
    void openPrintDialog();
    void openExportDialog();
    // Writes the sheet as a PDF; a failure is told in an error box.
    void exportSheet(const QString& path, const QPageLayout& pageLayout,
                     const QString& progressText);
    void showWindowHint();
    void showSheetHint();
    void decimalsMenuOpened();
    void toggleDrawingView();
    void quit();
    void showAbout();
    void showViscosityWindow();
    void copyDisplay();
    void pasteNumber();
    void restoreErasedSheet();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Handler = std::function<void()>;

    // Layout (form1_layout.cpp).
    void createControls(QWidget* client);
    void createKeys(QWidget* client);
    void stackInCreationOrder();
    void createMenus();
    void arrangeTabOrder();
    void bindEvents();
    void bindMenuItem(QAction* item, const Handler& handler);
    void bindMouseMove(QWidget* widget, std::function<void()> handler);
    void loadPicture();
    void createPrintItems();
    zyg::SheetPrintLook printLook() const;
    // Copy, paste and the undoing of an erase (form1_edit.cpp).
    void createEditItems();
    void bindEditItems();
    void showMenuHelp(const QString& help);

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

    // The core's events.
    void displayChanged(const std::string& text) override;
    void sheetLineAppended(const std::string& line) override;
    void noticeShown(zyg::NoticeKind kind, const std::string& text) override;
    void clearKeyEnabledChanged(bool enabled) override;

    // Keyboard routing (form1_keyboard.cpp); true when the event is used up.
    bool routeKeyEvent(QObject* watched, QKeyEvent* event);
    bool routeShortcutOverride(QObject* watched, QKeyEvent* event);
    bool passesKeysOn(const QObject* control) const;
    void setUpKeyboard();
    bool clickAccelerator(const QKeyEvent* event);
    bool routeSheetKey(const QKeyEvent* event);
    // The window is activated: with the focus on the window itself, the first
    // control in tab order that can take it receives it.
    void windowActivated();
    // The sheet's read-only state; a read-only sheet keeps the caret keys.
    void setSheetReadOnly(bool readOnly);
    // Shows or hides a control; hiding the control that holds the focus gives
    // the focus to the window itself.
    void setControlVisible(QWidget* control, bool visible);

    bool isDecimalsItem(const QAction* item) const;
    void runMenuItemHandler(QAction* item, const Handler& handler, bool checkedByToolkit);

    zyg::Dialogs& dialogs_;
    std::unordered_map<const QObject*, std::function<void()>> mouseMoveHandlers_;
    bool menuParentDone_ = false;
    // The Virgule menu was opened, so its handler has run for the item
    // chosen in it (the menu closes before the item is triggered).
    bool decimalsMenuWasOpened_ = false;

    bool sheetProtected = true;
    std::unique_ptr<zyg::Calculator> calc;
};
