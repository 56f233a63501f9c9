/*
 * Builds a fixed 383 by 228 dialog with two viscosity edits, a calculate button and a read-only
 * result list, and turns a press of the button into a table lookup and a display of the engine's
 * result. The table file is read by table() at the first press, kept in table_, and dropped by
 * setTablePath so that the next press reads it again. Key presses in both edits pass through
 * eventFilter, which runs each typed character through Edit1KeyPress before the edit sees it.
 * Every message goes through the shared Dialogs object, and its box kind decides how it is shown.
 */
#include "form3.h"

#include "colours.h"
#include "data_files.h"
#include "dialogs.h"
#include "errors.h"
#include "focus_frame.h"
#include "fonts.h"
#include "form3_accessibility.h"
#include "table_file.h"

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

namespace {

// Shown on a no-match result, and the result list then keeps whatever lines it already had.
const QString noMatchText = QStringLiteral("PAS DE CORRESPONDANCE TROUVEE...");
// Shown after the result lines are listed and before the VI2 line is appended.
const QString lowIndexText =
    QStringLiteral("ATTENTION 'VI CALCULE<100',CALCULE DU NOUVEAU VI=>VI2");
const QString calculationErrorText = QStringLiteral("ERREUR CALCUL IMPOSSIBLE A FAIRE");

// Every font of the window comes from here: 11 pixels for the dialog itself and 19 for the labels,
// edits and list.
QFont sansSerif(int pixelSize) {
    return zyg::namedFont(QStringLiteral("MS Sans Serif"), pixelSize);
}

// A label keeps its place and grows to show its whole caption when the face
// standing in for "MS Sans Serif" is wider than the original.
QLabel* makeLabel(const QString& text, const QRect& geometry, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setGeometry(geometry);
    // Example: "VISCO 100" placed 92 wide whose hint asks 110 becomes 110 wide at the same 24
    // height; a hint narrower than 92 leaves the width at 92.
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

} // namespace

TForm3::TForm3(zyg::Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("VI CALCULATEUR"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(383, 228);
    setFont(sansSerif(11));
    zyg::useFixedColours(*this, zyg::FixedLook::Paper);
    setAutoFillBackground(true);

    // The controls must exist before the tab order and the accessible names are set, since both
    // work on the created widgets.
    createControls();
    arrangeTabOrder();
    zyg::describeViscosityWindow(*this);
    FormCreate();
}

void TForm3::createControls() {
    const QFont large = sansSerif(19);

    Label1 = makeLabel(QStringLiteral("VISCO 100"), QRect(16, 16, 92, 24), large, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    zyg::useFixedColours(*Label1, zyg::FixedLook::Paper);

    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 48, 97, 32);
    Edit1->setFont(large);

    Label2 = makeLabel(QStringLiteral("VISCO 40"), QRect(16, 96, 82, 24), large, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    zyg::useFixedColours(*Label2, zyg::FixedLook::Paper);

    Edit2 = new QLineEdit(QStringLiteral("0"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(16, 128, 97, 32);
    Edit2->setFont(large);
    Edit2->setLayoutDirection(Qt::LeftToRight);

    // Both edits share one key-press handler, reached through this filter.
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);

    BitBtn1 = new QPushButton(QStringLiteral("VI CALCULER"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(16, 176, 97, 25);
    BitBtn1->setAutoDefault(false); // Enter in an edit does not press it
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    // Each focusable input gets the focus frame; the result list is left without one.
    for (QWidget* field : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2),
                           static_cast<QWidget*>(BitBtn1)}) {
        zyg::showFocusFrame(*field);
    }

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(144, 8, 233, 201);
    Memo1->setFont(large);
    zyg::useFixedColours(*Memo1, zyg::FixedLook::Sheet);
    // With both bars off, lines beyond the 201-pixel height are not reachable by a scroll bar.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setReadOnly(true);
    // Read-only but selectable, so results can be copied; Tab moves focus on instead of staying in
    // the list.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setTabChangesFocus(true);
    // The alignment is set on the document's default option, so every line appended later is
    // centred too.
    QTextOption centred = Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo1->document()->setDefaultTextOption(centred);
}

void TForm3::arrangeTabOrder() {
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, BitBtn1);
    QWidget::setTabOrder(BitBtn1, Memo1);
}

QStringList TForm3::resultLines() const {
    // Each paragraph becomes one entry; an empty list gives one empty string rather than an empty
    // list.
    return Memo1->toPlainText().split(QLatin1Char('\n'));
}

void TForm3::setTablePath(const QString& path) {
    tablePath_ = path;
    // Dropping the kept table makes the next table() call read the file at the new path.
    table_.reset();
}

QString TForm3::findTable() {
    const QStringList folders{QDir::currentPath(), QCoreApplication::applicationDirPath(),
                              zyg::installedDataFolder()};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(tableFileName));
        // The first folder holding the name wins, so a copy in the working directory hides the
        // others.
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return {};
}

void TForm3::FormCreate() {
    // Nothing to prepare: the controls start as laid out and the table file is
    // only read at the first calculation.
}

void TForm3::Edit1KeyPress(QObject* /*sender*/, QChar& key) {
    // Only "." is changed; every other character passes as typed, so the engine receives decimal
    // commas.
    if (key == QLatin1Char('.')) {
        key = QLatin1Char(',');
    }
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    // Other events, and events for anything but the two edits, get the dialog's default handling.
    if (event->type() != QEvent::KeyPress || (watched != Edit1 && watched != Edit2)) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* typed = static_cast<QKeyEvent*>(event);
    QString text = typed->text();
    for (QChar& key : text) {
        Edit1KeyPress(watched, key);
    }
    // Text without a point, which covers most keys, lets the edit handle the original event.
    if (text == typed->text()) {
        return false;
    }
    // A key event's text cannot be changed in place: send the edit a copy that
    // carries the replaced characters and drop the original.
    QKeyEvent replaced(typed->type(), typed->key(), typed->modifiers(), typed->nativeScanCode(),
                       typed->nativeVirtualKey(), typed->nativeModifiers(), text,
                       typed->isAutoRepeat(), typed->count(), typed->device());
    // The copy passes through this filter again on its way to the edit; its text has no point
    // left, so the second pass returns false and the edit handles it.
    QCoreApplication::sendEvent(watched, &replaced);
    return true;
}

void TForm3::showEvent(QShowEvent* event) {
    // Centred on the screen at every showing, whatever the parent window.
    if (const QScreen* shownOn = screen()) {
        const QRect area = shownOn->availableGeometry();
        // Example: on an available area of 1920 by 1040 at the origin, the centre is (959, 519),
        // and a 383 by 228 frame is moved to (768, 405).
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    QDialog::showEvent(event);
}

void TForm3::BitBtn1Click() {
    // With no table, table() has already shown its box, so the press ends here.
    if (const zyg::ViscosityTable* found = table()) {
        showResult(zyg::computeViscosityIndex(Edit1->text().toStdString(),
                                              Edit2->text().toStdString(), *found));
    }
}

// A table file that cannot be read ends the command and goes to the general
// error box, which adds the full stop; the edits and the list stay as they are.
const zyg::ViscosityTable* TForm3::table() {
    if (!table_) {
        try {
            // An empty path falls back to findTable, whose empty result still goes to
            // readTableFile.
            table_ = zyg::readTableFile(tablePath_.isEmpty() ? findTable() : tablePath_);
        } catch (const zyg::EInOutError& error) {
            dialogs_.showBox(zyg::BoxKind::General, QString::fromStdString(error.what()));
            // table_ stays empty after a failure, so the next press tries the file again.
            return nullptr;
        }
    }
    // The pointer stays valid until setTablePath resets table_.
    return &*table_;
}

void TForm3::showResult(const zyg::ViscosityIndexResult& result) {
    if (!result.found) {
        if (result.resetEdits) {
            resetEdits();
        }
        dialogs_.showBox(zyg::BoxKind::Information, noMatchText);
        return;
    }
    // Only a found result replaces the list.
    Memo1->clear();
    for (const std::string& line : result.lines) {
        appendLine(line);
    }
    // This box comes after the main lines and before the VI2 line is appended.
    if (result.lowIndex) {
        dialogs_.showBox(zyg::BoxKind::Information, lowIndexText);
    }
    if (result.vi2Line) {
        appendLine(*result.vi2Line);
    }
    if (result.calculationError) {
        dialogs_.showBox(zyg::BoxKind::Error, calculationErrorText);
    }
    // The edits are reset only after every box for this result has been shown.
    if (result.resetEdits) {
        resetEdits();
    }
}

void TForm3::appendLine(const std::string& line) {
    // Each call adds its own paragraph, which resultLines splits back into one entry per line.
    Memo1->appendPlainText(QString::fromStdString(line));
}

void TForm3::resetEdits() {
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
}
