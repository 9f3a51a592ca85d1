// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the built program in a real window (under Xvfb), grabs the screen and checks what a
// person would see: the ten swatch colours in their places and the black editor below them.
// Usage: real_window_check PROGRAM [SCREENSHOT.png]

#include "twips.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

int fail(const char *message) {
    std::fprintf(stderr, "real window check: %s\n", message);
    return 1;
}

bool solid(const QImage &image, QRect area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

// The swatches as they must show, from the left: 375 twips square, 480 apart, from 720, 2520.
struct Swatch {
    const char *control;
    QRgb colour;
};
constexpr Swatch kSwatches[] = {{"Picture2", 0xFFFF0000},  {"Picture3", 0xFF00FF00},
                                {"Picture4", 0xFFFFFF00},  {"Picture5", 0xFF0000FF},
                                {"Picture6", 0xFF00FFFF},  {"Picture7", 0xFFC00000},
                                {"Picture8", 0xFFFFFFFF},  {"Picture9", 0xFF800080},
                                {"Picture10", 0xFF808080}, {"Picture11", 0xFF000000}};
constexpr int kSwatchSize = 375, kFirstLeft = 720, kTop = 2520, kStep = 480;

// The top-left corner of the first swatch: the only square of its size in pure red.
std::optional<QPoint> findFirstSwatch(const QImage &image) {
    const int size = TwipsToPixels(kSwatchSize);
    const QRgb red = kSwatches[0].colour;
    for (int y = 0; y + size <= image.height(); ++y)
        for (int x = 0; x + size <= image.width(); ++x)
            if (image.pixel(x, y) == red && solid(image, {x, y, size, size}, red))
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return fail("usage: real_window_check PROGRAM [SCREENSHOT.png]");

    QProcess program;
    program.start(QString::fromLocal8Bit(argv[1]), {});
    if (!program.waitForStarted())
        return fail("the program did not start");

    QImage screen;
    std::optional<QPoint> swatch;
    for (int attempt = 0; attempt < 100 && !swatch; ++attempt) {
        QThread::msleep(100);
        screen = app.primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        swatch = findFirstSwatch(screen);
    }
    program.kill();
    program.waitForFinished();
    if (!swatch)
        return fail("no red swatch found on the screen");

    // Everything else is placed relative to the first swatch, as laid out in twips.
    const QPoint origin = *swatch - TwipsRect(kFirstLeft, kTop, 0, 0).topLeft();
    const int size = TwipsToPixels(kSwatchSize);
    for (int i = 0; i < int(std::size(kSwatches)); ++i) {
        const QRect box = TwipsRect(kFirstLeft + kStep * i, kTop, kSwatchSize, kSwatchSize);
        if (!solid(screen, {origin + box.topLeft(), QSize(size, size)}, kSwatches[i].colour)) {
            std::fprintf(stderr, "real window check: swatch %s is not its colour\n",
                         kSwatches[i].control);
            return 1;
        }
    }
    // The editor's paper, inside its frame and left of its scroll bar.
    const QRect editor = TwipsRect(120, 4320, 5775, 4575).translated(origin);
    if (!solid(screen, editor.adjusted(4, 4, -40, -4), 0xFF000000))
        return fail("the editor is not black");

    if (argc > 2) {
        const QRect window = QRect(origin, QSize(TwipsToPixels(5985), TwipsToPixels(9045)));
        if (!screen.copy(window).save(QString::fromLocal8Bit(argv[2])))
            return fail("could not write the screenshot");
    }
    std::puts("real window check: swatches and editor as laid out");
    return 0;
}
