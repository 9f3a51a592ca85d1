// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

namespace vexlume {

// A picture built into the program. They are kept as plain pixels (PPM) rather than PNG, as
// decoding the banner's PNG was 8 % of the main window's start-up (bench/README.md). Qt reads the
// header only; the pixels of an uncompressed picture are used where they lie, after it. The format
// is named, not guessed: guessing would ask every image plugin in turn to look at the file.
inline QPixmap builtInPicture(const QString &path) {
    QImageReader reader(path, "ppm");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    const QResource resource(path);
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 3;
    // Three bytes a pixel after a header of a few: anything else (compressed, 16-bit, text) is
    // read by Qt.
    const qsizetype header = resource.size() - bytes;
    if (!size.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        header <= 0 || header > 32)
        return QPixmap::fromImage(reader.read());
    return QPixmap::fromImage(QImage(resource.data() + header, size.width(), size.height(),
                                     size.width() * 3, QImage::Format_RGB888));
}

// The star-in-a-ring icon every window of the program carries, built into the program. The
// installed theme holds the same picture for launchers and menus, which find it by the desktop
// entry; looking it up here would cost start-up a search of the theme's folders for nothing.
inline QIcon appIcon() {
    QIcon icon(builtInPicture(QStringLiteral(":/assets/icon.ppm")));
    QPixmap dense = builtInPicture(QStringLiteral(":/assets/icon@2x.ppm"));
    dense.setDevicePixelRatio(2);
    icon.addPixmap(dense);
    return icon;
}

} // namespace vexlume
