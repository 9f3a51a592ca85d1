// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a widget shows, read from its pixels: the colours a rule fixes are checked on screen, not
// in the properties the code set.
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QWidget>

#include <cmath>
#include <functional>

inline QImage shot(QWidget *widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor pixel(const QImage &image, int x, int y) {
    return image.pixelColor(x, y);
}

// Rows of the image, from the top, that hold at least one pixel for which `ink` holds.
inline QList<int> inkedRows(const QImage &image, const std::function<bool(QColor)> &ink) {
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image.pixelColor(x, y))) {
                rows << y;
                break;
            }
    return rows;
}

// Runs of consecutive inked rows: one a line of text.
inline int textLines(const QList<int> &rows) {
    int lines = 0;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i] != rows[i - 1] + 1)
            ++lines;
    return lines;
}

// Text drawn in `colour` on black blends into shades of it: no part of the colour that it lacks.
inline std::function<bool(QColor)> shadeOf(const QColor &colour) {
    return [colour](QColor c) {
        return c != Qt::black && (colour.red() || !c.red()) && (colour.green() || !c.green()) &&
               (colour.blue() || !c.blue());
    };
}

// How far apart two colours stand for the eye, as the Web Content Accessibility Guidelines
// measure it: 1 for the same colour, 21 for black on white; marks that must be seen need 3.
inline double contrast(const QColor &first, const QColor &second) {
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double a = luminance(first) + 0.05, b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

// Counts the paints of the widgets it watches.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
