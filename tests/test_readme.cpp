// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/design.h"

#include <QFile>
#include <QImage>
#include <QtTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kSource = QStringLiteral(SOURCE_DIR);

// The main window is 399 × 622 pixels: the client area of 399 × 603 under a menu bar of 19.
constexpr int kWindowWidth = 399, kWindowHeight = 622, kClientHeight = 603;
constexpr int kMenuBarHeight = kWindowHeight - kClientHeight;

// The top-left corner of the client area, found by the first swatch: the only square of its size
// in pure red.
std::optional<QPoint> clientOrigin(const QImage &image) {
    const design::Swatch &red = design::kSwatches[0];
    const int size = design::pixels(design::kSwatchSizeTwips);
    const auto solidRed = [&](int left, int top) {
        for (int y = top; y < top + size; ++y)
            for (int x = left; x < left + size; ++x)
                if (image.pixel(x, y) != (0xFF000000u | red.rgb))
                    return false;
        return true;
    };
    for (int y = 0; y + size <= image.height(); ++y)
        for (int x = 0; x + size <= image.width(); ++x)
            if (solidRed(x, y))
                return QPoint(x, y) - QPoint(design::pixels(red.leftTwips),
                                             design::pixels(design::kSwatchTopTwips));
    return std::nullopt;
}

} // namespace

// What the README shows and says of the program is what a person gets.
class TestReadme : public QObject {
    Q_OBJECT

private slots:
    void picturesShowTheWholeWindow_data();
    void picturesShowTheWholeWindow();
    void saysWhereTheBuiltProgramIs();
};

// The pictures of the main window show all of it as it stands on the screen: the whole client
// area, and the menu bar above it with its captions, dark on light (and a title bar, when a
// window manager drew one).
void TestReadme::picturesShowTheWholeWindow_data() {
    QTest::addColumn<QString>("picture");
    QTest::newRow("screenshot") << u"docs/screenshot.png"_s;
    QTest::newRow("preview") << u"docs/preview.png"_s;
    QTest::newRow("copy script") << u"docs/copy-script.png"_s;
}

void TestReadme::picturesShowTheWholeWindow() {
    QFETCH(QString, picture);
    const QImage image = QImage(kSource + u'/' + picture).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!image.isNull(), qPrintable(picture));
    QVERIFY2(image.width() >= kWindowWidth && image.height() >= kWindowHeight,
             qPrintable(u"%1 × %2"_s.arg(image.width()).arg(image.height())));
    const std::optional<QPoint> origin = clientOrigin(image);
    QVERIFY2(origin, "no red swatch");
    QVERIFY2(origin->y() >= kMenuBarHeight, qPrintable(QString::number(origin->y())));
    QVERIFY(image.height() - origin->y() >= kClientHeight);
    int light = 0, dark = 0;
    for (int y = origin->y() - kMenuBarHeight; y < origin->y(); ++y)
        for (int x = origin->x(); x < origin->x() + kWindowWidth / 3; ++x) {
            const int grey = qGray(image.pixel(x, y));
            light += grey > 200;
            dark += grey < 80;
        }
    QVERIFY2(light > dark && dark > 20, qPrintable(u"%1 light, %2 dark"_s.arg(light).arg(dark)));
}

// Before it tells how to install the program, and before its first command of the program, the
// README says where ./run.sh builds it.
void TestReadme::saysWhereTheBuiltProgramIs() {
    QFile file(kSource + u"/README.md"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll());
    const qsizetype built = readme.indexOf(u"build/app/vexlume-script-maker"_s);
    QVERIFY(built >= 0);
    QVERIFY(built < readme.indexOf(u"## Install"_s));
    QVERIFY(built < readme.indexOf(u"vexlume-script-maker --create"_s));
    QVERIFY(built < readme.indexOf(u"vexlume-script-maker one.cfg"_s));
}

QTEST_GUILESS_MAIN(TestReadme)
#include "test_readme.moc"
