// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' ANSI code page, the encoding of the files there: a character it lacks is reported as
// lost, never written as a look-alike.
#include "platform/text_codec.h"

#include <QtTest>

#include <windows.h>

using namespace vexlume;
using namespace Qt::StringLiterals;

class TestTextCodec : public QObject {
    Q_OBJECT

private slots:
    void writesTheCodePageOrSaysWhatIsLost_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes"); // when nothing is lost
        QTest::addColumn<bool>("lost");
        QTest::newRow("plain") << u"set name a"_s << "set name a"_ba << false;
        QTest::newRow("u with diaeresis") << u"x\u00FC"_s << "x\xFC"_ba << false;
        QTest::newRow("euro sign") << u"\u20AC5"_s
                                   << "\x80"
                                      "5"_ba
                                   << false;
        QTest::newRow("omega, which looks like O") << u"\u03A9mega"_s << QByteArray() << true;
        QTest::newRow("a character beyond 16 bits") << u"a\U0001F600"_s << QByteArray() << true;
    }
    void writesTheCodePageOrSaysWhatIsLost() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lost);
        if (GetACP() != 1252)
            QSKIP("the rows are those of windows-1252");
        const TextCodec::Encoded encoded = TextCodec::forLocale().encode(text);
        QCOMPARE(encoded.lost, lost);
        if (!lost)
            QCOMPARE(encoded.bytes, bytes);
    }
};

QTEST_GUILESS_MAIN(TestTextCodec)
#include "test_text_codec.moc"
