// SPDX-License-Identifier: GPL-3.0-or-later
// zyg-grab-window WINDOW-ID OUT.png: saves what an X window shows, as the
// screen has it, for the screenshots of the real-window tests.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zyg-grab-window WINDOW-ID OUT.png\n");
        return 2;
    }
    bool ok = false;
    const WId window = QString::fromLatin1(argv[1]).toULongLong(&ok, 0);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!ok || screen == nullptr) {
        std::fprintf(stderr, "zyg-grab-window: no window %s\n", argv[1]);
        return 2;
    }
    const QPixmap shot = screen->grabWindow(window);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "zyg-grab-window: cannot save %s\n", argv[2]);
        return 1;
    }
    return 0;
}
