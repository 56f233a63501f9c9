// SPDX-License-Identifier: GPL-3.0-or-later
// A press of "VI CALCULER" in the real viscosity-index window, timed from the
// click to the list shown, with the table generated from the standard
// (49 801 rows, Y from 2,00 to 500,00). Baselines, measured in the same run:
// a click on a button whose handler does nothing, and a bare text area that
// is cleared and given the same three lines, which is what a press shows.
//
//   bench_viscosity [TABLE] [PRESSES]
//
// Medians of PRESSES single presses (default 41); the cases take turns, so
// that a busy machine slows them alike. "First press" is a press in a window
// whose table is not yet read.
#include "tools/scripted/scripted_dialogs.h"
#include "ui/viscosity/viscosity_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
    std::string name;
    std::function<void()> prepare; // not timed
    std::function<void()> act;     // timed
    std::vector<double> micros;
};

void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double timeOnce(const Case& c) {
    if (c.prepare) {
        c.prepare();
    }
    QCoreApplication::processEvents();
    const Clock::time_point start = Clock::now();
    c.act();
    const Clock::time_point end = Clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

class Window {
public:
    explicit Window(const QString& table) : window_(dialogs_) {
        window_.setTablePath(table);
        window_.show();
        visco100_ = window_.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        visco40_ = window_.findChild<QLineEdit*>(QStringLiteral("Edit2"));
        button_ = window_.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    }
    void type(const QString& y, const QString& u) {
        visco100_->setText(y);
        visco40_->setText(u);
    }
    void press() { button_->click(); }
    void forgetTable(const QString& table) { window_.setTablePath(table); }
    QStringList lines() const { return window_.resultLines(); }

private:
    zyg::ScriptedDialogs dialogs_;
    zyg::ViscosityWindow window_;
    QLineEdit* visco100_ = nullptr;
    QLineEdit* visco40_ = nullptr;
    QPushButton* button_ = nullptr;
};

// The first two cases are the baselines the others are held against.
void printMedians(const std::vector<Case>& cases, int presses) {
    std::printf("%d presses each, medians of the time from the click to the list shown\n", presses);
    const double idleMedian = median(cases[0].micros);
    const double bareMedian = median(cases[1].micros);
    std::printf("%-38s %12s %14s %14s\n", "", "median", "to button", "to text area");
    for (const Case& c : cases) {
        const double m = median(c.micros);
        std::printf("%-38s %9.1f us %13.2fx %13.2fx\n", c.name.c_str(), m, m / idleMedian,
                    m / bareMedian);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(quietMessages);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const QString table =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZYG_GENERATED_TABLE);
    const int presses = argc > 2 ? std::max(1, std::atoi(argv[2])) : 41;

    QPushButton idle(QStringLiteral("VI CALCULER"));
    QObject::connect(&idle, &QPushButton::clicked, [] {});
    idle.show();
    QPlainTextEdit bare;
    bare.show();
    const QStringList shown{QStringLiteral("H TROUVE : 1558"), QStringLiteral("N CALCULE : 0,173"),
                            QStringLiteral("VI CALCULE :160,978")};

    Window window(table);
    window.type(QStringLiteral("2"), QStringLiteral("7"));
    window.press(); // the table is read here, before the cases
    auto pressAt = [&window](const char* y, const char* u) {
        return [&window, y, u] { window.type(QString::fromLatin1(y), QString::fromLatin1(u)); };
    };
    std::vector<Case> cases{
        {"button doing nothing (baseline)", nullptr, [&idle] { idle.click(); }, {}},
        {"bare text area, 3 lines (baseline)",
         nullptr,
         [&bare, &shown] {
             bare.clear();
             for (const QString& line : shown) {
                 bare.appendPlainText(line);
             }
         },
         {}},
        {"press, first row (Y 2,00)", pressAt("2", "7"), [&window] { window.press(); }, {}},
        {"press, middle row (Y 250,00)",
         pressAt("250", "10000"),
         [&window] { window.press(); },
         {}},
        {"press, last row (Y 500,00)", pressAt("500", "40000"), [&window] { window.press(); }, {}},
        {"press, no row (Y 1000)", pressAt("1000", "40000"), [&window] { window.press(); }, {}},
        {"first press, table read (Y 500,00)",
         [&window, &table] {
             window.forgetTable(table);
             window.type(QStringLiteral("500"), QStringLiteral("40000"));
         },
         [&window] { window.press(); },
         {}},
    };
    for (int run = 0; run < presses; ++run) {
        for (Case& c : cases) {
            c.micros.push_back(timeOnce(c));
        }
    }
    printMedians(cases, presses);
    return 0;
}
