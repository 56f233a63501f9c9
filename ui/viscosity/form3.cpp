#include "form3.h"

#include "errors.h"
#include "form3_accessibility.h"
#include "main/dialogs.h"
#include "main/fonts.h"
#include "number_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

const QString noMatchText = QStringLiteral("PAS DE CORRESPONDANCE TROUVEE...");
const QString lowIndexText =
    QStringLiteral("ATTENTION 'VI CALCULE<100',CALCULE DU NOUVEAU VI=>VI2");
const QString calculationErrorText = QStringLiteral("ERREUR CALCUL IMPOSSIBLE A FAIRE");
constexpr const char* resultMask = "#0.0##";

// Error numbers of the table file, as the general error box words them.
constexpr int fileNotFound = 2;
constexpr int accessDenied = 5;
constexpr int seekFailed = 25;
constexpr int readBeyondEnd = 100;

QFont sansSerif(int pixelSize) {
    return zyg::namedFont(QStringLiteral("MS Sans Serif"), pixelSize);
}

// A label keeps its place and grows to show its whole caption when the face
// standing in for "MS Sans Serif" is wider than the original.
QLabel* makeLabel(const QString& text, const QRect& geometry, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setGeometry(geometry);
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

QString formatResult(double value) {
    return QString::fromStdString(zyg::FormatFloat(resultMask, value));
}

// C++ arithmetic gives infinities and NaNs silently; the window reports them as
// the floating-point errors they are.
double checkedResult(double value) {
    if (std::isnan(value)) {
        throw zyg::EInvalidOp();
    }
    if (std::isinf(value)) {
        throw zyg::EOverflow();
    }
    return value;
}

double checkedLog10(double x) {
    checkedResult(x);
    if (x == 0) {
        throw zyg::EZeroDivide();
    }
    if (x < 0) {
        throw zyg::EInvalidOp();
    }
    return std::log10(x);
}

double checkedDivide(double numerator, double denominator) {
    if (denominator == 0) {
        if (numerator == 0) {
            throw zyg::EInvalidOp();
        }
        throw zyg::EZeroDivide();
    }
    return checkedResult(numerator / denominator);
}

int openErrorCode(const QString& path) {
    return path.isEmpty() || !QFileInfo::exists(path) ? fileNotFound : accessDenied;
}

} // namespace

TForm3::TForm3(zyg::Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("VI CALCULATEUR"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(383, 228);
    setFont(sansSerif(11));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    createControls();
    arrangeTabOrder();
    zyg::describeViscosityWindow(*this);
    FormCreate();
}

void TForm3::createControls() {
    const QFont large = sansSerif(19);

    Label1 = makeLabel(QStringLiteral("VISCO 100"), QRect(16, 16, 92, 24), large, this);
    Label1->setObjectName(QStringLiteral("Label1"));

    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 48, 97, 32);
    Edit1->setFont(large);

    Label2 = makeLabel(QStringLiteral("VISCO 40"), QRect(16, 96, 82, 24), large, this);
    Label2->setObjectName(QStringLiteral("Label2"));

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

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(144, 8, 233, 201);
    Memo1->setFont(large);
    QPalette blackList = Memo1->palette();
    blackList.setColor(QPalette::Base, Qt::black);
    blackList.setColor(QPalette::Text, Qt::white);
    Memo1->setPalette(blackList);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setTabChangesFocus(true);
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
    return Memo1->toPlainText().split(QLatin1Char('\n'));
}

void TForm3::setTablePath(const QString& path) {
    tablePath_ = path;
}

QString TForm3::findTable() {
    const QStringList folders{QDir::currentPath(), QCoreApplication::applicationDirPath(),
                              QStringLiteral(ZYG_INSTALLED_DATA_DIR)};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(tableFileName));
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return {};
}

void TForm3::FormCreate() {
    // Nothing to prepare: the controls start as laid out and the table file is
    // only opened while a calculation runs.
}

void TForm3::Edit1KeyPress(QObject* /*sender*/, QChar& key) {
    if (key == QLatin1Char('.')) {
        key = QLatin1Char(',');
    }
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != Edit1 && watched != Edit2)) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* typed = static_cast<QKeyEvent*>(event);
    QString text = typed->text();
    for (QChar& key : text) {
        Edit1KeyPress(watched, key);
    }
    if (text == typed->text()) {
        return false;
    }
    // A key event's text cannot be changed in place: send the edit a copy that
    // carries the replaced characters and drop the original.
    QKeyEvent replaced(typed->type(), typed->key(), typed->modifiers(), typed->nativeScanCode(),
                       typed->nativeVirtualKey(), typed->nativeModifiers(), text,
                       typed->isAutoRepeat(), typed->count(), typed->device());
    QCoreApplication::sendEvent(watched, &replaced);
    return true;
}

void TForm3::showEvent(QShowEvent* event) {
    // Centred on the screen at every showing, whatever the parent window.
    if (const QScreen* shownOn = screen()) {
        const QRect area = shownOn->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    QDialog::showEvent(event);
}

void TForm3::BitBtn1Click() {
    // The table file's input/output errors end the command here and go to the
    // general error box, which adds the full stop; no exception leaves the window.
    try {
        calculate();
    } catch (const zyg::EInOutError& error) {
        dialogs_.showBox(zyg::BoxKind::General, QString::fromStdString(error.what()));
    }
    tableFile.close();
}

void TForm3::calculate() {
    openTableFile();
    Viscosities typed{};
    const bool found = readViscosities(typed) && findRow(typed.y);
    if (!found) {
        dialogs_.showBox(zyg::BoxKind::Information, noMatchText);
        return;
    }
    try {
        listResults(typed.u);
    } catch (const zyg::CalcError&) {
        // Only the floating-point errors of the formulas come from here.
        dialogs_.showBox(zyg::BoxKind::Error, calculationErrorText);
        resetEdits();
    }
}

void TForm3::openTableFile() {
    const QString path = tablePath_.isEmpty() ? findTable() : tablePath_;
    tableFile.setFileName(path);
    if (path.isEmpty() || !tableFile.open(QIODevice::ReadOnly)) {
        throw zyg::EInOutError(openErrorCode(path));
    }
}

// A text that is not a number resets both edits and counts as no match.
bool TForm3::readViscosities(Viscosities& out) {
    try {
        out.y = zyg::StrToFloat(Edit1->text().toStdString());
        out.u = zyg::StrToFloat(Edit2->text().toStdString());
        return true;
    } catch (const zyg::EConvertError&) {
        resetEdits();
        return false;
    }
}

// Row by row from the start, the row count taken again before each row; the
// first row whose key equals y exactly stays in tableRow.
bool TForm3::findRow(double y) {
    for (qint64 index = 0; index < rowCount(); ++index) {
        readRow(index);
        if (tableRow.visco100 == y) {
            return true;
        }
    }
    return false;
}

qint64 TForm3::rowCount() const {
    return tableFile.size() / static_cast<qint64>(zyg::tableRowSize);
}

void TForm3::readRow(qint64 index) {
    // Rows are read in order, so the file is mostly already there: skipping
    // that seek halves the system calls of a search through a long table.
    const qint64 offset = index * static_cast<qint64>(zyg::tableRowSize);
    if (tableFile.pos() != offset && !tableFile.seek(offset)) {
        throw zyg::EInOutError(seekFailed);
    }
    zyg::TableRowBytes bytes{};
    const qint64 got =
        tableFile.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (got != static_cast<qint64>(bytes.size())) {
        throw zyg::EInOutError(readBeyondEnd);
    }
    tableRow = zyg::unpackRow(bytes);
}

// Each line is appended as soon as its value is known, so the lines before a
// failing step stay in the list.
void TForm3::listResults(double u) {
    const double h = tableRow.hValue;
    Memo1->clear();
    appendLine(QStringLiteral("H TROUVE : ") + QString::fromStdString(zyg::FloatToStr(h)));

    const double n =
        checkedDivide(checkedLog10(h) - checkedLog10(u), checkedLog10(tableRow.visco100));
    appendLine(QStringLiteral("N CALCULE : ") + formatResult(n));

    const double vi = checkedResult((checkedResult(std::pow(10.0, n)) - 1) / 0.00715 + 100);
    appendLine(QStringLiteral("VI CALCULE :") + formatResult(vi));
    if (vi >= 100) {
        return;
    }

    dialogs_.showBox(zyg::BoxKind::Information, lowIndexText);
    const double d = tableRow.diffLH;
    const double vi2 = checkedResult(checkedDivide(d + h - u, d) * 100);
    appendLine(QStringLiteral("VI2 CALCULE : ") + formatResult(vi2));
}

void TForm3::appendLine(const QString& line) {
    Memo1->appendPlainText(line);
}

void TForm3::resetEdits() {
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
}
