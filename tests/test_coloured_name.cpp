// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/coloured_name.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace vexlume;

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

QFont nameFont() {
    QFont font;
    font.setPointSizeF(18);
    return font;
}

} // namespace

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
        const auto shown = [](QRect r) {
            return QStringLiteral("(%1, %2) to (%3, %4)")
                .arg(r.left())
                .arg(r.top())
                .arg(r.right())
                .arg(r.bottom());
        };
        // Smoothed, a ring of a pixel and a half shades parts of three.
        const int reach = 2 * int(std::ceil(ratio));
        QVERIFY2(letters.adjusted(-reach, -reach, reach, reach).contains(ring),
                 qPrintable(QStringLiteral("the ring, ") + shown(ring) +
                            QStringLiteral(", stands off the letters, ") + shown(letters)));
    }

    // However long a name, what is laid out of it is a few hundred characters at most, its
    // start, and ends in "…"; so is a name cut before it came, and one wider than the room.
    void aLongNameIsCutAndSaysSo_data() {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<bool>("cut");      // the spans are the start of a longer name
        QTest::addColumn<qreal>("width");   // the room, 0 for none
        QTest::addColumn<QString>("start"); // of what is drawn
        QTest::addColumn<bool>("ends");     // in "…"
        const QString megabyte(1 << 20, u'n');
        QTest::newRow("short") << QStringList{"ab", "cd"} << false << 0.0 << "abcd" << false;
        QTest::newRow("a megabyte") << QStringList{megabyte} << false << 0.0 << "nnnn" << true;
        QTest::newRow("a megabyte in two colours")
            << QStringList{"ab", megabyte} << false << 0.0 << "abnn" << true;
        QTest::newRow("the start of a longer name")
            << QStringList{"ab", "cd"} << true << 0.0 << "abcd" << true;
        QTest::newRow("wider than the room") << QStringList{QString(100, u'W'), QString(100, u'M')}
                                             << false << 300.0 << "WWWW" << true;
        QTest::newRow("its second colour past the room")
            << QStringList{"WW", QString(100, u'M')} << false << 300.0 << "WWMM" << true;
        QTest::newRow("fits the room")
            << QStringList{"ab", "cd"} << false << 300.0 << "abcd" << false;
        QTest::newRow("a megabyte, cut by the room")
            << QStringList{megabyte} << true << 300.0 << "nnnn" << true;
    }
    void aLongNameIsCutAndSaysSo() {
        QFETCH(QStringList, pieces);
        QFETCH(bool, cut);
        QFETCH(qreal, width);
        QFETCH(QString, start);
        QFETCH(bool, ends);
        std::vector<ColouredSpan> spans;
        std::uint32_t colour = 0xFF0000;
        for (const QString &piece : pieces)
            spans.push_back({piece.toStdU16String(), colour ^= 0xFFFF00});
        NameFit fit{std::numeric_limits<qreal>::infinity(), cut};
        if (width > 0)
            fit.width = width;
        const ColouredName name(spans, nameFont(), nullptr, fit);
        const QString drawn = name.plainText();
        QVERIFY2(drawn.startsWith(start), qPrintable(drawn.left(20)));
        QCOMPARE(drawn.endsWith(kEllipsis), ends);
        QVERIFY2(drawn.size() <= 400, qPrintable(QString::number(drawn.size())));
        if (width > 0)
            QVERIFY2(name.size().width() <= width,
                     qPrintable(QString::number(name.size().width())));
        if (!ends)
            QCOMPARE(drawn, pieces.join(QString()));
    }
};

QTEST_MAIN(TestColouredName)
#include "test_coloured_name.moc"
