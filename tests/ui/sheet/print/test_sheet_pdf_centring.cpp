// SPDX-License-Identifier: GPL-3.0-or-later
// Each line of the sheet is centred on the printed page as on the sheet,
// its blanks included, read back with pdftotext -bbox.
#include "tests/ui/sheet/print/sheet_pdf_fixture.h"

namespace {

using namespace zyg::pdf_test;

// A word on a PDF page as pdftotext -bbox places it, in points.
struct PlacedWord {
    QString text;
    double left = 0;
    double right = 0;
};
using PlacedLine = std::vector<PlacedWord>;

// The lines of words on the first page of a PDF, top to bottom.
std::vector<PlacedLine> placedLinesOfFirstPage(const QString& pdf) {
    const QString html =
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"[\\d.]+\">([^<]*)</word>"));
    std::vector<PlacedLine> lines;
    double lineTop = -1;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        const double top = found.captured(2).toDouble();
        if (lines.empty() || std::abs(top - lineTop) > 1) {
            lines.emplace_back();
            lineTop = top;
        }
        lines.back().push_back(
            {found.captured(4), found.captured(1).toDouble(), found.captured(3).toDouble()});
    }
    return lines;
}

qsizetype leadingBlanks(const QString& line) {
    qsizetype count = 0;
    while (count < line.size() && line[count] == u' ') {
        ++count;
    }
    return count;
}

qsizetype trailingBlanks(const QString& line) {
    qsizetype count = 0;
    while (count < line.size() && line[line.size() - 1 - count] == u' ') {
        ++count;
    }
    return count;
}

QStringList linesOf(const zyg::sheet::Lines& lines) {
    QStringList result;
    for (const std::string& line : lines) {
        result.append(QString::fromStdString(line));
    }
    return result;
}

constexpr double pointsPerMillimetre = 72 / 25.4;

// Each line is centred on the page as the sheet centres it, its blanks
// counted: the reset and error banners, padded with blanks, line up with
// their rules. pdftotext gives the words, not the blanks around them: the
// blanks are put back at the width of the blank between two words of a
// banner. The text area is that of the title line, which runs from its left
// edge to its right one.
TEST_F(SheetPdf, EachLineIsCentredWithItsBlanksAsOnTheSheet) {
    type("12+3=*2=");
    for (const QString& line :
         linesOf(zyg::sheet::resetBlock()) + linesOf(zyg::sheet::errorBlock())) {
        window->controls().sheet->appendLine(line);
    }
    exportAs(QStringLiteral("centree"));
    const std::vector<PlacedLine> placed =
        placedLinesOfFirstPage(path(QStringLiteral("centree.pdf")));
    QStringList sheetLines;
    for (const QString& line : window->controls().sheet->lines()) {
        if (!line.trimmed().isEmpty()) {
            sheetLines.append(line);
        }
    }
    ASSERT_EQ(placed.size(), static_cast<std::size_t>(sheetLines.size()) + 2)
        << "title, the lines, footer";
    const PlacedLine& title = placed.front();
    const double centre = (title.front().left + title.back().right) / 2;
    const PlacedLine& footer = placed.back();
    EXPECT_NEAR((footer.front().left + footer.back().right) / 2, centre, 1);

    // "REMISE A ZERO": the blank between "REMISE" and "A".
    const auto banner = std::find_if(placed.begin(), placed.end(), [](const PlacedLine& line) {
        return line.size() == 3 && line[0].text == QStringLiteral("REMISE");
    });
    ASSERT_NE(banner, placed.end());
    const double blank = (*banner)[1].left - (*banner)[0].right;
    ASSERT_GT(blank, 1);

    constexpr double allowed = 1 * pointsPerMillimetre;
    for (qsizetype i = 0; i < sheetLines.size(); ++i) {
        const QString& line = sheetLines[i];
        const PlacedLine& words = placed[static_cast<std::size_t>(i) + 1];
        const double shownCentre = (words.front().left + words.back().right) / 2;
        const double left = words.front().left - leadingBlanks(line) * blank;
        const double right = words.back().right + trailingBlanks(line) * blank;
        EXPECT_NEAR((left + right) / 2, centre, allowed) << '"' << qPrintable(line) << '"';
        std::cout << "visible text " << (shownCentre - centre) / pointsPerMillimetre
                  << " mm from the centre: \"" << qPrintable(line) << '"' << std::endl;
    }
    // The reset banner's blanks are nearly even on both sides: its words are
    // centred between its rules.
    const PlacedLine& rule = *(banner - 1);
    EXPECT_NEAR(((*banner).front().left + (*banner).back().right) / 2,
                (rule.front().left + rule.back().right) / 2, allowed);
}

} // namespace
