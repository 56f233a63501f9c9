// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets window of the calculator's kind costs to start: a
// 665 x 378 client area below a menu bar, a status bar, 30 buttons, a label
// and a plain-text area, and nothing else. bench_startup measures the
// calculator against it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("FENETRE MINIMALE"));
    auto* client = new QWidget(&window);
    client->setFixedSize(665, 359);
    window.setCentralWidget(client);

    for (const char* title : {"Vers...", "Virgule", "Options", "A propos de"}) {
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    }
    window.statusBar()->showMessage(QString());

    for (int i = 0; i < 30; ++i) {
        auto* button = new QPushButton(QString::number(i), client);
        button->setGeometry(10 + (i % 6) * 50, 54 + (i / 6) * 50, 40, 40);
    }
    auto* label = new QLabel(QStringLiteral("0"), client);
    label->setGeometry(8, 8, 358, 41);
    auto* text = new QPlainTextEdit(QStringLiteral("-FEUILLE DE CALCUL-"), client);
    text->setGeometry(375, 0, 290, 359);

    window.show();
    return QApplication::exec();
}
