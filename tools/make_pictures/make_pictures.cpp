// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures:
//   zyg-make-pictures BACKGROUND.bmp ICON_FOLDER
// writes the background picture (375 x 359, a Windows bitmap) and the
// application icon as zyg-16.png and zyg-32.png (16 colours), zyg-48.png ...
// zyg-256.png.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

void drawSkyAndSun(QPainter& painter, const QRect& area) {
    // The gradient's end points are fixed at y 0 and 359, the background's height, so they do not
    // follow the height of area.
    QLinearGradient sky(0, 0, 0, 359);
    sky.setColorAt(0.0, QColor(18, 32, 86));
    sky.setColorAt(0.55, QColor(214, 104, 62));
    sky.setColorAt(1.0, QColor(250, 204, 120));
    painter.fillRect(area, sky);

    // The last stop has alpha 0, so the disc fades into the sky at radius 70 instead of showing a
    // hard rim.
    QRadialGradient sun(QPointF(250, 210), 70);
    sun.setColorAt(0.0, QColor(255, 246, 200));
    sun.setColorAt(0.6, QColor(255, 214, 120));
    sun.setColorAt(1.0, QColor(255, 214, 120, 0));
    // This NoPen stays set on the painter, and drawRidges sets only a brush, so the ridges are
    // also drawn without outlines; calling drawRidges first would change that.
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(250, 210), 70, 70);
}

// Three ridges, darker towards the front.
void drawRidges(QPainter& painter) {
    const QColor ridges[] = {QColor(120, 60, 70), QColor(80, 40, 60), QColor(40, 24, 44)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath ridge;
        // The bases are 240, 278 and 316, so each ridge sits lower than the one behind it.
        const double base = 240 + i * 38;
        ridge.moveTo(0, base);
        for (int x = 0; x <= 375; x += 25) {
            // Integer arithmetic runs before the subtraction, so wave is a multiple of 25 minus
            // 25; for i = 1, x = 25 gives 525 % 50 = 25 and wave 0, and x = 50 gives 1050 % 50 = 0
            // and wave -25.
            const double wave = (x * (i + 2) * 7 % 50) - 25;
            // The wave is scaled by 0.6, 0.45 and 0.3 for i = 0, 1 and 2; for i = 1 and x = 50 the
            // point is 278 - 30 - 11.25 = 236.75.
            ridge.lineTo(x, base - 30 + wave * (0.6 - i * 0.15));
        }
        // Closing the path along the bottom edge fills each ridge down to the image's last row, so
        // each later, darker ridge covers the lower part of the one before it.
        ridge.lineTo(375, 359);
        ridge.lineTo(0, 359);
        ridge.closeSubpath();
        painter.setBrush(ridges[i]);
        painter.drawPath(ridge);
    }
}

// A strip of paper tape with a few sums written on it.
void drawTape(QPainter& painter) {
    // save and restore keep the translation, rotation, pen and font from reaching drawTitle.
    painter.save();
    painter.translate(40, 70);
    // The rotation turns about the strip's top-left corner, because the translation comes first.
    painter.rotate(-8);
    painter.setBrush(QColor(250, 248, 236));
    painter.setPen(QPen(QColor(60, 40, 40), 1));
    painter.drawRect(0, 0, 92, 150);
    // Qt picks a substitute when this family is not installed, so line widths can differ from
    // machine to machine.
    QFont tape(QStringLiteral("Nimbus Mono PS"));
    tape.setPixelSize(12);
    tape.setBold(true);
    painter.setFont(tape);
    painter.setPen(QColor(40, 40, 60));
    // Seven baselines 18 pixels apart, from 20 to 128, all fall inside the 150-pixel-high strip.
    const char* lines[] = {"  12", "+  3", "----", "= 15", "*  2", "----", "= 30"};
    int y = 20;
    for (const char* line : lines) {
        painter.drawText(14, y, QString::fromLatin1(line));
        y += 18;
    }
    painter.restore();
}

// Both lines are centred in boxes spanning x 150 to 365, and the single pen colour set here serves
// both.
void drawTitle(QPainter& painter) {
    QFont title(QStringLiteral("C059"));
    title.setPixelSize(64);
    title.setItalic(true);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(255, 250, 235));
    // The title box runs from y 36 to 116 and the subtitle box from 106 to 140, so the two boxes
    // overlap by 10 pixels.
    painter.drawText(QRect(150, 36, 215, 80), Qt::AlignCenter, QStringLiteral("ZYG"));
    QFont subtitle(QStringLiteral("C059"));
    subtitle.setPixelSize(24);
    subtitle.setItalic(true);
    painter.setFont(subtitle);
    painter.drawText(QRect(150, 106, 215, 34), Qt::AlignCenter, QStringLiteral("calculette"));
}

// Calls run in painting order: each helper draws over what the helpers before it drew.
QImage drawBackground() {
    // RGB32 has no alpha, which suits BMP; the sky fill covers the whole rectangle, so no pixel is
    // left as it was allocated.
    QImage image(375, 359, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSkyAndSun(painter, image.rect());
    drawRidges(painter);
    drawTape(painter);
    drawTitle(painter);
    return image;
}

// A small calculator: dark body, green display, a 3 x 3 keypad and an orange
// "=" key, drawn on a 32-unit grid and scaled.
QImage drawIcon(int size) {
    // The transparent fill leaves the corners outside the rounded body see-through; in the
    // 16-colour versions they become palette entry 0.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Antialiasing is used only above 32 pixels, so the 16 and 32 versions keep hard edges that do
    // not blend into colours missing from the palette.
    painter.setRenderHint(QPainter::Antialiasing, size > 32);
    // One grid unit becomes half a pixel at size 16 and 8 pixels at size 256.
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(Qt::NoPen);

    // Every colour in this function is also one of the 16 palette entries, so the palette versions
    // keep the drawn colours.
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRoundedRect(QRectF(4, 1, 24, 30), 3, 3);
    painter.setBrush(QColor(0, 255, 0));
    painter.drawRect(QRectF(7, 4, 18, 6));
    painter.setBrush(QColor(0, 0, 0));
    painter.drawRect(QRectF(17, 6, 6, 2));

    painter.setBrush(QColor(255, 255, 255));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Keys sit at x 7, 12 and 17 and at y 13, 18 and 23, each 3 units wide with 2-unit
            // gaps; the last column ends at 20, which leaves room for the bar at 22.
            painter.drawRect(QRectF(7 + column * 5, 13 + row * 5, 3, 3));
        }
    }
    painter.setBrush(QColor(255, 255, 0));
    // The bar spans y 13 to 26, the same height as the three keypad rows.
    painter.drawRect(QRectF(22, 13, 3, 13));
    painter.setBrush(QColor(128, 0, 0));
    painter.drawRect(QRectF(7, 28 - 1, 13, 1));
    return image;
}

// The 16 colours of the classic display palette.
QImage toSixteenColours(const QImage& image) {
    // Entry 0 is the only transparent colour, and it takes the icon's see-through pixels; the
    // other 15 are opaque.
    const QList<QRgb> palette = {
        qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),
        qRgb(128, 128, 0),   qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128),
        qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),
        qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(255, 255, 255)};
    // With a palette given, every pixel takes one of these 16 entries, and the flags ask for
    // threshold rather than diffused dithering.
    return image.convertToFormat(QImage::Format_Indexed8, palette,
                                 Qt::ThresholdDither | Qt::AvoidDither);
}

// The error is printed and false is returned so that the caller can go on writing the remaining
// files.
bool save(const QImage& image, const QString& path, const char* format) {
    if (image.save(path, format)) {
        return true;
    }
    std::fprintf(stderr, "zyg-make-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // The offscreen platform lets the tool run without a display unless the caller chose a
    // platform; it must be set before the QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zyg-make-pictures BACKGROUND.bmp ICON_FOLDER\n");
        return 2;
    }
    const QString background = QString::fromLocal8Bit(argv[1]);
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    // mkpath also succeeds when the folder already exists; the folder that holds the background
    // file is created as well.
    if (!QDir().mkpath(icons.path()) || !QDir().mkpath(QFileInfo(background).absolutePath())) {
        std::fprintf(stderr, "zyg-make-pictures: cannot create %s\n", argv[2]);
        return 1;
    }
    // Each later save is written before && ok, so every file is still attempted after an earlier
    // failure; putting ok first would short-circuit the remaining saves.
    bool ok = save(drawBackground(), background, "BMP");
    ok =
        save(toSixteenColours(drawIcon(32)), icons.filePath(QStringLiteral("zyg-32.png")), "PNG") &&
        ok;
    // The smallest size of the icon theme, for menus and window lists.
    ok =
        save(toSixteenColours(drawIcon(16)), icons.filePath(QStringLiteral("zyg-16.png")), "PNG") &&
        ok;
    // The larger sizes keep full ARGB colour and are not reduced to the palette.
    for (int size : {48, 64, 128, 256}) {
        ok = save(drawIcon(size), icons.filePath(QStringLiteral("zyg-%1.png").arg(size)), "PNG") &&
             ok;
    }
    return ok ? 0 : 1;
}
