// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: keypad, display, menus, status bar and the calculation
// sheet. It is an adapter of the calculator core: clicks, keys and menu
// commands become the core's commands, and the core's events become the
// display's text, the sheet's lines and the boxes. It never holds the
// calculator's state itself. The window wires together the parts that do
// the work: the keypad, the menu, the key routing, the sheet panel, the
// status hints and the commands of the menus.
//
// Every event reaches its handler through guarded(), so that an error that the
// handler does not catch ends the user action with the general error box and
// never crosses the event loop.
#pragma once

#include "engine/calculator.h"
#include "ui/main/guard.h"
#include "ui/main/main_menu.h"
#include "ui/main/main_window_controls.h"
#include "ui/sheet/sheet_keep.h"

#include <QMainWindow>
#include <chrono>
#include <exception>
#include <memory>
#include <unordered_map>

class QAction;
class QPushButton;

namespace zyg {

class ClipboardCommands;
class CorrectionCommands;
class Dialogs;
class KeyRouter;
class Keypad;
struct KeypadKey;
class OptionsMenus;
class FindBar;
class PrintCommands;
class SheetCommands;
class SheetPanel;
class StatusHints;
class VatMenu;

// The program's other windows, created when first asked for; null when the
// program has none.
class OtherWindows {
public:
    virtual QWidget* aboutWindow() = 0;
    virtual QWidget* viscosityWindow() = 0;

protected:
    ~OtherWindows() = default;
};

class MainWindow : public QMainWindow, private CalculatorEvents {
    Q_OBJECT

public:
    // Builds the layout, then loads the picture; an error there is reported
    // by the general error box and creation goes on. others: where the About
    // and viscosity-index windows come from; without it their items show
    // nothing. keepPeriod: how often the sheet keeper keeps the sheet, once
    // the program has it keep periodically.
    explicit MainWindow(Dialogs& dialogs, OtherWindows* others = nullptr, QWidget* parent = nullptr,
                        std::chrono::milliseconds keepPeriod = SheetKeeper::keepPeriod);
    ~MainWindow() override;

    // Runs a menu item as when it is chosen with the mouse (MainMenu::activate).
    void activateMenuItem(QAction* item);

    // Keeps the sheet and the state in the user's state folder; the program
    // has it keep when it ends and as it runs.
    SheetKeeper& sheetKeeper() { return *sheetKeeper_; }

    // The single text of the status bar.
    QString statusText() const;
    void setStatusText(const QString& text);

    QPushButton* keyButton(Key key) const;
    QAction* menuItem(MenuCommand command) const;
    QMenu* menuEntry(MenuEntry entry) const;
    const MainWindowControls& controls() const { return controls_; }
    // The font the font dialog opens on.
    QFont displayFontChoice() const;

    // The option "Habitudes d'aujourd'hui": the keys, the shortcuts and the
    // refusals of an entry as in other programs. Off at first.
    void setTodaysHabits(bool on);
    bool todaysHabits() const { return calculator_.todaysHabits(); }

    // The rate of the TVA menu, checked there. 20 % at first.
    void setVatRate(VatRate rate);
    VatRate vatRate() const { return calculator_.vatRate(); }

signals:
    // The option was switched from its menu item.
    void todaysHabitsSwitched(bool on);
    // The VAT rate was changed from the TVA menu.
    void vatRateChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (main_window_layout.cpp).
    void createControls(QWidget* client);
    void createDisplay(QWidget* client);
    void createSheet(QWidget* client);
    void createStatusLine(QWidget* client);
    void stackInCreationOrder();
    void arrangeTabOrder();
    void createParts();
    void bindKeys();
    void bindMenu();
    void bindMouseMoves();
    void bindMouseMove(QWidget* widget, Handler handler);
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

    // The keys and the core's events (core_events.cpp).
    void keyClicked(const KeypadKey& key);
    void showKeyHint(const KeypadKey& key);
    void keyDown(int key);
    void keyPress(char key);
    void displayChanged(const std::string& text) override;
    void sheetLineAppended(const std::string& line) override;
    void noticeShown(NoticeKind kind, const std::string& text) override;
    void clearKeyEnabledChanged(bool enabled) override;
    void spanLinesReplaced(const std::vector<std::string>& lines) override;

    void toggleDrawingView();
    void showAbout();
    void showViscosityWindow();
    // Ctrl+Shift+F1: the newest kept sheet of another run.
    void reopenKeptSheet();
    void reopenSheet(const QString& sheetPath);
    // Fills "Feuilles récentes" as it opens.
    void listRecentSheets();
    // The find bar is made the first time it is asked for.
    void openFindBar();
    void switchTodaysHabits();
    // The sheet gives the keyboard back to the calculator once a menu item
    // has taken a number from it or corrected one.
    void giveKeyboardToCalculator();

    Dialogs& dialogs_;
    OtherWindows* others_;
    MainWindowControls controls_;
    Calculator calculator_;
    std::chrono::milliseconds keepPeriod_;
    Keypad* keypad_ = nullptr;
    MainMenu* menu_ = nullptr;
    std::unique_ptr<StatusHints> hints_;
    std::unique_ptr<SheetPanel> sheetPanel_;
    KeyRouter* router_ = nullptr;
    std::unique_ptr<SheetCommands> sheetCommands_;
    std::unique_ptr<SheetKeeper> sheetKeeper_;
    std::unique_ptr<PrintCommands> printCommands_;
    std::unique_ptr<ClipboardCommands> clipboardCommands_;
    std::unique_ptr<CorrectionCommands> correctionCommands_;
    std::unique_ptr<OptionsMenus> optionsMenus_;
    std::unique_ptr<VatMenu> vatMenu_;
    FindBar* findBar_ = nullptr;
    std::unordered_map<const QObject*, Handler> mouseMoveHandlers_;
};

} // namespace zyg
