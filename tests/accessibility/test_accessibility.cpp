// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader sees it: every key has a French name and
// a description, and the display and the sheet read out what they show.
#include "app/application.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_view.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// Every accessible interface under root, depth first.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& found) {
    // Each node goes in before its children, so the list is in depth-first order. A null child is
    // skipped along with everything under it.
    found.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            collect(child, found);
        }
    }
}

// The application is built on scripted dialogs, so no real box blocks a test. processEvents runs
// before the tree is collected, so the shown window's widgets are all in it. The tree is collected
// once, and later clicks change only the values read from it.
class AccessibleWindow : public ::testing::Test {
protected:
    void SetUp() override {
        windows = std::make_unique<zyg::Application>(dialogs);
        windows->showMainWindow();
        window = &windows->mainWindow();
        QApplication::processEvents();
        collect(QAccessible::queryAccessibleInterface(window), tree);
    }

    // The interface of the tree that stands for this widget, or null.
    QAccessibleInterface* inTree(const QWidget* widget) const {
        for (QAccessibleInterface* node : tree) {
            if (node->object() == widget) {
                return node;
            }
        }
        return nullptr;
    }

    static QString value(QAccessibleInterface* node) { return node->text(QAccessible::Value); }
    static QString textOf(QAccessibleInterface* node) {
        QAccessibleTextInterface* text = node->textInterface();
        return text != nullptr ? text->text(0, text->characterCount()) : QStringLiteral("<none>");
    }

    zyg::ScriptedDialogs dialogs;
    std::unique_ptr<zyg::Application> windows;
    zyg::MainWindow* window = nullptr;
    std::vector<QAccessibleInterface*> tree;
};

TEST_F(AccessibleWindow, EveryKeyIsNamedInFrenchAndDescribed) {
    // Keys are matched by object name. The French name must equal this map's entry exactly.
    const std::map<QString, QString> names = {
        {"Button1", "un"},
        {"Button2", "deux"},
        {"Button3", "trois"},
        {"Button4", "quatre"},
        {"Button5", "cinq"},
        {"Button6", "six"},
        {"Button7", "sept"},
        {"Button8", "huit"},
        {"Button9", "neuf"},
        {"Button10", "zéro"},
        {"Button11", "signe"},
        {"Button12", "virgule"},
        {"Button13", "pi"},
        {"Button14", "correction"},
        {"Button15", "remise à zéro"},
        {"Button16", "égal"},
        {"Button17", "plus"},
        {"Button18", "moins"},
        {"Button19", "multiplié par"},
        {"Button20", "divisé par"},
        {"Button21", "euro"},
        {"Button22", "franc"},
        {"Button23", "racine carrée"},
        {"Button24", "exposant"},
        {"Button25", "carré"},
        {"Button26", "mise en mémoire"},
        {"Button27", "mémoire F"},
        {"Button28", "mémoire D"},
        {"Button29", "mémoire M"},
    };
    // Two checks work together: an unnamed button in the tree stops the test at the ASSERT.
    // Counting against the map's size catches a named key that is missing from the tree.
    int keysInTree = 0;
    for (QAccessibleInterface* node : tree) {
        if (node->role() != QAccessible::Button) {
            continue;
        }
        ++keysInTree;
        const QString key = node->object()->objectName();
        const auto expected = names.find(key);
        ASSERT_NE(expected, names.end()) << "a key that no one named: " << key.toStdString();
        EXPECT_EQ(node->text(QAccessible::Name), expected->second) << key.toStdString();
        // A description of at least eight characters rules out an empty or token description.
        EXPECT_GE(node->text(QAccessible::Description).size(), 8) << key.toStdString();
    }
    EXPECT_EQ(keysInTree, static_cast<int>(names.size()));
}

TEST_F(AccessibleWindow, NamesAreUniqueSoThatEveryKeyCanBeFoundByName) {
    // Every button name is counted. Any name held by more than one button fails, naming it.
    std::map<QString, int> seen;
    for (QAccessibleInterface* node : tree) {
        if (node->role() == QAccessible::Button) {
            ++seen[node->text(QAccessible::Name)];
        }
    }
    for (const auto& [name, count] : seen) {
        EXPECT_EQ(count, 1) << name.toStdString();
    }
}

TEST_F(AccessibleWindow, DisplayIsNamedAndReadsOutTheShownNumber) {
    QAccessibleInterface* display = inTree(window->controls().display);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->text(QAccessible::Name), QStringLiteral("affichage"));
    EXPECT_EQ(value(display), QStringLiteral("0"));
    EXPECT_EQ(textOf(display), QStringLiteral("0"));

    // After 1, 2, the comma and 5, the display reads "12,5". The accessible value and text must
    // follow the label's change, not the state captured at setup.
    for (QPushButton* key :
         {window->keyButton(zyg::Key::Digit1), window->keyButton(zyg::Key::Digit2),
          window->keyButton(zyg::Key::Comma), window->keyButton(zyg::Key::Digit5)}) {
        key->click();
    }
    ASSERT_EQ(window->controls().display->text(), QStringLiteral("12,5"));
    EXPECT_EQ(value(display), QStringLiteral("12,5"));
    EXPECT_EQ(textOf(display), QStringLiteral("12,5"));
    // text(1, 3) runs from offset 1 up to offset 3, not included: "2," out of "12,5".
    EXPECT_EQ(display->textInterface()->text(1, 3), QStringLiteral("2,"));
}

TEST_F(AccessibleWindow, SheetIsNamedAndReadsOutItsLines) {
    QAccessibleInterface* sheet = inTree(window->controls().sheet);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->text(QAccessible::Name), QStringLiteral("feuille de calcul"));
    // Before any key, the sheet holds only its heading.
    EXPECT_EQ(textOf(sheet), QStringLiteral("-FEUILLE DE CALCUL-"));

    // 12 + 3 = writes an "EGAL   = 15" line. The sheet's accessible text and value must then be
    // its whole plain text.
    for (QPushButton* key :
         {window->keyButton(zyg::Key::Digit1), window->keyButton(zyg::Key::Digit2),
          window->keyButton(zyg::Key::Plus), window->keyButton(zyg::Key::Digit3),
          window->keyButton(zyg::Key::Equals)}) {
        key->click();
    }
    const QString shown = window->controls().sheet->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("EGAL   = 15"))) << shown.toStdString();
    EXPECT_EQ(textOf(sheet), shown);
    EXPECT_EQ(value(sheet), shown);
}

// A screen reader reads a menu item by its caption and its shortcut.
TEST_F(AccessibleWindow, ClipboardSheetAndRestoreItemsAreNamedWithTheirShortcuts) {
    // Items are keyed by the action object, so a menu item is found by identity whatever its
    // caption.
    const std::map<const QObject*, std::pair<QString, QString>> items = {
        {window->menuItem(zyg::MenuCommand::Copy),
         {QStringLiteral("Copier l'affichage"), QStringLiteral("Ctrl+C")}},
        {window->menuItem(zyg::MenuCommand::Paste),
         {QStringLiteral("Coller un nombre"), QStringLiteral("Ctrl+Shift+V")}},
        {window->menuItem(zyg::MenuCommand::TakeNumber),
         {QStringLiteral("Reprendre le nombre"), QStringLiteral("Ctrl+R")}},
        {window->menuItem(zyg::MenuCommand::CorrectNumber),
         {QStringLiteral("Corriger le nombre..."), QStringLiteral("Ctrl+Shift+R")}},
        {window->menuItem(zyg::MenuCommand::RestoreSheet),
         {QStringLiteral("Rétablir la feuille effacée"), QStringLiteral("Ctrl+Z")}},
    };
    int found = 0;
    for (QAccessibleInterface* node : tree) {
        if (const auto item = items.find(node->object()); item != items.end()) {
            ++found;
            EXPECT_EQ(node->role(), QAccessible::MenuItem);
            EXPECT_EQ(node->text(QAccessible::Name), item->second.first);
            EXPECT_EQ(node->text(QAccessible::Accelerator), item->second.second);
        }
    }
    // Five interfaces must stand for these actions. The count does not tell which item was found
    // twice if another is missing.
    EXPECT_EQ(found, 5);
}

TEST_F(AccessibleWindow, ViscosityWindowFieldsAreNamedAfterWhatTheyHold) {
    QWidget* viscosity = windows->viscosityWindow();
    // A build without the viscosity window has nothing to check, so the test is skipped rather
    // than failed.
    if (viscosity == nullptr) {
        GTEST_SKIP() << "built without the viscosity window";
    }
    std::vector<QAccessibleInterface*> nodes;
    // The viscosity window is a tree of its own: it is collected from its own interface, not the
    // main window's.
    collect(QAccessible::queryAccessibleInterface(viscosity), nodes);
    std::vector<QString> fields;
    for (QAccessibleInterface* node : nodes) {
        if (node->role() == QAccessible::EditableText) {
            fields.push_back(node->text(QAccessible::Name));
        }
        if (node->role() == QAccessible::Button || node->role() == QAccessible::EditableText) {
            EXPECT_FALSE(node->text(QAccessible::Description).isEmpty())
                << node->object()->objectName().toStdString();
        }
    }
    // The editable fields, in tree order, are the two viscosities and then the result list.
    EXPECT_EQ(fields, (std::vector<QString>{QStringLiteral("viscosité à 100 °C"),
                                            QStringLiteral("viscosité à 40 °C"),
                                            QStringLiteral("résultats")}));
}

// A screen reader reads a menu item by its caption and its shortcut.
TEST_F(AccessibleWindow, PrintAndExportItemsAreReadWithTheirShortcuts) {
    QAccessibleInterface* menu =
        QAccessible::queryAccessibleInterface(window->menuEntry(zyg::MenuEntry::File));
    ASSERT_NE(menu, nullptr);
    // operator[] on a name the menu lacks inserts a default pair of place 0 and an empty shortcut.
    // So a missing item fails its shortcut or order check instead of the test stopping.
    std::map<QString, std::pair<int, QString>> items; // name: place in the menu, shortcut
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        items[item->text(QAccessible::Name)] = {i, item->text(QAccessible::Accelerator)};
    }
    const int save = items[QStringLiteral("Sauvegarder feuille de calcul")].first;
    const auto print = items[QStringLiteral("Imprimer la feuille...")];
    const auto pdf = items[QStringLiteral("Exporter la feuille en PDF...")];
    EXPECT_EQ(print.second, QStringLiteral("Ctrl+Shift+P"));
    EXPECT_EQ(pdf.second, QStringLiteral("Ctrl+E"));
    // Print comes after the save item, and PDF export after print.
    EXPECT_GT(print.first, save);
    EXPECT_GT(pdf.first, print.first);
}

} // namespace
