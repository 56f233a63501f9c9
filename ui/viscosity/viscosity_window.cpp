// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/viscosity/viscosity_window.h"

#include "engine/errors.h"
#include "ui/common/colours.h"
#include "ui/common/data_files.h"
#include "ui/common/dialogs.h"
#include "ui/common/focus_frame.h"
#include "ui/common/fonts.h"
#include "ui/viscosity/table_file.h"
#include "ui/viscosity/viscosity_accessibility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <string>

namespace zyg {

namespace {

// Shown on a no-match result; the list is not cleared in that case.
const QString noMatchText = QStringLiteral("PAS DE CORRESPONDANCE TROUVEE...");
// Shown between the main result lines and the VI2 line.
const QString lowIndexText =
    QStringLiteral("ATTENTION 'VI CALCULE<100',CALCULE DU NOUVEAU VI=>VI2");
// Shown after any VI2 line has been appended, before the edits are reset.
const QString calculationErrorText = QStringLiteral("ERREUR CALCUL IMPOSSIBLE A FAIRE");

// Supplies 11 pixels for the window and 19 for the labels, edits and result list.
QFont sansSerif(int pixelSize) {
    return namedFont(Face::MsSansSerif, pixelSize);
}

// A label keeps its place and grows to show its whole caption when the face
// standing in for "MS Sans Serif" is wider than the original.
QLabel* makeLabel(const QString& text, const QRect& geometry, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setGeometry(geometry);
    // Example: "VISCO 40" placed 82 wide whose hint asks 100 becomes 100 wide at a height of 24; a
    // narrower hint keeps 82.
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

} // namespace

ViscosityWindow::ViscosityWindow(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("VI CALCULATEUR"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(383, 228);
    setFont(sansSerif(11));
    zyg::useFixedColours(*this, zyg::FixedLook::Paper);
    setAutoFillBackground(true);

    // The order matters: the tab order and describeViscosityWindow both need the controls, and
    // describeViscosityWindow finds them by object name.
    createControls();
    arrangeTabOrder();
    describeViscosityWindow(*this);
}

void ViscosityWindow::createControls() {
    const QFont large = sansSerif(19);

    QLabel* label100 = makeLabel(QStringLiteral("VISCO 100"), QRect(16, 16, 92, 24), large, this);
    // describeViscosityWindow looks up "Edit1", "Edit2", "BitBtn1" and "Memo1" by object name, so
    // renaming those drops their accessible names; the label names are not looked up there.
    label100->setObjectName(QStringLiteral("Label1"));
    useFixedColours(*label100, FixedLook::Paper);

    viscosity100_ = new QLineEdit(QStringLiteral("0"), this);
    viscosity100_->setObjectName(QStringLiteral("Edit1"));
    viscosity100_->setGeometry(16, 48, 97, 32);
    viscosity100_->setFont(large);

    QLabel* label40 = makeLabel(QStringLiteral("VISCO 40"), QRect(16, 96, 82, 24), large, this);
    label40->setObjectName(QStringLiteral("Label2"));
    useFixedColours(*label40, FixedLook::Paper);

    viscosity40_ = new QLineEdit(QStringLiteral("0"), this);
    viscosity40_->setObjectName(QStringLiteral("Edit2"));
    viscosity40_->setGeometry(16, 128, 97, 32);
    viscosity40_->setFont(large);
    viscosity40_->setLayoutDirection(Qt::LeftToRight);

    // Both edits share one key-press handler, reached through this filter.
    viscosity100_->installEventFilter(this);
    viscosity40_->installEventFilter(this);

    calculateButton_ = new QPushButton(QStringLiteral("VI CALCULER"), this);
    calculateButton_->setObjectName(QStringLiteral("BitBtn1"));
    calculateButton_->setGeometry(16, 176, 97, 25);
    calculateButton_->setAutoDefault(false); // Enter in an edit does not press it
    connect(calculateButton_, &QPushButton::clicked, this, &ViscosityWindow::calculate);
    // The two edits and the button get the focus frame; the result list does not.
    for (QWidget* field :
         {static_cast<QWidget*>(viscosity100_), static_cast<QWidget*>(viscosity40_),
          static_cast<QWidget*>(calculateButton_)}) {
        showFocusFrame(*field);
    }

    results_ = new QPlainTextEdit(this);
    results_->setObjectName(QStringLiteral("Memo1"));
    results_->setGeometry(144, 8, 233, 201);
    results_->setFont(large);
    useFixedColours(*results_, FixedLook::Sheet);
    // With both bars off, lines beyond the 201-pixel height cannot be scrolled to with a bar.
    results_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setReadOnly(true);
    // Selectable but read-only, so results can be copied but not edited; Tab moves on to the next
    // control.
    results_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    results_->setTabChangesFocus(true);
    // Set on the document's default option, so lines appended later are centred as well.
    QTextOption centred = results_->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    results_->document()->setDefaultTextOption(centred);
}

void ViscosityWindow::arrangeTabOrder() {
    QWidget::setTabOrder(viscosity100_, viscosity40_);
    QWidget::setTabOrder(viscosity40_, calculateButton_);
    // Tab runs top to bottom: the 100 edit, the 40 edit, the button, then the list.
    QWidget::setTabOrder(calculateButton_, results_);
}

QStringList ViscosityWindow::resultLines() const {
    // An empty list yields one empty string, not an empty list.
    return results_->toPlainText().split(QLatin1Char('\n'));
}

void ViscosityWindow::setTablePath(const QString& path) {
    // Resetting table_ makes the next calculate read the file afresh from the new path.
    tablePath_ = path;
    table_.reset();
}

QString ViscosityWindow::findTable() {
    const QStringList folders{QDir::currentPath(), QCoreApplication::applicationDirPath(),
                              zyg::installedDataFolder()};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(tableFileName));
        // The first existing path wins: the working directory, then the executable's folder, then
        // the installed data folder.
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return {};
}

bool ViscosityWindow::eventFilter(QObject* watched, QEvent* event) {
    // Other events, and any object but the two edits, get the dialog's default handling.
    if (event->type() != QEvent::KeyPress ||
        (watched != viscosity100_ && watched != viscosity40_)) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* typed = static_cast<QKeyEvent*>(event);
    // A point typed in either edit is taken as the decimal comma.
    QString text = typed->text();
    // Every point in the key's text is replaced, so text carrying several characters, such as
    // "1.5", becomes "1,5".
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    // Text without a point lets the edit take the original event unchanged.
    if (text == typed->text()) {
        return false;
    }
    // A key event's text cannot be changed in place: send the edit a copy that
    // carries the replaced characters and drop the original.
    QKeyEvent replaced(typed->type(), typed->key(), typed->modifiers(), typed->nativeScanCode(),
                       typed->nativeVirtualKey(), typed->nativeModifiers(), text,
                       typed->isAutoRepeat(), typed->count(), typed->device());
    // The copy passes through this filter again; since its text has no point, that pass returns
    // false and the edit handles it, so there is no further recursion.
    QCoreApplication::sendEvent(watched, &replaced);
    return true;
}

void ViscosityWindow::showEvent(QShowEvent* event) {
    // Centred on the screen at every showing, whatever the parent window.
    if (const QScreen* shownOn = screen()) {
        const QRect area = shownOn->availableGeometry();
        // Example: an available area of 1920 by 1040 at the origin has its centre at (959, 519),
        // so a 383 by 228 frame is placed at (768, 405).
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    QDialog::showEvent(event);
}

void ViscosityWindow::calculate() {
    // A null table means its box has already been shown, and the press does nothing more.
    if (const ViscosityTable* found = table()) {
        showResult(computeViscosityIndex(viscosity100_->text().toStdString(),
                                         viscosity40_->text().toStdString(), *found));
    }
}

// A table file that cannot be read ends the command and goes to the general
// error box, which adds the full stop; the edits and the list stay as they are.
const ViscosityTable* ViscosityWindow::table() {
    if (!table_) {
        try {
            // An empty tablePath_ uses findTable; if that finds nothing, readTableFile gets an
            // empty path and throws NotFound.
            table_ = readTableFile(tablePath_.isEmpty() ? findTable() : tablePath_);
        } catch (const FileError& error) {
            // table_ stays empty, so the next press tries reading again.
            dialogs_.showBox(BoxKind::General, QString::fromStdString(error.what()));
            return nullptr;
        }
    }
    // The pointer stays valid until setTablePath resets table_.
    return &*table_;
}

void ViscosityWindow::showResult(const ViscosityIndexResult& result) {
    if (!result.found) {
        if (result.resetEdits) {
            resetEdits();
        }
        dialogs_.showBox(BoxKind::Information, noMatchText);
        return;
    }
    // The old lines are cleared only when a match is found.
    results_->clear();
    for (const std::string& line : result.lines) {
        appendLine(line);
    }
    if (result.lowIndex) {
        dialogs_.showBox(BoxKind::Information, lowIndexText);
    }
    if (result.vi2Line) {
        appendLine(*result.vi2Line);
    }
    if (result.calculationError) {
        dialogs_.showBox(BoxKind::Error, calculationErrorText);
    }
    // The edits go back to "0" after all boxes for this result.
    if (result.resetEdits) {
        resetEdits();
    }
}

void ViscosityWindow::appendLine(const std::string& line) {
    // Each call adds one paragraph, which resultLines later splits back out.
    results_->appendPlainText(QString::fromStdString(line));
}

void ViscosityWindow::resetEdits() {
    viscosity100_->setText(QStringLiteral("0"));
    viscosity40_->setText(QStringLiteral("0"));
}

} // namespace zyg
