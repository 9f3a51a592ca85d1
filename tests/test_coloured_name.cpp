// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/coloured_name.h"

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
};

QTEST_MAIN(TestColouredName)
#include "test_coloured_name.moc"
