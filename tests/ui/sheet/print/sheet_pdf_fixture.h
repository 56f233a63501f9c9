// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the sheet on paper share: the PDF tools run on a file,
// the pages and lines they read back, sheets of a known length, and the
// main window whose dialogs note the busy pointer.
#pragma once

#include "engine/sheet_lines.h"
#include "tests/support/window_fixture.h"
#include "tools/scripted/scripted_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_print.h"
#include "ui/sheet/sheet_view.h"
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zyg::pdf_test {

using Pages = QList<QStringList>;

inline QString runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(120'000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program)
                      << " failed: " << tool.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// A line as pdftotext reads it: blanks at the ends dropped, runs of blanks
// read as one. Empty lines leave no trace.
inline QStringList readable(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines) {
        const QString shown = line.simplified();
        if (!shown.isEmpty()) {
            result.append(shown);
        }
    }
    return result;
}

// What pdftotext reads on each page of a PDF.
inline Pages pagesOf(const QString& pdf) {
    QStringList pages =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
            .split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    Pages result;
    for (const QString& page : pages) {
        result.append(readable(page.split(u'\n')));
    }
    return result;
}

inline int pageCountOf(const QString& pdf) {
    const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                       QRegularExpression::MultilineOption);
    return pagesLine.match(runTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

inline QString titleOn(const QDate& date) {
    return QStringLiteral("ZYG CALCULETTE - feuille de calcul ") +
           QLocale(QLocale::French, QLocale::France).toString(date, QStringLiteral("d MMMM yyyy"));
}

inline std::optional<QByteArray> bytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// Lines as a working session leaves them, each one different.
inline QStringList sessionLines(int count) {
    const QString wide(52, u'-');
    QStringList lines{zyg::SheetView::heading};
    for (int i = 0; lines.size() < count; ++i) {
        const QStringList block = {
            QStringLiteral(" %1,67").arg(i),
            QStringLiteral("+ %1,12").arg(i % 977),
            QStringLiteral("------------------------------------ "),
            QStringLiteral("EGAL   = %1,79").arg(i + i % 977),
            QStringLiteral("racine... %1").arg(i),
            QString(),
            wide,
            QStringLiteral("                   REMISE A ZERO                    "),
            wide,
            QString(),
        };
        for (const QString& line : block) {
            if (lines.size() < count) {
                lines.append(line);
            }
        }
    }
    return lines;
}

inline QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines.append(QStringLiteral("ligne %1").arg(i));
    }
    return lines;
}

// Scripted dialogs that note the pointer while the work runs and while a box
// shows.
class PointerWatchingDialogs : public zyg::ScriptedDialogs {
public:
    std::vector<bool> busyAtProgress;
    std::vector<bool> busyAtBox;

    zyg::BoxAnswer showBox(zyg::BoxKind kind, const QString& text) override {
        busyAtBox.push_back(isBusy());
        return ScriptedDialogs::showBox(kind, text);
    }

    std::unique_ptr<zyg::ProgressReport> startProgress(const QString& text, int total) override {
        class Watching : public zyg::ProgressReport {
        public:
            Watching(std::unique_ptr<zyg::ProgressReport> inner, std::vector<bool>& seen)
                : inner_(std::move(inner)), seen_(seen) {}
            bool reached(int done) override {
                seen_.push_back(isBusy());
                return inner_->reached(done);
            }

        private:
            std::unique_ptr<zyg::ProgressReport> inner_;
            std::vector<bool>& seen_;
        };
        return std::make_unique<Watching>(ScriptedDialogs::startProgress(text, total),
                                          busyAtProgress);
    }

    static bool isBusy() {
        const QCursor* pointer = QApplication::overrideCursor();
        return pointer != nullptr && pointer->shape() == Qt::WaitCursor;
    }
};

class SheetPdf : public zyg::test::WindowFixture<PointerWatchingDialogs> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(writePicture());
        ASSERT_NO_FATAL_FAILURE(showWindow());
    }

    void type(const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

    // Exports under the name typed in the file dialog; no box may show.
    void exportAs(const QString& name) {
        const std::size_t seen = dialogs.boxes().size();
        dialogs.queueFile(name);
        window->activateMenuItem(window->menuItem(zyg::MenuCommand::Export));
        for (std::size_t i = seen; i < dialogs.boxes().size(); ++i) {
            ADD_FAILURE() << "box: " << qPrintable(dialogs.boxes()[i].text);
        }
    }

    // Checks the title and the footer of every page and gives the lines
    // between them, all pages in order.
    static QStringList bodyOf(const Pages& pages) {
        const QStringList titles = {titleOn(QDate::currentDate()),
                                    titleOn(QDate::currentDate().addDays(-1))};
        QStringList body;
        for (qsizetype n = 0; n < pages.size(); ++n) {
            const QStringList& page = pages[n];
            if (page.size() < 2) {
                ADD_FAILURE() << "page " << n + 1 << " holds " << page.size() << " lines";
                continue;
            }
            EXPECT_TRUE(titles.contains(page.first())) << qPrintable(page.first());
            EXPECT_EQ(page.last(), QStringLiteral("page %1 / %2").arg(n + 1).arg(pages.size()));
            body += page.mid(1, page.size() - 2);
        }
        return body;
    }
};

} // namespace zyg::pdf_test
