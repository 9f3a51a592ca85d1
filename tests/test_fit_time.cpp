// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/fit_time.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

// Drives the fit-to-time code through data rows. The rows cover three tasks: reading a seconds
// text as a frame count, finding the per-wait value for an asked length, and rewriting the waits
// that count.
class TestFitTime : public QObject {
    Q_OBJECT

private slots:
    void framesOfATime_data();
    void framesOfATime();
    void waitAndStepsForATime_data();
    void waitAndStepsForATime();
    void changesEveryWaitThatCounts_data();
    void changesEveryWaitThatCounts();
};

// Accepted texts are plain digits, at most seven before an optional point, and a point needs one
// to three digits after it. Frames are seconds times rate, rounded half up: 0.1 at 125 is 12.5,
// which gives 13.
void TestFitTime::framesOfATime_data() {
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<unsigned>("rate");
    QTest::addColumn<qint64>("frames"); // -1: not a time
    QTest::newRow("whole seconds") << u"4"_s << 60u << qint64(240);
    QTest::newRow("a half at 30") << u"4.5"_s << 30u << qint64(135);
    QTest::newRow("125 frames per second") << u"0.25"_s << 125u << qint64(31); // 31.25
    QTest::newRow("a half frame rounds up") << u"0.1"_s << 125u << qint64(13); // 12.5
    QTest::newRow("thousandths") << u"1.001"_s << 1000u << qint64(1001);
    QTest::newRow("zero") << u"0"_s << 60u << qint64(0);
    // The largest accepted text at rate 1000 gives 9,999,999,999 frames, which does not fit in 32
    // bits.
    QTest::newRow("the longest") << u"9999999.999"_s << 1000u << qint64(9999999999);
    QTest::newRow("empty") << QString() << 60u << qint64(-1);
    QTest::newRow("a point alone") << u"4."_s << 60u << qint64(-1);
    QTest::newRow("no whole part") << u".5"_s << 60u << qint64(-1);
    QTest::newRow("four decimals") << u"1.0001"_s << 60u << qint64(-1);
    QTest::newRow("eight digits") << u"10000000"_s << 60u << qint64(-1);
    QTest::newRow("a sign") << u"-4"_s << 60u << qint64(-1);
    QTest::newRow("a comma") << u"4,5"_s << 60u << qint64(-1);
    QTest::newRow("a space") << u" 4"_s << 60u << qint64(-1);
    // A zero rate refuses even a well-formed time.
    QTest::newRow("no rate") << u"4"_s << 0u << qint64(-1);
}

void TestFitTime::framesOfATime() {
    QFETCH(QString, seconds);
    QFETCH(unsigned, rate);
    QFETCH(qint64, frames);
    const std::optional<std::uint64_t> read = framesOfSeconds(seconds.toStdU16String(), rate);
    // An empty optional is mapped to -1, so one column holds both outcomes.
    QCOMPARE(read ? qint64(*read) : -1, frames);
}

// In these rows, fits is true exactly when the frames as written, counting only the waits after a
// name, are at most asked.
void TestFitTime::waitAndStepsForATime_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<quint64>("asked");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("wait");  // -1: none
    QTest::addColumn<qint64>("steps"); // -1: none
    // Ten name-and-wait pairs of 10 frames each come to 100 frames as written.
    const QString ten = u"set name a\r\nwait 10\r\n"_s.repeated(10);
    QTest::newRow("exactly") << ten << quint64(100) << true << qint64(10) << qint64(10);
    QTest::newRow("under") << ten << quint64(240) << true << qint64(24) << qint64(24);
    // 99 over ten waits is 9.9, floored to 9, which gives 90 frames and never more than asked.
    QTest::newRow("over, never past the time")
        << ten << quint64(99) << false << qint64(9) << qint64(9);
    QTest::newRow("a frame each") << ten << quint64(10) << false << qint64(1) << qint64(1);
    // 9 over ten waits floors to 0, so no wait is offered at all.
    QTest::newRow("too short for a frame each")
        << ten << quint64(9) << false << qint64(-1) << qint64(-1);
    QTest::newRow("too short for a step")
        << u"set name a\nwait 10\n"_s << quint64(9) << false << qint64(9) << qint64(-1);
    // Two waits count, so 8 gives 4 each. Because the written waits differ, no steps value is
    // given.
    QTest::newRow("waits that differ: no steps") << u"set name a\nwait 1\nset name b\nwait 3\n"_s
                                                 << quint64(8) << true << qint64(4) << qint64(-1);
    // The wait 5 comes before any name and is not counted. That leaves two waits, and 7 over two
    // floors to 3.
    QTest::newRow("two waits for a name") << u"wait 5\nset name a\nwait 1\nwait 1\n"_s << quint64(7)
                                          << true << qint64(3) << qint64(3);
    QTest::newRow("no wait line") << u"set name a\n"_s << quint64(7) << true << qint64(-1)
                                  << qint64(-1);
}

void TestFitTime::waitAndStepsForATime() {
    QFETCH(QString, script);
    QFETCH(quint64, asked);
    QFETCH(bool, fits);
    QFETCH(qint64, wait);
    QFETCH(qint64, steps);
    const TimeFit fit = fitToTime(scriptTimeline(script.toStdU16String()), asked);
    QCOMPARE(fit.asked, asked);
    QCOMPARE(fit.fits(), fits);
    QCOMPARE(fit.wait ? qint64(*fit.wait) : -1, wait);
    QCOMPARE(fit.steps ? qint64(*fit.steps) : -1, steps);
}

void TestFitTime::changesEveryWaitThatCounts_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<quint64>("wait");
    QTest::addColumn<QString>("changed"); // the whole script after the change; empty: none
    QTest::newRow("each step") << u"set name a\r\nwait 10\r\nset name b\r\nwait 10\r\n"_s
                               << quint64(24)
                               << u"set name a\r\nwait 24\r\nset name b\r\nwait 24\r\n"_s;
    // Only a line whose first word is wait gets its number replaced, or filled in when it is
    // missing. Leading spaces and any trailing text stay. A waiting line and a wait before the
    // first name are left as they are.
    QTest::newRow("before the first name, and other lines, stay")
        << u"wait 5\nsay hi\nset name a\nwait\nwaiting 3\n  wait   07x\n"_s << quint64(123)
        << u"wait 5\nsay hi\nset name a\nwait 123\nwaiting 3\n  wait   123x\n"_s;
    // CR, LF and CRLF line ends all split lines, and a final wait with no number and no line end
    // is still filled in.
    QTest::newRow("a line end of each kind, the last line without one")
        << u"set name a\rwait 1\nset name b\r\nwait "_s << quint64(2)
        << u"set name a\rwait 2\nset name b\r\nwait 2"_s;
    // With no wait after any name, nothing changes and the result is empty.
    QTest::newRow("no wait after a name") << u"wait 1\nset name a\n"_s << quint64(2) << QString();
}

void TestFitTime::changesEveryWaitThatCounts() {
    QFETCH(QString, script);
    QFETCH(quint64, wait);
    QFETCH(QString, changed);
    const std::u16string text = script.toStdU16String();
    const std::optional<WaitsChange> change = waitsChange(text, wait);
    QCOMPARE(change.has_value(), !changed.isEmpty());
    if (!change)
        return;
    std::u16string result = text;
    // The change is one span from `from` to `to` that covers every rewritten wait, so a single
    // replace yields the whole new script.
    result.replace(change->from, change->to - change->from, change->text);
    QCOMPARE(QString::fromStdU16String(result), changed);
}

// The appless main creates no application object, because these functions need none.
QTEST_APPLESS_MAIN(TestFitTime)
#include "test_fit_time.moc"
