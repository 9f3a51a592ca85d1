// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/timeline.h"
#include "tests/design.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// A name of the timeline, written as the row reads: name, frames, length, length shown.
struct Entry {
    QString name;
    quint64 frames;
    // Length counts code points: "^1a^^2😀^x" is ten UTF-16 units but has length 9, since the emoji
    // counts once.
    int length;
    int shown;
    // Defaulted equality lets QCOMPARE match whole lists of entries.
    friend bool operator==(const Entry &, const Entry &) = default;
};

} // namespace

// Registers Entry so that QList<Entry> can be a data column.
Q_DECLARE_METATYPE(Entry)

namespace QTest {
// Lets QCOMPARE print an entry that differs; QTest frees the string it is given, hence the qstrdup
// copy.
template <> char *toString(const Entry &entry) {
    return qstrdup(qPrintable(u"{%1, %2, %3, %4}"_s.arg(entry.name)
                                  .arg(entry.frames)
                                  .arg(entry.length)
                                  .arg(entry.shown)));
}
} // namespace QTest

class TestTimeline : public QObject {
    Q_OBJECT

private slots:
    void timesEachName_data();
    void timesEachName();
    void playingTimeInMinutesAndSeconds_data();
    void playingTimeInMinutesAndSeconds();
};

void TestTimeline::timesEachName_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<Entry>>("names");
    QTest::addColumn<quint64>("frames");
    const QString step = QStringView(design::kDefaultStep).toString();
    QList<Entry> ten;
    for (int i = 0; i < 10; ++i)
        ten << Entry{u"-=ZOK=-Quillo-"_s, 10, 14, 14};
    // Ten default steps, each giving its name 10 frames, 100 in all.
    QTest::newRow("the default script") << step.repeated(10) << ten << quint64(100);
    QTest::newRow("wait 0") << u"set name a\nwait 0\nset name b\nwait 2"_s
                            << QList<Entry>{{u"a"_s, 0, 1, 1}, {u"b"_s, 2, 1, 1}} << quint64(2);
    // Each of the three waits without a usable number still counts one frame, so a gets 3.
    QTest::newRow("no number, a word, a minus") << u"set name a\r\nwait\r\nwait x\r\nwait -5\r\n"_s
                                                << QList<Entry>{{u"a"_s, 3, 1, 1}} << quint64(3);
    // The number is read up to the first non-digit, and leading spaces, tabs and zeros are passed
    // over: 10 plus 7 makes 17.
    QTest::newRow("junk after the number, leading zeros, spaces")
        << u"set name a\rwait 10x\r  \twait   007\r"_s << QList<Entry>{{u"a"_s, 17, 1, 1}}
        << quint64(17);
    // A number past 64 bits is held at the largest quint64, and the wait 5 after it adds nothing.
    QTest::newRow("a huge number is held at the most")
        << u"set name a\nwait 99999999999999999999999\nwait 5"_s
        << QList<Entry>{{u"a"_s, 18446744073709551615ull, 1, 1}}
        << quint64(18446744073709551615ull);
    // The 50 frames before any name belong to no name and are left out of the total too.
    QTest::newRow("waits before the first name hold nothing")
        << u"wait 50\r\nset name a\r\nwait 1\r\n"_s << QList<Entry>{{u"a"_s, 1, 1, 1}}
        << quint64(1);
    // A name followed straight by another name gets 0 frames.
    QTest::newRow("names with no wait between")
        << u"set name a\r\nset name b\r\nwait 4\r\n"_s
        << QList<Entry>{{u"a"_s, 0, 1, 1}, {u"b"_s, 4, 1, 1}} << quint64(4);
    // Here "waiting 9" and "wait\t9" add nothing, and "set names x" starts no name, so a keeps
    // just the 2.
    QTest::newRow("other lines take no time")
        << u"set name a\r\nsay hi\r\nwaiting 9\r\nwait\t9\r\nset names x\r\nwait 2\r\n"_s
        << QList<Entry>{{u"a"_s, 2, 1, 1}} << quint64(2);
    // CR LF, a lone CR, a lone LF and a blank line all end lines; the last name has no wait and
    // gets 0.
    QTest::newRow("every line end")
        << u"set name a\r\nwait 1\rset name b\nwait 2\r\n\nset name c"_s
        << QList<Entry>{{u"a"_s, 1, 1, 1}, {u"b"_s, 2, 1, 1}, {u"c"_s, 0, 1, 1}} << quint64(3);
    QTest::newRow("codes, carets and a surrogate pair in the lengths")
        << u"set name ^1a^^2\U0001F600^x\nwait 1"_s
        << QList<Entry>{{u"^1a^^2\U0001F600^x"_s, 1, 9, 5}} << quint64(1);
    // With no name line the list is empty, and even wait 10 leaves the total at 0.
    QTest::newRow("no name line") << u"wait 10\r\n"_s << QList<Entry>{} << quint64(0);
}

void TestTimeline::timesEachName() {
    QFETCH(QString, script);
    QFETCH(QList<Entry>, names);
    QFETCH(quint64, frames);
    const Timeline timeline = scriptTimeline(script.toStdU16String());
    QList<Entry> got;
    for (const TimedName &name : timeline.names)
        got << Entry{QString::fromStdU16String(name.name), name.frames, int(name.length),
                     int(name.shownLength)};
    QCOMPARE(got, names);
    QCOMPARE(quint64(timeline.frames), frames);
}

// Frames at a rate split into whole minutes and hundredths of a second, rounded half up: 100
// frames at 60 is 1.666 s, so 167; 1 frame at 8 is 12.5 hundredths, so 13.
void TestTimeline::playingTimeInMinutesAndSeconds_data() {
    QTest::addColumn<quint64>("frames");
    QTest::addColumn<unsigned>("rate");
    QTest::addColumn<quint64>("minutes");
    QTest::addColumn<unsigned>("hundredths");
    QTest::newRow("nothing") << quint64(0) << 60u << quint64(0) << 0u;
    QTest::newRow("the default script") << quint64(100) << 60u << quint64(0) << 167u;
    QTest::newRow("a half rounded up") << quint64(1) << 8u << quint64(0) << 13u;
    QTest::newRow("just under a minute") << quint64(3599) << 60u << quint64(0) << 5998u;
    // 59.999 s rounds to 6000 hundredths, which carries into a whole minute.
    QTest::newRow("rounded up to a minute") << quint64(59999) << 1000u << quint64(1) << 0u;
    QTest::newRow("a minute") << quint64(3600) << 60u << quint64(1) << 0u;
    QTest::newRow("32767 default steps") << quint64(327760) << 60u << quint64(91) << 267u;
    // The largest count at rate 1 is 307445734561825860 minutes and 15 s; at rate 1000 the
    // remainder is 51.615 s, rounded up to 5162.
    QTest::newRow("the most frames")
        << quint64(18446744073709551615ULL) << 1u << quint64(307445734561825860ULL) << 1500u;
    QTest::newRow("the most frames, fast")
        << quint64(18446744073709551615ULL) << 1000u << quint64(307445734561825ULL) << 5162u;
}

void TestTimeline::playingTimeInMinutesAndSeconds() {
    QFETCH(quint64, frames);
    QFETCH(unsigned, rate);
    QFETCH(quint64, minutes);
    QFETCH(unsigned, hundredths);
    const PlayingTime time = playingTime(frames, rate);
    QCOMPARE(quint64(time.minutes), minutes);
    QCOMPARE(time.hundredths, hundredths);
}

// Runs the slots with no application object.
QTEST_APPLESS_MAIN(TestTimeline)
#include "test_timeline.moc"
