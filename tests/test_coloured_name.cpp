// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/coloured_name.h"

#include <QPainter>
#include <QtTest>

using namespace vexlume;

class TestColouredName : public QObject {
    Q_OBJECT

private slots:
    // A name in several colours takes the room of the same text in one: a piece ending in a
    // space leaves that space before the next.
    void piecesTakeTheRoomOfTheirText_data() {
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("letters") << QStringList{"ab", "cd"};
        QTest::newRow("a space at the end of a piece") << QStringList{"ab ", "cd"};
        QTest::newRow("spaces at both ends") << QStringList{" a  ", "  b "};
    }
    void piecesTakeTheRoomOfTheirText() {
        QFETCH(QStringList, pieces);
        std::vector<ColouredSpan> spans, whole{{pieces.join(QString()).toStdU16String(), 0xFF0000}};
        for (const QString &piece : pieces)
            spans.push_back({piece.toStdU16String(), 0x0000FF});
        QFont font;
        font.setPointSizeF(18);
        QVERIFY(qAbs(ColouredName(spans, font).size().width() -
                     ColouredName(whole, font).size().width()) < 1);
    }

    // The light ring stands around the letters wherever, and at whatever pixel ratio, a name is
    // drawn, though its shapes, ring and all, are kept from one drawing to the next.
    void ringStandsAroundTheLettersWhereverDrawn_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("where it was drawn") << QPointF(4, 4) << 1.0;
        QTest::newRow("a pixel and a half on") << QPointF(5.5, 5.5) << 1.0;
        QTest::newRow("twice the pixels") << QPointF(4, 4) << 2.0;
        QTest::newRow("one and a half times, in between") << QPointF(4.3, 4.6) << 1.5;
    }
    void ringStandsAroundTheLettersWhereverDrawn() {
        QFETCH(QPointF, at);
        QFETCH(qreal, ratio);
        QFont font;
        font.setPointSizeF(18);
        ColouredName::Shapes shapes;
        const std::vector<ColouredSpan> spans{{u"HH", 0x000000}};
        const auto drawn = [&](QPointF where, qreal pixelRatio) {
            const ColouredName name(spans, font, &shapes);
            QImage image((name.size() + QSizeF(12, 12)).toSize() * pixelRatio,
                         QImage::Format_RGB32);
            image.setDevicePixelRatio(pixelRatio);
            image.fill(QColor(kNameBackground));
            QPainter painter(&image);
            name.paint(painter, where);
            return image;
        };
        drawn(QPointF(4, 4), 1);
        const QImage image = drawn(at, ratio);
        QRect letters, ring;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel == Qt::black)
                    letters |= QRect(x, y, 1, 1);
                else if (pixel.lightness() > 0xA0)
                    ring |= QRect(x, y, 1, 1);
            }
        QVERIFY2(letters.width() > 4, "no letter drawn");
        const int width = int(ratio); // of the ring, in pixels of the image
        QVERIFY2(ring.adjusted(width, width, -width, -width).contains(letters),
                 "the ring does not stand around the letters");
        QVERIFY2(letters.adjusted(-2 * width, -2 * width, 2 * width, 2 * width).contains(ring),
                 "the ring stands off the letters");
    }
};

QTEST_MAIN(TestColouredName)
#include "test_coloured_name.moc"
