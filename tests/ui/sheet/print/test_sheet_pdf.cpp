// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet printed and exported as a PDF through the real main window, read
// back with pdftotext and pdfinfo: a title line with the date at the head of
// every page, "page N / M" at its foot, every line of the sheet in order and
// none cut short; a cancelled export leaves no file and an earlier one as it
// was; the busy pointer shows while sheets are loaded and exported, and while
// a paste reads the clipboard.
#include "tests/ui/sheet/print/sheet_pdf_fixture.h"

namespace {

using namespace zyg::pdf_test;

// Clipboard text that notes the pointer whenever it is read.
class WatchedClipboardText : public QMimeData {
public:
    WatchedClipboardText(QString text, std::vector<bool>& busyWhenRead)
        : text_(std::move(text)), busyWhenRead_(busyWhenRead) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& format) const override {
        return format == QStringLiteral("text/plain");
    }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override {
        busyWhenRead_.push_back(PointerWatchingDialogs::isBusy());
        return text_;
    }

private:
    QString text_;
    std::vector<bool>& busyWhenRead_;
};

// The sheet example on one page; page 1 is rendered as a picture for the
// README, black on white.
TEST_F(SheetPdf, TheSheetExampleOnOnePage) {
    type("12+3=*2=");
    exportAs(QStringLiteral("exemple"));
    const QString pdf = path(QStringLiteral("exemple.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << "\".pdf\" is added to a name without extension";
    EXPECT_EQ(pageCountOf(pdf), 1);
    const Pages pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(bodyOf(pages), QStringList({"-FEUILLE DE CALCUL-", "12", "+ 3", QString(36, u'-'),
                                          "EGAL = 15", "* 2", QString(36, u'-'), "EGAL = 30"}));

    const QString shots = QStringLiteral(ZYG_SCREENSHOTS_DIR);
    ASSERT_TRUE(QDir().mkpath(shots));
    const QString picture = shots + QStringLiteral("/sheet-pdf-page1");
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
             QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), pdf, picture});
    const QImage page(picture + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    int dark = 0;
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            coloured += pixel.hsvSaturation() > 16 ? 1 : 0;
            dark += pixel.lightness() < 64 ? 1 : 0;
        }
    }
    EXPECT_EQ(coloured, 0) << "black on white only";
    EXPECT_GT(dark, 500) << "the lines are drawn";
    EXPECT_LT(dark, page.width() * page.height() / 50) << "on a white page";
}

// A long sheet: every line in order, the footers counting the pages that the
// PDF has and that the progress dialog counted.
TEST_F(SheetPdf, AHundredThousandLines) {
    const QStringList lines = sessionLines(100'000);
    window->controls().sheet->setLines(lines);
    exportAs(path(QStringLiteral("long.pdf")));
    const QString pdf = path(QStringLiteral("long.pdf"));
    const Pages pages = pagesOf(pdf);
    EXPECT_EQ(pageCountOf(pdf), pages.size());
    ASSERT_EQ(dialogs.progresses().size(), 1u);
    EXPECT_EQ(dialogs.progresses().back().total, pages.size());
    EXPECT_EQ(dialogs.progresses().back().reached, pages.size());
    EXPECT_GT(pages.size(), 1000);
    const QStringList body = bodyOf(pages);
    const QStringList expected = readable(lines);
    ASSERT_EQ(body.size(), expected.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        ASSERT_EQ(body[i], expected[i]) << "line " << i + 1 << " of what the PDF reads";
    }
}

// A page full to its last row holds the lines; one more line goes alone
// on a second page.
TEST_F(SheetPdf, ANewPageForTheLineAfterAFullPage) {
    window->controls().sheet->setLines(numberedLines(300));
    exportAs(path(QStringLiteral("pages.pdf")));
    const Pages first = pagesOf(path(QStringLiteral("pages.pdf")));
    ASSERT_GT(first.size(), 1);
    const auto perPage = static_cast<int>(first.front().size() - 2); // less title and footer
    ASSERT_GT(perPage, 40);

    window->controls().sheet->setLines(numberedLines(perPage));
    exportAs(path(QStringLiteral("full.pdf")));
    EXPECT_EQ(bodyOf(pagesOf(path(QStringLiteral("full.pdf")))), numberedLines(perPage));

    window->controls().sheet->setLines(numberedLines(perPage + 1));
    exportAs(path(QStringLiteral("over.pdf")));
    const Pages over = pagesOf(path(QStringLiteral("over.pdf")));
    ASSERT_EQ(over.size(), 2);
    EXPECT_EQ(bodyOf(over), numberedLines(perPage + 1));
    EXPECT_EQ(over[1].size(), 3) << "title, the last line, footer";
}

// Lines wider than the page go on over as many rows as they need, whole:
// broken between words, or anywhere in a line too long for that.
TEST_F(SheetPdf, LinesTooWideForThePageAreNotCut) {
    QString words;
    for (int i = 0; i < 60; ++i) {
        words += QStringLiteral("mot%1 ").arg(i);
    }
    QString digits;
    for (int i = 0; i < 500; ++i) {
        digits += QStringLiteral("0123456789");
    }
    struct Case {
        QString line;
        QString joinedBy;
    };
    for (const Case& wide : {Case{words.trimmed(), QStringLiteral(" ")}, Case{digits, QString()}}) {
        window->controls().sheet->setLines(
            {QStringLiteral("avant"), wide.line, QStringLiteral("après")});
        exportAs(path(QStringLiteral("large.pdf")));
        const QStringList body = bodyOf(pagesOf(path(QStringLiteral("large.pdf"))));
        ASSERT_GT(body.size(), 3) << "the line goes on over rows";
        EXPECT_EQ(body.front(), QStringLiteral("avant"));
        EXPECT_EQ(body.back(), QStringLiteral("après"));
        EXPECT_EQ(body.mid(1, body.size() - 2).join(wide.joinedBy), wide.line);
    }
}

// Cancelled before the first page or after one: no file is left, and a
// file exported earlier under that name keeps its bytes.
TEST_F(SheetPdf, ACancelledExportLeavesNoFile) {
    window->controls().sheet->setLines(numberedLines(50));
    exportAs(QStringLiteral("releve"));
    const std::optional<QByteArray> earlier = bytesOf(path(QStringLiteral("releve.pdf")));
    ASSERT_TRUE(earlier);
    window->controls().sheet->setLines(numberedLines(300));
    const QStringList files = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);

    for (const int cancelAt : {0, 1}) {
        for (const QString& name : {QStringLiteral("releve"), QStringLiteral("nouveau")}) {
            dialogs.queueProgressCancel(cancelAt);
            exportAs(name);
            EXPECT_TRUE(dialogs.progresses().back().cancelled);
            EXPECT_EQ(dialogs.progresses().back().reached, cancelAt);
            EXPECT_EQ(bytesOf(path(QStringLiteral("releve.pdf"))), earlier);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), files);
        }
    }
}

// Printing to a file through the print dialog gives the export's pages; a
// cancelled print dialog writes nothing.
TEST_F(SheetPdf, PrintingToAFile) {
    type("12+3=*2=");
    exportAs(QStringLiteral("exporte.pdf"));
    dialogs.queuePrintFile(QStringLiteral("imprime.pdf"));
    window->activateMenuItem(window->menuItem(zyg::MenuCommand::Print));
    EXPECT_EQ(pagesOf(path(QStringLiteral("imprime.pdf"))),
              pagesOf(path(QStringLiteral("exporte.pdf"))));

    const QStringList files = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    dialogs.queuePrintFile(QStringLiteral("-"));
    window->activateMenuItem(window->menuItem(zyg::MenuCommand::Print));
    EXPECT_EQ(dialogs.printDialogsShown(), 2);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), files);
    EXPECT_TRUE(dialogs.boxes().empty());
}

// The busy pointer shows while a sheet is loaded and exported, and is gone
// when a box tells of a failure and once the work is done.
TEST_F(SheetPdf, TheBusyPointerWhileTheWorkRuns) {
    type("1=");
    window->controls().sheet->setLines(numberedLines(300));
    exportAs(QStringLiteral("releve"));
    EXPECT_GT(dialogs.busyAtProgress.size(), 1u);
    EXPECT_EQ(dialogs.busyAtProgress, std::vector<bool>(dialogs.busyAtProgress.size(), true));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    dialogs.queueFile(QStringLiteral("feuille.zyg"));
    window->activateMenuItem(window->menuItem(zyg::MenuCommand::Save));
    ASSERT_TRUE(QFileInfo::exists(path(QStringLiteral("feuille.zyg"))));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    std::vector<bool> busyWhileLoading;
    QObject::connect(window->controls().sheet->document(), &QTextDocument::contentsChange,
                     window.get(),
                     [&] { busyWhileLoading.push_back(PointerWatchingDialogs::isBusy()); });
    dialogs.queueFile(QStringLiteral("feuille.zyg"));
    window->activateMenuItem(window->menuItem(zyg::MenuCommand::Load));
    EXPECT_FALSE(busyWhileLoading.empty());
    EXPECT_EQ(busyWhileLoading, std::vector<bool>(busyWhileLoading.size(), true));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    dialogs.queueFile(QStringLiteral("absent.zyg"));
    window->activateMenuItem(window->menuItem(zyg::MenuCommand::Load));
    dialogs.queueFile(QStringLiteral("nulle-part/releve"));
    window->activateMenuItem(window->menuItem(zyg::MenuCommand::Export));
    EXPECT_EQ(dialogs.busyAtBox, std::vector<bool>({false, false}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A line separator typed or pasted into a line of the sheet (U+2028) shows
// as a line end and is saved as one: the page ends the line there too, where
// it drew the two halves as one row.
TEST_F(SheetPdf, ALineSeparatorEndsALineOnThePageAsInTheSavedFile) {
    type("1=");
    window->controls().sheet->setLines(
        {QStringLiteral("avant"), QStringLiteral("un\u2028deux"), QStringLiteral("après")});
    const QTextBlock parted = window->controls().sheet->document()->findBlockByNumber(1);
    ASSERT_TRUE(parted.text().contains(QChar::LineSeparator)) << "one line of the sheet";
    ASSERT_EQ(parted.layout()->lineCount(), 2) << "two lines on the screen";

    dialogs.queueFile(QStringLiteral("feuille.zyg"));
    window->activateMenuItem(window->menuItem(zyg::MenuCommand::Save));
    const std::optional<QByteArray> saved = bytesOf(path(QStringLiteral("feuille.zyg")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, QByteArray("avant\r\nun\r\ndeux\r\napr\xE8s\r\n"));

    exportAs(QStringLiteral("feuille.pdf"));
    EXPECT_EQ(bodyOf(pagesOf(path(QStringLiteral("feuille.pdf")))),
              QStringList({"avant", "un", "deux", "après"}));
}

// A clipboard of many megabytes takes seconds to read and convert: the busy
// pointer shows while it is read, and is gone when the refusal's box shows.
TEST_F(SheetPdf, TheBusyPointerWhileAPasteReadsTheClipboard) {
    std::vector<bool> busyWhenRead;
    QGuiApplication::clipboard()->setMimeData(
        new WatchedClipboardText(QStringLiteral("12 x"), busyWhenRead));
    window->activateMenuItem(window->menuItem(zyg::MenuCommand::Paste));
    EXPECT_FALSE(busyWhenRead.empty());
    EXPECT_EQ(busyWhenRead, std::vector<bool>(busyWhenRead.size(), true));
    EXPECT_EQ(dialogs.busyAtBox, std::vector<bool>{false});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A printer takes the pages as a PDF writer does: the print engine that
// prints to a file is the one the system's printers are sent through. A
// cancelled print run stops where it was told.
TEST_F(SheetPdf, APrinterTakesTheSamePages) {
    const QStringList lines = numberedLines(120);
    window->controls().sheet->setLines(lines);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("imprimante.pdf")));
    printer.setPageLayout(zyg::defaultSheetPageLayout());
    const zyg::SheetPrintLook look{
        QFont(QStringLiteral("DejaVu Sans"), 10),
        QLocale(QLocale::French, QLocale::France)
            .toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"))};
    std::vector<std::pair<int, int>> steps;
    const auto progress = [&](int done, int count) {
        steps.emplace_back(done, count);
        return true;
    };
    ASSERT_EQ(zyg::printSheet(*window->controls().sheet->document(), printer, look, progress),
              zyg::PrintOutcome::Printed);
    const Pages pages = pagesOf(path(QStringLiteral("imprimante.pdf")));
    EXPECT_EQ(bodyOf(pages), lines);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), std::make_pair(0, static_cast<int>(pages.size())));
    EXPECT_EQ(steps.back(),
              std::make_pair(static_cast<int>(pages.size()), static_cast<int>(pages.size())));
    EXPECT_EQ(static_cast<qsizetype>(steps.size()), pages.size() + 1);

    QPrinter stopped(QPrinter::HighResolution);
    stopped.setOutputFormat(QPrinter::PdfFormat);
    stopped.setOutputFileName(path(QStringLiteral("arrete.pdf")));
    EXPECT_EQ(zyg::printSheet(*window->controls().sheet->document(), stopped, look,
                              [](int done, int) { return done < 1; }),
              zyg::PrintOutcome::Cancelled);
}

} // namespace
