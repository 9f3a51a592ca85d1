// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences that carry the system's own reason for a failure.
#include "files/messages.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

// Checks the sentences the messages functions build from a file error: each row gives a reason and
// the full sentence expected, so any change in wording or punctuation shows up here.
class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void endTheSystemsReasonWithOnePeriod_data();
    void endTheSystemsReasonWithOnePeriod();
    void sayNothingWasWrittenWhereNoFileWas_data();
    void sayNothingWasWrittenWhereNoFileWas();
    void keepWhatTheUserGaveAsItIs();
};

// Some systems end their reasons in a period (Windows: "Access is denied."), others do not
// ("Permission denied"); either ends the sentence with one period.
void TestMessages::endTheSystemsReasonWithOnePeriod_data() {
    // Each row holds one reason, then the sentence expected from each of the four builders for it.
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("saved");   // Save As, in the window
    QTest::addColumn<QString>("written"); // --output
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("output"); // standard output
    // The reason has no period, so the sentence gets one after it: "Permission denied" becomes
    // "Permission denied.".
    QTest::newRow("without a period")
        << u"Permission denied"_s
        << u"Could not save \u201ca.cfg\u201d: Permission denied.\n\nThe file on disk was not "
           u"changed; the script is still in the editor."_s
        << u"Could not save \u201ca.cfg\u201d: Permission denied. The file on disk was not "
           u"changed."_s
        << u"Could not open \u201ca.cfg\u201d: Permission denied.\n\nThe script was not changed."_s
        << u"Could not write the script to standard output: Permission denied."_s;
    // This reason brings its own period, and no second one is added: "Access is denied." stays as
    // it is.
    QTest::newRow("with a period")
        << u"Access is denied."_s
        << u"Could not save \u201ca.cfg\u201d: Access is denied.\n\nThe file on disk was not "
           u"changed; the script is still in the editor."_s
        << u"Could not save \u201ca.cfg\u201d: Access is denied. The file on disk was not "
           u"changed."_s
        << u"Could not open \u201ca.cfg\u201d: Access is denied.\n\nThe script was not changed."_s
        << u"Could not write the script to standard output: Access is denied."_s;
}

void TestMessages::endTheSystemsReasonWithOnePeriod() {
    QFETCH(QString, reason);
    QFETCH(QString, saved);
    QFETCH(QString, written);
    QFETCH(QString, opened);
    QFETCH(QString, output);
    // saveFailed and writeFailed take the whole error, while openFailed and standardOutputFailed
    // take only its reason.
    const FileError error{FileError::Kind::System, reason.toStdU16String()};
    // Turns the std::u16string each builder returns into a QString, so QCOMPARE can print both
    // sides when they differ.
    const auto shown = [](const std::u16string &text) { return QString::fromStdU16String(text); };
    QCOMPARE(shown(messages::saveFailed(u"a.cfg", error, 0)), saved);
    QCOMPARE(shown(messages::writeFailed(u"a.cfg", error, 0)), written);
    QCOMPARE(shown(messages::openFailed(u"a.cfg", error.reason)), opened);
    QCOMPARE(shown(messages::standardOutputFailed(error.reason)), output);
}

// No file was there before the save, so none was kept: nothing was written.
void TestMessages::sayNothingWasWrittenWhereNoFileWas_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("why"); // after "Could not save “a.cfg”: "
    // For a file that was never created, the sentence ends with "Nothing was written" in place of
    // saying the file on disk was not changed.
    QTest::newRow("a new file refused")
        << int(FileError::Kind::NotCreated) << u"Permission denied"_s << u"Permission denied"_s;
    // The expected part drops the reason's own period because the test adds the one that ends the
    // clause, so the sentence still has just one.
    QTest::newRow("a new file refused, the reason with its period")
        << int(FileError::Kind::NotCreated) << u"Access is denied."_s << u"Access is denied"_s;
    // For DescriptorNotGiven the reason carries the descriptor's number, here "3", and the
    // sentence puts it into a clause of its own.
    QTest::newRow("a descriptor not given")
        << int(FileError::Kind::DescriptorNotGiven) << u"3"_s
        << u"it names the descriptor 3, which the program was not started with"_s;
}

void TestMessages::sayNothingWasWrittenWhereNoFileWas() {
    QFETCH(int, kind);
    QFETCH(QString, reason);
    QFETCH(QString, why);
    const FileError error{FileError::Kind(kind), reason.toStdU16String()};
    // Both sentences share this start; the window's goes on after a blank line, the command line's
    // after a space.
    const QString start = u"Could not save \u201ca.cfg\u201d: "_s + why;
    QCOMPARE(QString::fromStdU16String(messages::saveFailed(u"a.cfg", error, 0)),
             start + u".\n\nNothing was written; the script is still in the editor."_s);
    QCOMPARE(QString::fromStdU16String(messages::writeFailed(u"a.cfg", error, 0)),
             start + u". Nothing was written."_s);
}

// A name or value that holds what looks like a placeholder goes into the sentence as it is.
void TestMessages::keepWhatTheUserGaveAsItIs() {
    // The reason holds "%1" and the file name "%2": the expected text keeps both as given, so a
    // builder that filled in placeholders in them would fail here.
    const FileError error{FileError::Kind::System, u"Permission %1 denied"};
    QCOMPARE(QString::fromStdU16String(messages::openFailed(u"a%2.cfg", error.reason)),
             u"Could not open \u201ca%2.cfg\u201d: Permission %1 denied.\n\nThe script was not "
             u"changed."_s);
    QCOMPARE(QString::fromStdU16String(messages::notText(u"tag", u"%1%3", u"UTF-8")),
             u"The --tag value \u201c%1%3\u201d is not text in the system's encoding (UTF-8): the "
             u"bytes shown as \u201c\uFFFD\u201d are not characters there."_s);
}

QTEST_APPLESS_MAIN(TestMessages)
#include "test_messages.moc"
