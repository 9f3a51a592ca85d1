// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders one SVG of the artwork under ui/assets into a PNG of the given size, so that start-up
// needs no SVG renderer. tools/render-artwork.sh runs it for every picture.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 5)
        return 2;
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setScaledSize({QString::fromLocal8Bit(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]).toInt()});
    const QImage image = reader.read();
    return !image.isNull() && image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
