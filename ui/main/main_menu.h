// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar, built from one table: each item with its menu,
// caption, shortcut, layout name (its object name), help text and first state.
// The window gives each item its handler. An entry may have a handler of its
// own (the Virgule menu's), which runs when the menu opens and, for an item
// reached without opening the menu (a shortcut), just before the item's.
#pragma once

#include "ui/main/guard.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstddef>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace zyg {

enum class MenuEntry { File, Decimals, Options, Vat, About };

enum class MenuCommand {
    Load,
    Save,
    Reopen,
    Print,
    Export,
    ExportForSpreadsheet,
    Copy,
    Paste,
    TakeNumber,
    CorrectNumber,
    Find,
    RestoreSheet,
    Drawing,
    Viscosity,
    Quit,
    Decimals0,
    Decimals1,
    Decimals2,
    Decimals3,
    Decimals4,
    Boxes,
    Protection,
    SheetVisible,
    Font,
    Habits,
    VatAdd,
    VatRemove,
    VatRate20,
    VatRate10,
    VatRate5_5,
    VatRate2_1,
    VatRateOther,
    About
};

inline constexpr std::size_t menuEntryCount = 5;
inline constexpr std::size_t menuCommandCount = 33;

class MainMenu : public QObject {
    Q_OBJECT

public:
    MainMenu(QMainWindow& window, Guard guard);

    void setHandler(MenuCommand command, Handler handler);
    void setEntryHandler(MenuEntry entry, Handler handler);

    QAction* item(MenuCommand command) const;
    // The menu that the item of "Feuilles récentes" opens.
    QMenu* recentSheets() const;
    // The item's caption as the table gives it.
    static QString caption(MenuCommand command);
    QMenu* entry(MenuEntry entry) const;

    // The option "Habitudes d'aujourd'hui" gives paste and print the
    // shortcuts other programs give them (Ctrl+V, Ctrl+P); the items that had
    // those take free ones. Off gives every item its own shortcut back.
    void useTodaysShortcuts(bool on);

    // Runs a menu item as when it is chosen with the mouse: the handler of its
    // entry first (opening the menu runs it), then the item's own. For an
    // entry's action, only the entry's handler runs.
    void activate(QAction* item);

private:
    struct EntryState {
        QMenu* menu = nullptr;
        Handler handler;
        // The menu was opened, so its handler has run for the item chosen in
        // it (the menu closes before the item is triggered).
        bool wasOpened = false;
    };
    struct ItemState {
        QAction* action = nullptr;
        MenuEntry entry = MenuEntry::File;
        Handler handler;
    };

    void createEntries(QMainWindow& window);
    void createItems(QMainWindow& window);
    void run(MenuCommand command, bool checkedByToolkit);
    EntryState& entryOf(MenuEntry entry);

    Guard guard_;
    std::array<EntryState, menuEntryCount> entries_;
    std::array<ItemState, menuCommandCount> items_;
    QActionGroup* decimalsGroup_ = nullptr;
    QActionGroup* vatRateGroup_ = nullptr;
    // activate has run the entry's handler for the item it triggers.
    bool entryHandlerDone_ = false;
};

} // namespace zyg
