#include "sheet_print.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace zyg {

namespace {

// As on the sheet: breaking a line at word boundaries takes a time that grows
// with the square of a word's length, so a very long line is broken anywhere.
constexpr qsizetype longestLineWrappedAtWords = 4096;

// A line whose estimated width comes this close to the page's is laid out
// exactly before it is drawn: kerning may make it a little wider.
constexpr qreal safeWidthShare = 0.97;

bool isEmptySheet(const QTextDocument& sheet) {
    return sheet.blockCount() == 1 && sheet.firstBlock().length() <= 1;
}

QStringView withoutTrailingBlanks(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) {
        --end;
    }
    return text.first(end);
}

// Shaping every line of a long sheet twice, once to paginate and once to
// centre it, would cost more than drawing it: widths are summed from the
// advances of the characters instead, which is exact but for kerning.
class CharacterWidths {
public:
    CharacterWidths(const QFont& font, const QPaintDevice* device) : metrics_(font, device) {
        for (std::size_t c = 0; c < latin1_.size(); ++c) {
            latin1_[c] = metrics_.horizontalAdvance(QChar(static_cast<char16_t>(c)));
            widestLatin1_ = std::max(widestLatin1_, latin1_[c]);
        }
    }

    qreal of(QStringView text) const {
        qreal width = 0;
        for (const QChar ch : text) {
            width += ch.unicode() < latin1_.size() ? latin1_[ch.unicode()]
                                                   : metrics_.horizontalAdvance(ch);
        }
        return width;
    }

    // No line of this many Latin-1 characters is wider than width.
    qsizetype surelyFitting(qreal width) const {
        return static_cast<qsizetype>(std::floor(width * safeWidthShare / widestLatin1_));
    }

    const QFontMetricsF& metrics() const { return metrics_; }

private:
    QFontMetricsF metrics_;
    std::array<qreal, 256> latin1_{};
    qreal widestLatin1_ = 1;
};

// The pages of one print run: where the title, the rows and the footer go.
class SheetPages {
public:
    SheetPages(QPagedPaintDevice& device, QPainter& painter, const SheetPrintLook& look)
        : device_(device), painter_(painter), look_(look), titleFont_(look.font),
          footerFont_(look.font), widths_(look.font, &device),
          page_(0, 0, device.width(), device.height()) {
        titleFont_.setBold(true);
        footerFont_.setBold(false);
        lineSpacing_ = widths_.metrics().lineSpacing();
        bodyTop_ = 2 * lineSpacing_;
        const qreal bodyBottom = page_.height() - 1.5 * lineSpacing_;
        rowsPerPage_ = std::max(1, static_cast<int>((bodyBottom - bodyTop_) / lineSpacing_));
        surelyFitting_ = widths_.surelyFitting(page_.width());
    }

    int rowsPerPage() const { return rowsPerPage_; }

    // The rows a line takes on the page: one, unless it is too wide.
    int rowCount(const QTextBlock& block) const {
        if (block.length() - 1 <= surelyFitting_) {
            return 1;
        }
        const QString text = block.text();
        return fits(text) ? 1 : static_cast<int>(wrapped(text).size());
    }

    // Calls draw with every row of the line in turn; stops when it says false.
    template <class Draw> bool forEachRow(const QTextBlock& block, Draw&& draw) const {
        const QString text = block.text();
        if (text.size() <= surelyFitting_ || fits(text)) {
            return draw(QStringView(text));
        }
        for (const QString& row : wrapped(text)) {
            if (!draw(QStringView(row))) {
                return false;
            }
        }
        return true;
    }

    void drawTitle() {
        painter_.setFont(titleFont_);
        const QFontMetricsF metrics(titleFont_, &device_);
        const qreal baseline = metrics.ascent();
        painter_.drawText(QPointF(0, baseline), QString::fromLatin1(sheetPrintTitle));
        painter_.drawText(QPointF(page_.width() - metrics.horizontalAdvance(look_.date), baseline),
                          look_.date);
        const qreal rule = metrics.height() + 0.25 * lineSpacing_;
        painter_.drawLine(QPointF(0, rule), QPointF(page_.width(), rule));
        painter_.setFont(look_.font);
    }

    void drawRow(int row, QStringView text) {
        const QStringView shown = withoutTrailingBlanks(text);
        if (shown.isEmpty()) {
            return;
        }
        const qreal left = std::max<qreal>(0, (page_.width() - widths_.of(shown)) / 2);
        const qreal baseline = bodyTop_ + row * lineSpacing_ + widths_.metrics().ascent();
        painter_.drawText(QPointF(left, baseline), shown.toString());
    }

    void drawFooter(int page, int pageCount) {
        painter_.setFont(footerFont_);
        const QFontMetricsF metrics(footerFont_, &device_);
        const QString text = QStringLiteral("page %1 / %2").arg(page).arg(pageCount);
        painter_.drawText(QPointF((page_.width() - metrics.horizontalAdvance(text)) / 2,
                                  page_.height() - metrics.descent()),
                          text);
        painter_.setFont(look_.font);
    }

private:
    bool fits(QStringView text) const { return widths_.of(text) <= page_.width() * safeWidthShare; }

    QStringList wrapped(const QString& text) const {
        QTextLayout layout(text, look_.font, &device_);
        QTextOption option;
        option.setWrapMode(text.size() > longestLineWrappedAtWords
                               ? QTextOption::WrapAnywhere
                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList rows;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(page_.width() * safeWidthShare);
            rows.append(text.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        return rows;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    const SheetPrintLook& look_;
    QFont titleFont_;
    QFont footerFont_;
    CharacterWidths widths_;
    QRectF page_;
    qreal lineSpacing_ = 1;
    qreal bodyTop_ = 0;
    int rowsPerPage_ = 1;
    qsizetype surelyFitting_ = 0;
};

int pageCountOf(const QTextDocument& sheet, const SheetPages& pages) {
    if (isEmptySheet(sheet)) {
        return 1;
    }
    qint64 rows = 0;
    for (QTextBlock block = sheet.firstBlock(); block.isValid(); block = block.next()) {
        rows += pages.rowCount(block);
    }
    return static_cast<int>(
        std::max<qint64>(1, (rows + pages.rowsPerPage() - 1) / pages.rowsPerPage()));
}

PrintOutcome drawPages(const QTextDocument& sheet, QPagedPaintDevice& device, SheetPages& pages,
                       const PageProgress& progress) {
    const int pageCount = pageCountOf(sheet, pages);
    int page = 1;
    int row = 0;
    if (!progress(0, pageCount)) {
        return PrintOutcome::Cancelled;
    }
    pages.drawTitle();
    const auto drawRow = [&](QStringView text) {
        if (row == pages.rowsPerPage()) {
            pages.drawFooter(page, pageCount);
            if (!progress(page, pageCount)) {
                return false;
            }
            device.newPage();
            ++page;
            row = 0;
            pages.drawTitle();
        }
        pages.drawRow(row++, text);
        return true;
    };
    if (!isEmptySheet(sheet)) {
        for (QTextBlock block = sheet.firstBlock(); block.isValid(); block = block.next()) {
            if (!pages.forEachRow(block, drawRow)) {
                return PrintOutcome::Cancelled;
            }
        }
    }
    pages.drawFooter(page, pageCount);
    return progress(pageCount, pageCount) ? PrintOutcome::Printed : PrintOutcome::Cancelled;
}

} // namespace

PrintOutcome printSheet(const QTextDocument& sheet, QPagedPaintDevice& device,
                        const SheetPrintLook& look, const PageProgress& progress) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return PrintOutcome::Failed;
    }
    painter.setPen(Qt::black);
    painter.setFont(look.font);
    SheetPages pages(device, painter, look);
    const PrintOutcome outcome = drawPages(sheet, device, pages, progress);
    // Ending the painter would send the pages drawn so far to the printer.
    if (outcome == PrintOutcome::Cancelled) {
        if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
            printer->abort();
        }
    }
    painter.end();
    return outcome;
}

ExportOutcome exportSheetToPdf(const QTextDocument& sheet, const QString& path,
                               const QPageLayout& pageLayout, const SheetPrintLook& look,
                               const PageProgress& progress) {
    const QFileInfo target(path);
    if (target.isDir()) {
        return ExportOutcome::NameTakenByFolder;
    }
    if (!target.absoluteDir().exists()) {
        return ExportOutcome::MissingFolder;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return ExportOutcome::CannotCreate;
    }
    bool writeFailed = false;
    PrintOutcome outcome = PrintOutcome::Failed;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(pageLayout);
        writer.setTitle(QString::fromLatin1(sheetPrintTitle));
        writer.setCreator(QStringLiteral("ZYG CALCULETTE"));
        // The pages go out as they are done: a full disk stops the work at
        // the next page rather than after the last one.
        outcome = printSheet(sheet, writer, look, [&](int done, int count) {
            writeFailed = file.error() != QFileDevice::NoError;
            return !writeFailed && progress(done, count);
        });
    }
    if (writeFailed || outcome == PrintOutcome::Failed) {
        return ExportOutcome::WriteFailed;
    }
    if (outcome == PrintOutcome::Cancelled) {
        file.cancelWriting();
        return ExportOutcome::Cancelled;
    }
    return file.commit() ? ExportOutcome::Exported : ExportOutcome::WriteFailed;
}

QPageLayout defaultSheetPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

} // namespace zyg
