// Copying the display, pasting a number and putting back an erased sheet: the
// items of the "Vers..." menu after "Sauvegarder feuille de calcul". None of
// their shortcuts is a key of the keypad or of another item.
#include "busy_pointer.h"
#include "form1.h"
#include "sheet_view.h"
#include "windows1252.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <string_view>

void TForm1::createEditItems() {
    auto addItem = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                          const QString& help) {
        QAction* item = fileMenu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(shortcut);
        item->setShortcutContext(Qt::WindowShortcut);
        item->setStatusTip(help);
        return item;
    };
    copyItem = addItem("Copieraffichage1", QStringLiteral("Copier l'affichage"),
                       QKeySequence(Qt::CTRL | Qt::Key_C),
                       QStringLiteral("Copie le nombre affiché dans le presse-papiers..."));
    pasteItem =
        addItem("Collernombre1", QStringLiteral("Coller un nombre"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
                QStringLiteral("Entre le nombre du presse-papiers comme s'il était tapé..."));
    restoreSheetItem = addItem(
        "Retablirfeuille1", QStringLiteral("Rétablir la feuille effacée"),
        QKeySequence(Qt::CTRL | Qt::Key_Z),
        QStringLiteral("Remet les lignes effacées par le double clic devant les suivantes..."));
    restoreSheetItem->setEnabled(false);
}

void TForm1::bindEditItems() {
    bindMenuItem(copyItem, [this] { copyDisplay(); });
    bindMenuItem(pasteItem, [this] { pasteNumber(); });
    bindMenuItem(restoreSheetItem, [this] { restoreErasedSheet(); });
    connect(sheet, &SheetView::erasedLinesKept, restoreSheetItem, &QAction::setEnabled);
}

// The help of the menu item under the pointer. Items without one leave the
// status text as it is, as every other control without a status text does.
void TForm1::showMenuHelp(const QString& help) {
    if (!help.isEmpty()) {
        setStatusText(help);
    }
}

// As shown: the display's blank before a positive number is no part of it.
void TForm1::copyDisplay() {
    QGuiApplication::clipboard()->setText(display->text().trimmed());
}

// The narrow no-break space that separates thousands in French texts is not
// in the calculator's code page, which would turn it into "?"; the wide one,
// which is, stands for it. A clipboard of many megabytes takes seconds to
// fetch and convert: the busy pointer shows meanwhile, and is gone before
// the core may answer with a box.
void TForm1::pasteNumber() {
    QByteArray bytes;
    {
        const zyg::BusyPointer busy;
        QString text = QGuiApplication::clipboard()->text();
        text.replace(QChar(0x202F), QChar(0x00A0));
        bytes = zyg::toWindows1252(text);
    }
    // As every typed character that reaches the calculator does.
    setSheetReadOnly(sheetProtected);
    calc->pasteNumber(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TForm1::restoreErasedSheet() {
    sheet->restoreErasedLines();
}
