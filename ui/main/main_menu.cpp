// SPDX-License-Identifier: GPL-3.0-or-later
// Checkable items keep their check mark as their handler sets it: the toggle
// that the toolkit makes on activation is undone before the handler runs (the
// decimals and VAT rate items keep their radio-group behaviour).
#include "ui/main/main_menu.h"

#include "ui/common/fonts.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace zyg {

namespace {

// Plain items cannot be checked. Checked and Unchecked make an item checkable and set its first
// state. Disabled starts the item greyed out and not checkable.
enum class FirstState { Plain, Checked, Unchecked, Disabled };

struct EntryRow {
    MenuEntry entry;
    const char* name;
    const char* caption;
};

struct ItemRow {
    MenuCommand command;
    MenuEntry entry;
    const char* name;
    const char* caption;
    QKeyCombination shortcut;
    const char* help;
    FirstState state;
    bool separatorBefore;
};

constexpr FirstState plain = FirstState::Plain;

// Menu bar order. Every entry used by itemRows must appear here, or createItems finds no menu for
// its items.
const EntryRow entryRows[] = {
    {MenuEntry::File, "vers1", "Vers..."},           {MenuEntry::Decimals, "virgule1", "Virgule"},
    {MenuEntry::Options, "Options1", "Options"},     {MenuEntry::Vat, "TVA1", "TVA"},
    {MenuEntry::About, "Aproposde1", "A propos de"},
};

// In the menus' order. None of the shortcuts is a key of the keypad or of
// another item.
const ItemRow itemRows[] = {
    {MenuCommand::Load, MenuEntry::File, "Chargerfeuilledecalcules1", "Charger feuille de calcul",
     Qt::CTRL | Qt::Key_F1, "", plain, false},
    {MenuCommand::Save, MenuEntry::File, "Sauvegarderfeuilledecalcules1",
     "Sauvegarder feuille de calcul", Qt::CTRL | Qt::Key_F2, "", plain, false},
    {MenuCommand::Reopen, MenuEntry::File, "Rouvrirfeuille1", "Feuilles récentes",
     Qt::CTRL | Qt::SHIFT | Qt::Key_F1,
     "Recharge une feuille gardée avec son état; Ctrl+Maj+F1 recharge celle de la dernière fois",
     plain, false},
    {MenuCommand::Print, MenuEntry::File, "Imprimerfeuille1", "Imprimer la feuille...",
     Qt::CTRL | Qt::SHIFT | Qt::Key_P,
     "Imprimer la feuille de calcul, ou l'enregistrer en PDF par l'impression dans un fichier",
     plain, false},
    {MenuCommand::Export, MenuEntry::File, "ExporterPDF1", "Exporter la feuille en PDF...",
     Qt::CTRL | Qt::Key_E, "Enregistrer la feuille de calcul dans un document PDF", plain, false},
    {MenuCommand::ExportForSpreadsheet, MenuEntry::File, "Exportertableur1",
     "Exporter pour un tableur...", Qt::CTRL | Qt::SHIFT | Qt::Key_E,
     "Enregistrer les lignes de la feuille de calcul dans un fichier CSV pour un tableur", plain,
     false},
    {MenuCommand::Copy, MenuEntry::File, "Copieraffichage1", "Copier l'affichage",
     Qt::CTRL | Qt::Key_C, "Copie le nombre affiché dans le presse-papiers...", plain, false},
    {MenuCommand::Paste, MenuEntry::File, "Collernombre1", "Coller un nombre",
     Qt::CTRL | Qt::SHIFT | Qt::Key_V, "Entre le nombre du presse-papiers comme s'il était tapé...",
     plain, false},
    {MenuCommand::TakeNumber, MenuEntry::File, "Reprendrenombre1", "Reprendre le nombre",
     Qt::CTRL | Qt::Key_R, "Entre le nombre de la ligne de la feuille où est le curseur...", plain,
     false},
    {MenuCommand::CorrectNumber, MenuEntry::File, "Corrigernombre1", "Corriger le nombre...",
     Qt::CTRL | Qt::SHIFT | Qt::Key_R,
     "Corrige le nombre entré sur la ligne du curseur et refait le calcul qui suit...", plain,
     false},
    {MenuCommand::Find, MenuEntry::File, "Rechercherfeuille1", "Rechercher sur la feuille...",
     Qt::CTRL | Qt::Key_F,
     "Met le curseur sur une ligne de la feuille qui contient un texte ou un nombre...", plain,
     false},
    {MenuCommand::RestoreSheet, MenuEntry::File, "Retablirfeuille1", "Rétablir la feuille effacée",
     Qt::CTRL | Qt::Key_Z, "Remet les lignes effacées par le double clic devant les suivantes...",
     FirstState::Disabled, false},
    {MenuCommand::Drawing, MenuEntry::File, "voirdessin1", "Voir dessin!", Qt::CTRL | Qt::Key_A, "",
     plain, false},
    {MenuCommand::Viscosity, MenuEntry::File, "indiceviscosite1", "Indice de viscosité...",
     Qt::CTRL | Qt::Key_I, "", plain, false},
    {MenuCommand::Quit, MenuEntry::File, "quitter1", "&Quitter!", Qt::CTRL | Qt::Key_Q, "", plain,
     false},
    {MenuCommand::Decimals0, MenuEntry::Decimals, "N01", "0", QKeyCombination(Qt::Key_F10), "",
     FirstState::Unchecked, false},
    {MenuCommand::Decimals1, MenuEntry::Decimals, "N11", "1", QKeyCombination(Qt::Key_F1), "",
     FirstState::Unchecked, false},
    {MenuCommand::Decimals2, MenuEntry::Decimals, "N21", "2", QKeyCombination(Qt::Key_F2), "",
     FirstState::Checked, false},
    {MenuCommand::Decimals3, MenuEntry::Decimals, "N31", "3", QKeyCombination(Qt::Key_F3), "",
     FirstState::Unchecked, false},
    {MenuCommand::Decimals4, MenuEntry::Decimals, "N41", "4", QKeyCombination(Qt::Key_F4), "",
     FirstState::Unchecked, false},
    {MenuCommand::Boxes, MenuEntry::Options, "Boitedinformation1", "Boite d'information",
     Qt::CTRL | Qt::Key_B, "", FirstState::Checked, false},
    {MenuCommand::Protection, MenuEntry::Options, "Feuilleprotge1", "Feuille protégée",
     Qt::CTRL | Qt::Key_P, "", FirstState::Checked, false},
    {MenuCommand::SheetVisible, MenuEntry::Options, "feuilledecalculesvisible1",
     "Feuille de calcul visible", Qt::CTRL | Qt::Key_V, "", FirstState::Checked, false},
    {MenuCommand::Font, MenuEntry::Options, "lettre", "Police...", Qt::CTRL | Qt::Key_O, "", plain,
     true},
    {MenuCommand::Habits, MenuEntry::Options, "Habitudes1", "Habitudes d'aujourd'hui",
     QKeyCombination(),
     "Entrée pour =, Retour arrière et Echap pour corriger, Ctrl+V pour coller, Ctrl+P "
     "pour imprimer",
     FirstState::Unchecked, false},
    {MenuCommand::VatAdd, MenuEntry::Vat, "TVA2", "Ajouter la TVA", Qt::CTRL | Qt::Key_T,
     "Le nombre affiché est un prix hors taxe : il devient le prix toutes taxes comprises", plain,
     false},
    {MenuCommand::VatRemove, MenuEntry::Vat, "TVA3", "Retirer la TVA",
     Qt::CTRL | Qt::SHIFT | Qt::Key_T,
     "Le nombre affiché est un prix toutes taxes comprises : il devient le prix hors taxe", plain,
     false},
    {MenuCommand::VatRate20, MenuEntry::Vat, "TVA4", "20 %", QKeyCombination(), "",
     FirstState::Checked, true},
    {MenuCommand::VatRate10, MenuEntry::Vat, "TVA5", "10 %", QKeyCombination(), "",
     FirstState::Unchecked, false},
    {MenuCommand::VatRate5_5, MenuEntry::Vat, "TVA6", "5,5 %", QKeyCombination(), "",
     FirstState::Unchecked, false},
    {MenuCommand::VatRate2_1, MenuEntry::Vat, "TVA7", "2,1 %", QKeyCombination(), "",
     FirstState::Unchecked, false},
    {MenuCommand::VatRateOther, MenuEntry::Vat, "TVA8", "Autre taux...", QKeyCombination(),
     "Un taux de TVA de 0 à 100 %", FirstState::Unchecked, false},
    {MenuCommand::About, MenuEntry::About, "calculatrice1", "ZYG calculatrice...",
     Qt::CTRL | Qt::Key_D, "", plain, false},
};

// Ties the table to the command list, so that items_, indexed by command, gets one filled slot per
// row.
static_assert(std::size(itemRows) == menuCommandCount);

// The item that opens a menu of its own, filled when it opens; its shortcut
// still runs its handler. The item keeps its layout name; the menu has its
// own.
constexpr MenuCommand submenuCommand = MenuCommand::Reopen;
constexpr const char* submenuName = "Feuillesrecentes1";

// Ordinary commands get a plain action. The reopen command gets a submenu instead, whose
// menuAction stands as the item, so its shortcut, status tip and triggered connection all work on
// that action.
QAction* addItem(QMenu& menu, MenuCommand command, const QString& caption) {
    if (command != submenuCommand) {
        return menu.addAction(caption);
    }
    QMenu* submenu = menu.addMenu(caption);
    submenu->setObjectName(QString::fromLatin1(submenuName));
    return submenu->menuAction();
}

// The shortcuts of the option "Habitudes d'aujourd'hui", none of them a key of
// the keypad or of another item. Paste and print keep their own shortcut as
// a second one.
struct TodaysShortcut {
    MenuCommand command;
    QKeyCombination shortcut;
    bool keepsOwn;
};

// With the option on, each command here receives the listed key. Print and Paste also keep their
// own key, while Protection and SheetVisible lose theirs.
const TodaysShortcut todaysShortcuts[] = {
    {MenuCommand::Print, Qt::CTRL | Qt::Key_P, true},
    {MenuCommand::Paste, Qt::CTRL | Qt::Key_V, true},
    {MenuCommand::Protection, Qt::CTRL | Qt::ALT | Qt::Key_P, false},
    {MenuCommand::SheetVisible, Qt::CTRL | Qt::ALT | Qt::Key_V, false},
};

// Rows without a shortcut hold a default QKeyCombination, whose key is Qt::Key_unknown; those give
// an empty sequence rather than a sequence made of an unknown key.
QKeySequence ownShortcut(MenuCommand command) {
    for (const ItemRow& row : itemRows) {
        if (row.command == command && row.shortcut.key() != Qt::Key_unknown) {
            return QKeySequence(row.shortcut);
        }
    }
    return {};
}

// The range check counts on Decimals0 through Decimals4 being declared next to each other, in that
// order.
bool isDecimals(MenuCommand command) {
    return command >= MenuCommand::Decimals0 && command <= MenuCommand::Decimals4;
}

// Counts on the five VAT rate commands being declared together, from VatRate20 to VatRateOther.
bool isVatRate(MenuCommand command) {
    return command >= MenuCommand::VatRate20 && command <= MenuCommand::VatRateOther;
}

} // namespace

// The entries must exist before the items, because createItems looks up each item's menu through
// entryOf.
MainMenu::MainMenu(QMainWindow& window, Guard guard) : QObject(&window), guard_(std::move(guard)) {
    window.menuBar()->setFont(toolkitFont());
    window.menuBar()->setCursor(Qt::ArrowCursor);
    createEntries(window);
    createItems(window);
}

void MainMenu::createEntries(QMainWindow& window) {
    for (const EntryRow& row : entryRows) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(row.caption));
        menu->setObjectName(QString::fromLatin1(row.name));
        entryOf(row.entry).menu = menu;
    }
}

void MainMenu::createItems(QMainWindow& window) {
    // Exclusive groups make the decimals items and the VAT rate items act as radio buttons:
    // checking one unchecks the others, and a checked item stays checked when chosen again.
    decimalsGroup_ = new QActionGroup(&window);
    decimalsGroup_->setObjectName(QStringLiteral("decimalsGroup"));
    decimalsGroup_->setExclusive(true);
    vatRateGroup_ = new QActionGroup(&window);
    vatRateGroup_->setObjectName(QStringLiteral("vatRateGroup"));
    vatRateGroup_->setExclusive(true);
    for (const ItemRow& row : itemRows) {
        QMenu* menu = entryOf(row.entry).menu;
        if (row.separatorBefore) {
            // Every separator gets the same object name.
            menu->addSeparator()->setObjectName(QStringLiteral("N4"));
        }
        QAction* action = addItem(*menu, row.command, QString::fromUtf8(row.caption));
        action->setObjectName(QString::fromLatin1(row.name));
        action->setShortcut(ownShortcut(row.command));
        // The shortcut fires wherever the focus is inside the main window, on the sheet as well as
        // on a key.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setStatusTip(QString::fromUtf8(row.help));
        // Only rows that state a first check mark become checkable, so a Disabled row starts
        // neither checkable nor enabled.
        action->setCheckable(row.state == FirstState::Checked ||
                             row.state == FirstState::Unchecked);
        action->setChecked(row.state == FirstState::Checked);
        action->setEnabled(row.state != FirstState::Disabled);
        if (isDecimals(row.command)) {
            decimalsGroup_->addAction(action);
        } else if (isVatRate(row.command)) {
            vatRateGroup_->addAction(action);
        }
        const MenuCommand command = row.command;
        // The toolkit's new checked state goes to run, inside the guard. The command is captured
        // by value, because the row is a loop variable.
        connect(action, &QAction::triggered, this,
                [this, command](bool checked) { guard_([&] { run(command, checked); }); });
        // The handler stays empty until setHandler. Until then run only performs the check-mark
        // and entry-handler steps.
        items_[static_cast<std::size_t>(command)] = {action, row.entry, {}};
    }
}

MainMenu::EntryState& MainMenu::entryOf(MenuEntry entry) {
    return entries_[static_cast<std::size_t>(entry)];
}

void MainMenu::setHandler(MenuCommand command, Handler handler) {
    items_[static_cast<std::size_t>(command)].handler = std::move(handler);
}

// Each call adds one more pair of connections to the entry's menu, so it is meant to be made once
// for each entry.
void MainMenu::setEntryHandler(MenuEntry entry, Handler handler) {
    EntryState& state = entryOf(entry);
    state.handler = std::move(handler);
    // The captured reference points into entries_, which lives as long as this object, the
    // receiver of the connection.
    connect(state.menu, &QMenu::aboutToShow, this, [this, &state] {
        // Marks the menu as opened, so that run does not call the entry handler a second time for
        // an item chosen in it.
        state.wasOpened = true;
        guard_(state.handler);
    });
    // An item chosen in the menu is triggered right after the menu closes.
    connect(state.menu, &QMenu::aboutToHide, this,
            [this, &state] { QTimer::singleShot(0, this, [&state] { state.wasOpened = false; }); });
}

QAction* MainMenu::item(MenuCommand command) const {
    return items_[static_cast<std::size_t>(command)].action;
}

// The submenu made by addItem for the reopen command.
QMenu* MainMenu::recentSheets() const {
    return item(submenuCommand)->menu();
}

// Returns the raw caption, "&" marks included ("&Quitter!"), or an empty string for an unknown
// command.
QString MainMenu::caption(MenuCommand command) {
    for (const ItemRow& row : itemRows) {
        if (row.command == command) {
            return QString::fromUtf8(row.caption);
        }
    }
    return {};
}

QMenu* MainMenu::entry(MenuEntry entry) const {
    return entries_[static_cast<std::size_t>(entry)].menu;
}

// setShortcuts takes the first key as the primary one shown in the menu. With the option on, Print
// gets Ctrl+P then Ctrl+Shift+P, and Protection gets only Ctrl+Alt+P; with it off, each command
// gets back just its own key.
void MainMenu::useTodaysShortcuts(bool on) {
    for (const TodaysShortcut& change : todaysShortcuts) {
        QList<QKeySequence> shortcuts;
        if (on) {
            shortcuts.append(QKeySequence(change.shortcut));
        }
        if (!on || change.keepsOwn) {
            shortcuts.append(ownShortcut(change.command));
        }
        item(change.command)->setShortcuts(shortcuts);
    }
}

// Acts as if the item were chosen. For an item that is itself an entry's menu, only that entry's
// handler runs and nothing is triggered. Otherwise the item's entry handler runs first, and then
// the item is triggered.
void MainMenu::activate(QAction* item) {
    for (EntryState& state : entries_) {
        if (item->menu() == state.menu) {
            if (state.handler) {
                guard_(state.handler);
            }
            return;
        }
    }
    for (const ItemState& state : items_) {
        if (state.action == item && entryOf(state.entry).handler) {
            guard_(entryOf(state.entry).handler);
        }
    }
    // trigger() runs the triggered slot at once, so the flag covers exactly that one call of run,
    // which then skips the entry handler already run above.
    entryHandlerDone_ = true;
    item->trigger();
    entryHandlerDone_ = false;
}

// A shortcut reaches an item without its menu being opened; the entry's
// handler then runs first, as opening the menu would have run it.
void MainMenu::run(MenuCommand command, bool checkedByToolkit) {
    // The toolkit has already flipped a checkable item to checkedByToolkit, and setting the
    // opposite puts back the earlier state for the handler to decide. For example, "Boite
    // d'information" starts checked, is flipped to false, and is set back to true. Grouped items
    // keep the toolkit's state.
    const ItemState& state = items_[static_cast<std::size_t>(command)];
    if (state.action->isCheckable() && state.action->actionGroup() == nullptr) {
        state.action->setChecked(!checkedByToolkit);
    }
    const EntryState& entry = entryOf(state.entry);
    // The entry handler runs here only for a shortcut: activate has not already run it and the
    // menu was not opened.
    if (entry.handler && !entryHandlerDone_ && !entry.wasOpened) {
        entry.handler();
    }
    // An item with no handler set does nothing more.
    if (state.handler) {
        state.handler();
    }
}

} // namespace zyg
