// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/about_window.h"

#include "ui/common/fonts.h"
#include "ui/sheet/sheet_keep.h"

#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace zyg {

namespace {

const QColor maroon(128, 0, 0);

// The rows of the frame's labels start right of the blank text, which sits
// at the frame's left edge, and end inside the frame's right edge.
constexpr int labelLeft = 22;
constexpr int labelWidth = 254;

// The folder on two lines at most, broken after a separator, the second
// shortened in its middle if it still does not fit (or the whole folder, on
// one line, when no separator leaves a first line that fits): a long home
// folder keeps its start and the program's own folder at its end.
QString fittedFolder(const QString& folder, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(folder) <= width) {
        return folder;
    }
    const QChar separator = QDir::separator();
    qsizetype breakAfter = folder.lastIndexOf(separator);
    while (breakAfter > 0 && metrics.horizontalAdvance(folder.left(breakAfter + 1)) > width) {
        breakAfter = folder.lastIndexOf(separator, breakAfter - 1);
    }
    if (breakAfter <= 0) {
        return metrics.elidedText(folder, Qt::ElideMiddle, width);
    }
    return folder.left(breakAfter + 1) + u'\n' +
           metrics.elidedText(folder.mid(breakAfter + 1), Qt::ElideMiddle, width);
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("A propos de ZYG calculette..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(341, 170);
    setFont(namedFont(Face::MurrayHillBold, 13));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, maroon);
    setPalette(colours);
    setAutoFillBackground(true);

    creditPicture_ = new QLabel(this);
    creditPicture_->setObjectName(QStringLiteral("Image1"));
    creditPicture_->setGeometry(9, 9, 35, 35);
    creditPicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    creditPicture_->setPixmap(QPixmap(QStringLiteral(":/icons/zyg-32.png")));
    creditPicture_->setToolTip(QStringLiteral("Concepteur Atelier Zyg"));

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Bevel1"));
    frame_->setGeometry(51, 9, 283, 146);
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);

    blankText_ = new QLabel(QStringLiteral(" "), this);
    blankText_->setObjectName(QStringLiteral("StaticText1"));
    blankText_->setGeometry(60, 43, 9, 23);
    blankText_->setAlignment(Qt::AlignCenter);
    blankText_->setFont(namedFont(Face::News701, 17));
    QPalette red = blankText_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    blankText_->setPalette(red);
    blankText_->setFocusPolicy(Qt::TabFocus);

    programName_ = addFrameLabel("ProgramName1", QStringLiteral("ZYG CALCULETTE"), 8, 26);
    programName_->setFont(namedFont(Face::News701, 17));
    version_ = addFrameLabel("Version1", QStringLiteral("Version " ZYG_VERSION), 36, 20);
    licence_ = addFrameLabel("Licence1", QStringLiteral("Licence GPL-3.0-or-later"), 56, 20);
    keptSheetText_ =
        addFrameLabel("KeptSheetText1", QStringLiteral("Dernière feuille gardée dans :"), 82, 20);
    // The whole folder, as the program computes it, stays in the tooltip and
    // for a screen reader when the label has to shorten it.
    const QString folder = QDir::toNativeSeparators(keptSheetFolder());
    keptSheetFolder_ = addFrameLabel("KeptSheetFolder1", folder, 102, 38);
    keptSheetFolder_->setText(
        fittedFolder(folder, QFontMetrics(keptSheetFolder_->font()), labelWidth));
    keptSheetFolder_->setToolTip(folder);
    keptSheetFolder_->setAccessibleName(folder);
}

QLabel* AboutWindow::addFrameLabel(const char* name, const QString& text, int top, int height) {
    auto* label = new QLabel(text, frame_);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(labelLeft, top, labelWidth, height);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace zyg
