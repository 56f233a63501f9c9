// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_print.h"

#include "ui/sheet/file_output.h"
#include "ui/sheet/save_targets.h"
#include "ui/sheet/sheet_text.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <system_error>

namespace zyg {

namespace {

// A line whose estimated width comes this close to the page's is laid out
// exactly before it is drawn: kerning may make it a little wider.
constexpr qreal safeWidthShare = 0.97;

// Nothing to draw: one empty block, whether the sheet holds no line or one
// empty line (isEmptySheet tells those apart).
bool holdsNoText(const QTextDocument& sheet) {
    return sheet.blockCount() == 1 && sheet.firstBlock().length() <= 1;
}

// A line separator typed or pasted into the sheet (U+2028) ends a line on
// the screen and in the saved file: it ends one on the page too. Calls visit
// with each line of a block's text until it says false.
template <class Visit> bool forEachLineOf(QStringView text, Visit&& visit) {
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar ch = text[at];
        if (ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator) {
            if (!visit(text.sliced(start, at - start))) {
                return false;
            }
            start = at + 1;
        }
    }
    return visit(text.sliced(start));
}

QStringView withoutTrailingBlanks(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) {
        --end;
    }
    return text.first(end);
}

// Laying out and shaping every line, to paginate it, to centre it and to
// draw it, costs more than writing the pages. The sheet's lines are nearly
// all of Latin-1 characters: their glyphs and advances are looked up once,
// each line's width is their sum, and the line goes to the page as a run of
// those glyphs. Other characters, and a face with glyphs missing, take the
// toolkit's own text drawing.
class LineGlyphs {
public:
    LineGlyphs(const QFont& font, const QPaintDevice* device)
        : metrics_(font, device), raw_(QRawFont::fromFont(font)) {
        raw_.setPixelSize(font.pointSizeF() * device->logicalDpiY() / 72.0);
        const bool sameWeight =
            (raw_.weight() >= QFont::DemiBold) == (font.weight() >= QFont::DemiBold);
        QString latin1(static_cast<qsizetype>(glyphs_.size()), Qt::Uninitialized);
        for (qsizetype c = 0; c < latin1.size(); ++c) {
            latin1[c] = QChar(static_cast<char16_t>(c));
        }
        const QList<quint32> indexes =
            raw_.isValid() && sameWeight ? raw_.glyphIndexesForString(latin1) : QList<quint32>();
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(indexes);
        for (std::size_t c = 0; c < glyphs_.size(); ++c) {
            const auto at = static_cast<qsizetype>(c);
            const bool drawn = at < indexes.size() && indexes[at] != 0 && at < advances.size();
            glyphs_[c] = drawn ? indexes[at] : 0;
            advances_[c] = drawn ? advances[at].x() : metrics_.horizontalAdvance(latin1[at]);
            widestLatin1_ = std::max(widestLatin1_, advances_[c]);
        }
        run_.setRawFont(raw_);
    }

    qreal widthOf(QStringView text) const {
        qreal width = 0;
        for (const QChar ch : text) {
            width += ch.unicode() < advances_.size() ? advances_[ch.unicode()]
                                                     : metrics_.horizontalAdvance(ch);
        }
        return width;
    }

    // No line of this many Latin-1 characters is wider than width.
    qsizetype surelyFitting(qreal width) const {
        return static_cast<qsizetype>(std::floor(width * safeWidthShare / widestLatin1_));
    }

    // Draws text from its left end on the baseline; false when it has a
    // character without a glyph here, and nothing was drawn.
    bool draw(QPainter& painter, QPointF origin, QStringView text) {
        indexes_.resize(0);
        positions_.resize(0);
        qreal x = 0;
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (c >= glyphs_.size() || glyphs_[c] == 0) {
                return false;
            }
            indexes_.append(glyphs_[c]);
            positions_.append(QPointF(x, 0));
            x += advances_[c];
        }
        run_.setGlyphIndexes(indexes_);
        run_.setPositions(positions_);
        painter.drawGlyphRun(origin, run_);
        return true;
    }

    const QFontMetricsF& metrics() const { return metrics_; }

private:
    QFontMetricsF metrics_;
    QRawFont raw_;
    std::array<quint32, 256> glyphs_{};
    std::array<qreal, 256> advances_{};
    qreal widestLatin1_ = 1;
    QGlyphRun run_;
    QList<quint32> indexes_;
    QList<QPointF> positions_;
};

// The pages of one print run: where the title, the rows and the footer go.
class SheetPages {
public:
    SheetPages(QPagedPaintDevice& device, QPainter& painter, const SheetPrintLook& look)
        : device_(device), painter_(painter), look_(look), titleFont_(look.font),
          footerFont_(look.font), glyphs_(look.font, &device),
          page_(0, 0, device.width(), device.height()) {
        titleFont_.setBold(true);
        footerFont_.setBold(false);
        // Rows a fifth of the size apart, as type is usually set: the face's
        // own spacing leaves room for accents above capitals, which the
        // sheet's lines hardly have, and would take a seventh more pages.
        lineSpacing_ = std::max(1.2 * look.font.pointSizeF() * device.logicalDpiY() / 72.0,
                                glyphs_.metrics().height() * 0.8);
        bodyTop_ = 2 * lineSpacing_;
        const qreal bodyBottom = page_.height() - 1.5 * lineSpacing_;
        rowsPerPage_ = std::max(1, static_cast<int>((bodyBottom - bodyTop_) / lineSpacing_));
        surelyFitting_ = glyphs_.surelyFitting(page_.width());
    }

    int rowsPerPage() const { return rowsPerPage_; }

    // The rows a block takes on the page: one a line, unless it is too wide.
    int rowCount(const QTextBlock& block) const {
        int rows = 0;
        forEachLineOf(block.text(), [&](QStringView line) {
            rows += line.size() <= surelyFitting_ || fits(line)
                        ? 1
                        : static_cast<int>(wrapped(line.toString()).size());
            return true;
        });
        return rows;
    }

    // Calls draw with every row of the block in turn; stops when it says false.
    template <class Draw> bool forEachRow(const QTextBlock& block, Draw&& draw) const {
        return forEachLineOf(block.text(), [&](QStringView line) {
            if (line.size() <= surelyFitting_ || fits(line)) {
                return draw(line);
            }
            for (const QString& row : wrapped(line.toString())) {
                if (!draw(QStringView(row))) {
                    return false;
                }
            }
            return true;
        });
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
        const qreal left = std::max<qreal>(0, (page_.width() - centredWidth(text, shown)) / 2);
        const qreal baseline = bodyTop_ + row * lineSpacing_ + glyphs_.metrics().ascent();
        if (!glyphs_.draw(painter_, QPointF(left, baseline), shown)) {
            painter_.drawText(QPointF(left, baseline), shown.toString());
        }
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
    // The width a row is centred on. As on the sheet, its blanks count, those
    // at its end too, so that a banner padded with blanks lines up with its
    // rules; blanks that would go past the page's edge hang there and do not.
    qreal centredWidth(QStringView text, QStringView shown) const {
        const qreal whole = glyphs_.widthOf(text);
        return whole <= page_.width() ? whole : glyphs_.widthOf(shown);
    }

    bool fits(QStringView text) const {
        return glyphs_.widthOf(text) <= page_.width() * safeWidthShare;
    }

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
    LineGlyphs glyphs_;
    QRectF page_;
    qreal lineSpacing_ = 1;
    qreal bodyTop_ = 0;
    int rowsPerPage_ = 1;
    qsizetype surelyFitting_ = 0;
};

int pageCountOf(const QTextDocument& sheet, const SheetPages& pages) {
    if (holdsNoText(sheet)) {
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
    if (!holdsNoText(sheet)) {
        for (QTextBlock block = sheet.firstBlock(); block.isValid(); block = block.next()) {
            if (!pages.forEachRow(block, drawRow)) {
                return PrintOutcome::Cancelled;
            }
        }
    }
    pages.drawFooter(page, pageCount);
    return progress(pageCount, pageCount) ? PrintOutcome::Printed : PrintOutcome::Cancelled;
}

// The PDF writer takes two buffers of 10 MB for every page it compresses
// and gives them back at once. The C library's allocator (glibc) hands such
// blocks back to the system and maps them anew, zeroed, at the next page,
// which took half the time of a long export; it keeps them in the heap once
// it has seen a block about as large given back, as here. Elsewhere this
// costs a block taken and given back.
void keepPageBuffersInTheHeap() {
    static const bool done = [] {
        constexpr std::size_t size = 30u << 20;
        char* volatile block = new char[size];
        delete[] block;
        return true;
    }();
    (void)done;
}

} // namespace

PrintOutcome printSheet(const QTextDocument& sheet, QPagedPaintDevice& device,
                        const SheetPrintLook& look, const PageProgress& progress) {
    keepPageBuffersInTheHeap();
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
    const SaveTarget target = saveTargetOf(path);
    if (const std::optional<ExportOutcome> refused = exportRefusalOf(target, path)) {
        return *refused;
    }
    FileOutput file(target.path);
    if (!file.openForWriting()) {
        return exportCreationRefusal(file.openFailure());
    }
    PrintOutcome outcome = PrintOutcome::Failed;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(pageLayout);
        writer.setTitle(QString::fromLatin1(sheetPrintTitle));
        writer.setCreator(QStringLiteral("ZYG CALCULETTE"));
        // The pages go out as they are done: a full disk stops the work at
        // the next page rather than after the last one.
        outcome = printSheet(sheet, writer, look, [&](int done, int count) {
            return !file.failed() && progress(done, count);
        });
    }
    if (file.failed() || outcome == PrintOutcome::Failed) {
        return ExportOutcome::WriteFailed;
    }
    if (outcome == PrintOutcome::Cancelled) {
        return ExportOutcome::Cancelled;
    }
    return file.commit() ? ExportOutcome::Exported : ExportOutcome::WriteFailed;
}

QPageLayout defaultSheetPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

} // namespace zyg
