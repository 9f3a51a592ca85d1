// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the main window: a script with changes not saved is asked about first, and Play goes
// with the window while Help and About stay.
#include "tests/file_fixture.h"
#include "tests/form1_fixture.h"
#include "ui/form3.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

// Lets SaveChoice be a column of the data tables.
Q_DECLARE_METATYPE(vexlume::SaveChoice)

namespace {

// The exact question expected in prompts->askedToSave each time closing asks.
const QString kAsked =
    u"The script has changes that were not saved.\n\nSave them before the window closes?"_s;

// Window captions start with a space, so callers pass them as " Play", " Help" or " About".
QList<QWidget *> shownWindows(const QString &caption) {
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == caption)
            found << widget;
    return found;
}

} // namespace

class TestClosing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void asksOnlyWhenChangesAreNotSaved_data();
    void asksOnlyWhenChangesAreNotSaved();
    void saveThatFailsKeepsTheWindow();
    void playGoesWithTheWindowHelpStays();
    void programEndsThoughPlayWasOpen();

private:
    ScriptEditor *editor() const { return window.editor(); }
    // Does each of the user's steps, as words: "type", "create", "open", "save", "undo", "clear".
    void doSteps(const QString &steps);

    Form1Fixture window;
    Form1 *form = nullptr;
    QTemporaryDir folder;
};

// Focus goes to the editor so that the typed and Ctrl+Z steps reach it.
void TestClosing::init() {
    window.make();
    form = window.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    editor()->setFocus();
}

// Closes every window left open, Help and About above all, so none is still shown in the next
// test.
void TestClosing::cleanup() {
    window.destroy();
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
}

// An unknown word fails the test. "open" rewrites opened.cfg before each open, and "open" and
// "save" set the path the fixture's dialog answers with before the action runs.
void TestClosing::doSteps(const QString &steps) {
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"type") {
            QTest::keyClicks(editor(), u"set name ab"_s);
        } else if (step == u"create") {
            window.trigger("create");
        } else if (step == u"open") {
            writeBytes(folder.filePath("opened.cfg"), "set name a\r\nwait 10\r\n");
            window.dialog->choose(folder.filePath("opened.cfg"));
            window.trigger("Open");
        } else if (step == u"save") {
            window.dialog->choose(folder.filePath("saved.cfg"));
            window.trigger("save");
        } else if (step == u"undo") {
            QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
        } else if (step == u"clear") {
            window.trigger("clear");
        } else {
            QFAIL(qPrintable(step));
        }
    }
}

void TestClosing::asksOnlyWhenChangesAreNotSaved_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<SaveChoice>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    const auto row = [](const char *name, const QString &steps, SaveChoice answer, bool asked,
                        bool closes) { QTest::newRow(name) << steps << answer << asked << closes; };
    // Asked only when the text differs from the last state created empty, opened or saved: undoing
    // back to a saved state, or opening into an empty editor, asks nothing; creating counts as a
    // change.
    row("empty", u""_s, SaveChoice::Cancel, false, true);
    row("typed, then Cancel", u"type"_s, SaveChoice::Cancel, true, false);
    row("typed, then Discard", u"type"_s, SaveChoice::Discard, true, true);
    row("created, then Cancel", u"create"_s, SaveChoice::Cancel, true, false);
    row("created, then Save", u"create"_s, SaveChoice::Save, true, true);
    row("typed, then cleared", u"type clear"_s, SaveChoice::Cancel, false, true);
    row("opened into an empty editor", u"open"_s, SaveChoice::Cancel, false, true);
    row("opened after a typed line", u"type open"_s, SaveChoice::Cancel, true, false);
    row("opened twice", u"open open"_s, SaveChoice::Cancel, true, false);
    row("saved", u"create save"_s, SaveChoice::Cancel, false, true);
    row("saved, then edited", u"create save type"_s, SaveChoice::Cancel, true, false);
    row("saved, edited, undone", u"create save type undo"_s, SaveChoice::Cancel, false, true);
    row("saved, then opened onto", u"create save open"_s, SaveChoice::Cancel, true, false);
    row("saved, cleared, undone", u"create save clear undo"_s, SaveChoice::Cancel, false, true);
}

void TestClosing::asksOnlyWhenChangesAreNotSaved() {
    QFETCH(QString, steps);
    QFETCH(SaveChoice, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    doSteps(steps);
    const QString before = window.text();
    // Dialogs shown so far, so that Save at close is checked to show exactly one more.
    const qsizetype savesBefore = window.dialog->shown.size();
    window.prompts->saveChoice = answer;
    // The fixture's dialog answers the save with this path when the Save answer is taken.
    if (answer == SaveChoice::Save)
        window.dialog->choose(folder.filePath("at-close.cfg"));

    // Closing returns false and keeps the window whenever the answer was Cancel; in every row the
    // text is left as it was.
    QCOMPARE(form->close(), closes);
    QCOMPARE(window.prompts->askedToSave, asked ? QStringList{kAsked} : QStringList{});
    QCOMPARE(form->isVisible(), !closes);
    QCOMPARE(window.text(), before);
    if (answer == SaveChoice::Save) {
        QCOMPARE(window.dialog->shown.size(), savesBefore + 1);
        QVERIFY(window.dialog->shown.back().save);
        // The saved file holds the text as UTF-8 followed by CRLF.
        QCOMPARE(readBytes(folder.filePath("at-close.cfg")), before.toUtf8() + "\r\n");
    }
}

// Save run from the question keeps the window when the save does not happen: cancelled in the
// file dialog, or failed on the disk.
void TestClosing::saveThatFailsKeepsTheWindow() {
    // The window is rebuilt with output files that fail with a system error, so any save chosen at
    // close fails.
    window.destroy();
    window.make(std::make_unique<FailingOutputFiles>(
        FileError{FileError::Kind::System, u"Disk quota exceeded"_s.toStdU16String()}));
    form = window.form.get();
    form->show();
    editor()->buffer().SetText(u"set name ^1a\r\nwait 10\r\n");
    window.prompts->saveChoice = SaveChoice::Save;

    // First close: the file dialog is cancelled, so nothing is saved and the window stays.
    window.dialog->cancel();
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());

    // Second close: a path is given but the write fails; one error starting "Could not save" is
    // shown, the question was asked twice and the text is kept.
    window.dialog->choose(u"/somewhere/script.cfg"_s);
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(window.prompts->askedToSave, QStringList(2, kAsked));
    QCOMPARE(window.prompts->errors.size(), 1);
    QVERIFY(window.prompts->errors.first().startsWith(u"Could not save"_s));
    QCOMPARE(window.text(), u"set name ^1a\r\nwait 10\r\n"_s);
}

// Cancel keeps every window; Discard closes Play with the main window while Help and About stay
// shown.
void TestClosing::playGoesWithTheWindowHelpStays() {
    window.trigger("create");
    window.trigger("playScript");
    window.trigger("contents");
    window.trigger("about");
    QCOMPARE(shownWindows(u" Play"_s).size(), 1);

    window.prompts->saveChoice = SaveChoice::Cancel;
    QVERIFY(!form->close());
    QCOMPARE(shownWindows(u" Play"_s).size(), 1); // nothing closes while the script stays

    window.prompts->saveChoice = SaveChoice::Discard;
    QVERIFY(form->close());
    QVERIFY(shownWindows(u" Play"_s).isEmpty());
    QCOMPARE(shownWindows(u" Help"_s).size(), 1);
    QCOMPARE(shownWindows(u" About"_s).size(), 1);
}

// Runs the real event loop, which ends only when the program would: an open Play window no
// longer keeps it running once the main window has closed.
void TestClosing::programEndsThoughPlayWasOpen() {
    QTest::keyClicks(editor(), u"set name ab\r"_s);
    window.trigger("playScript");
    window.prompts->saveChoice = SaveChoice::Discard;
    // The close is queued so it runs inside exec below; the 10-second timer exits with 1, so a
    // loop that never ends fails instead of hanging.
    QTimer::singleShot(0, form, [this] { form->close(); });
    QTimer::singleShot(10'000, qApp, [] { QCoreApplication::exit(1); }); // in case it never ends
    // Exit code 0 only when the loop ended by itself after the main window closed.
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(window.prompts->askedToSave, QStringList{kAsked});
}

QTEST_MAIN(TestClosing)
#include "test_closing.moc"
