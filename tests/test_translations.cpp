// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: its own texts, the toolkit's dialogs and the editor's menu,
// read from the real widgets; the English of the design, byte for byte, where there is no
// translation; and the script the same bytes in every language.
#include "files/messages.h"
#include "platform/common_dialog.h"
#include "platform/message_prompts.h"
#include "platform/translations.h"
#include "tests/form1_fixture.h"
#include "ui/colour_names_dialog.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/play_window.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// The locale under test as the program takes it at start; the test's own is C.
void speak(const QString &locale) {
    QLocale::setDefault(QLocale(locale));
    installTranslations(*QCoreApplication::instance(), QLocale());
}

QStringList texts(const QList<QAction *> &actions) {
    QStringList shown;
    for (const QAction *action : actions)
        if (!action->isSeparator())
            shown << action->text();
    return shown;
}

// What the program writes to standard output and error under a locale given as a user's shell
// gives it, through LANG alone.
struct Run {
    QByteArray output;
    QByteArray error;
};
Run runUnder(const QString &locale, const QStringList &arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"LC_ALL"_s);
    environment.remove(u"LANGUAGE"_s);
    environment.insert(u"LANG"_s, locale);
    environment.remove(u"DISPLAY"_s);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM), arguments);
    program.waitForFinished(-1);
    return {program.readAllStandardOutput(), program.readAllStandardError()};
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void mainWindowSpeaksTheLanguage_data();
    void mainWindowSpeaksTheLanguage();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void toolkitDialogsSpeakTheLanguage_data();
    void toolkitDialogsSpeakTheLanguage();
    void helpOptionSpeaksTheLanguage_data();
    void helpOptionSpeaksTheLanguage();
    void createWritesTheSameBytesInEveryLanguage_data();
    void createWritesTheSameBytesInEveryLanguage();

private:
    Form1Fixture window;
};

void TestTranslations::cleanup() {
    window.destroy();
    // A translator leaves the application as it goes.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    QLocale::setDefault(QLocale::c());
}

// The window's title, its menus with their items in order, and the option frames' captions
// (Frame1 around Frame3, Frame2, Frame4 and Frame5).
void TestTranslations::mainWindowSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QStringList>("contextEnd"); // the program's own at the context menu's end
    const QString title = u"  Vexlume 2 Flashing Name Script Maker"_s;
    const QStringList menus{u"File"_s,       u"Open"_s,  u"Save As"_s,        u"Edit"_s,
                            u"Select all"_s, u"Clear"_s, u"Clear selected"_s, u"Create script"_s,
                            u"Help"_s,       u"Help"_s,  u"About"_s};
    const QStringList frames{u"Vexlume Script Maker Options"_s, u"Clan tag"_s, u"Name"_s,
                             u"Steps"_s, u"Wait"_s};
    const QStringList contextEnd{u"Colour names\u2026"_s, u"Play script"_s};
    // English where there is no translation: the plain locales, English, and a language the
    // program has none for.
    for (const char *locale : {"C", "POSIX", "en_US", "is_IS"})
        QTest::newRow(locale) << QString::fromLatin1(locale) << title << menus << frames
                              << contextEnd;
}

void TestTranslations::mainWindowSpeaksTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, frames);
    QFETCH(QStringList, contextEnd);
    speak(locale);
    window.make();
    Form1 *form = window.form.get();
    QCOMPARE(form->windowTitle(), title);
    QStringList shown;
    for (QAction *menu : form->menuBar()->actions())
        shown << menu->text() << texts(menu->menu()->actions());
    QCOMPARE(shown, menus);
    QStringList captions;
    for (const char *name : {"Frame1", "Frame3", "Frame2", "Frame4", "Frame5"})
        captions << form->findChild<QGroupBox *>(QString::fromLatin1(name))->title();
    QCOMPARE(captions, frames);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    ScriptEditor *editor = window.editor();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(20, 20),
                            editor->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(editor, &event);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(texts(menu->actions()).mid(texts(menu->actions()).size() - 2), contextEnd);
    menu->close();
}

// Help's opening and About's credit, with their titles; the Colour names and Play windows'
// titles.
void TestTranslations::windowsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("helpTitle");
    QTest::addColumn<QString>("helpOpening");
    QTest::addColumn<QString>("aboutTitle");
    QTest::addColumn<QString>("credit");
    QTest::addColumn<QString>("colourNamesTitle");
    QTest::addColumn<QString>("playTitle");
    for (const char *locale : {"C", "POSIX", "en_US", "is_IS"})
        QTest::newRow(locale) << QString::fromLatin1(locale) << u" Help"_s
                              << u"I made Vexlume 2 Flashing Name Maker not only for myself, "_s
                              << u" About"_s << u"Created By: Vexlume Team"_s << u" Colour names"_s
                              << u" Play"_s;
}

void TestTranslations::windowsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, helpTitle);
    QFETCH(QString, helpOpening);
    QFETCH(QString, aboutTitle);
    QFETCH(QString, credit);
    QFETCH(QString, colourNamesTitle);
    QFETCH(QString, playTitle);
    speak(locale);
    const Form3 help;
    QCOMPARE(help.windowTitle(), helpTitle);
    const QString text =
        QString::fromStdU16String(help.findChild<ScriptEditor *>(u"Text1"_s)->buffer().Text());
    QVERIFY2(text.startsWith(helpOpening), qPrintable(text.left(80)));
    const Form2 about;
    QCOMPARE(about.windowTitle(), aboutTitle);
    QCOMPARE(about.findChild<QLabel *>(u"Label3"_s)->text(), credit);
    QCOMPARE(ColourNamesDialog().windowTitle(), colourNamesTitle);
    QCOMPARE(PlayWindow().windowTitle(), playTitle);
}

// A message box of the program, its buttons the toolkit's; the toolkit's file dialog (its own,
// not the desktop's).
void TestTranslations::toolkitDialogsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("messageTitle");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("fileType");
    for (const char *locale : {"C", "POSIX", "en_US", "is_IS"})
        QTest::newRow(locale) << QString::fromLatin1(locale) << u"Close"_s
                              << u"The script has changes that were not saved.\n\nSave them "
                                 u"before the window closes?"_s
                              << QStringList{u"Save"_s, u"Discard"_s, u"Cancel"_s} << u"Look in:"_s
                              << u"Files of type:"_s;
    QTest::newRow("de_DE") << u"de_DE"_s << u"Close"_s
                           << u"The script has changes that were not saved.\n\nSave them "
                              u"before the window closes?"_s
                           << QStringList{u"Speichern"_s, u"Verwerfen"_s, u"Abbrechen"_s}
                           << u"Suchen in:"_s << u"Dateien des Typs:"_s;
}

void TestTranslations::toolkitDialogsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, messageTitle);
    QFETCH(QString, message);
    QFETCH(QStringList, buttons);
    QFETCH(QString, lookIn);
    QFETCH(QString, fileType);
    speak(locale);
    QWidget parent;
    QString shownTitle, shownMessage;
    QStringList shownButtons;
    whenModal<QMessageBox>(&parent, [&](QMessageBox *box) {
        shownTitle = box->windowTitle();
        shownMessage = box->text();
        for (const auto button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            shownButtons << box->button(button)->text();
        box->reject();
    });
    MessagePrompts(&parent).askToSave(messages::closeTitle(), messages::unsavedScript());
    QCOMPARE(shownTitle, messageTitle);
    QCOMPARE(shownMessage, message);
    QCOMPARE(shownButtons, buttons);

    QString shownLookIn, shownFileType;
    whenModal<QFileDialog>(&parent, [&](QFileDialog *dialog) {
        shownLookIn = dialog->findChild<QLabel *>(u"lookInLabel"_s)->text();
        shownFileType = dialog->findChild<QLabel *>(u"fileTypeLabel"_s)->text();
        dialog->reject();
    });
    CommonDialog dialog(&parent);
    dialog.DialogTitle = messages::openTitle();
    QVERIFY(!dialog.ShowOpen());
    QCOMPARE(shownLookIn, lookIn);
    QCOMPARE(shownFileType, fileType);
}

// --help as the program prints it, the toolkit's heading and the program's own description.
void TestTranslations::helpOptionSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("createOption");
    for (const char *locale : {"C.UTF-8", "POSIX", "en_US.UTF-8", "is_IS.UTF-8"})
        QTest::newRow(locale) << QString::fromLatin1(locale)
                              << u"Usage: vexlume-script-maker [options] [FILE...]"_s
                              << u"Writes flashing-name scripts for the game's console."_s
                              << u"Write a script without opening"_s;
}

void TestTranslations::helpOptionSpeaksTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, usage);
    QFETCH(QString, description);
    QFETCH(QString, createOption);
    const QStringList lines =
        QString::fromUtf8(runUnder(locale, {u"--help"_s}).output).split(u'\n');
    QVERIFY(lines.size() > 4);
    QCOMPARE(lines[0], usage);
    QCOMPARE(lines[1], description);
    QVERIFY2(lines.filter(u"--create"_s).join(u'\n').contains(createOption),
             qPrintable(lines.join(u'\n')));
}

// What the game reads is no one's language: the commands, the defaults and the codes.
void TestTranslations::createWritesTheSameBytesInEveryLanguage_data() {
    QTest::addColumn<QString>("locale");
    for (const char *locale : {"C.UTF-8", "en_US.UTF-8", "is_IS.UTF-8"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void TestTranslations::createWritesTheSameBytesInEveryLanguage() {
    QFETCH(QString, locale);
    const Run run = runUnder(locale, {u"--create"_s, u"--steps"_s, u"2"_s, u"--pattern"_s,
                                      u"cycle"_s, u"--colours"_s, u"12"_s});
    QCOMPARE(run.error, QByteArray());
    QCOMPARE(run.output, QByteArray("set name ^1-=ZOK=-Quillo-\r\nwait 10\r\n"
                                    "set name ^2-=ZOK=-Quillo-\r\nwait 10\r\n\r\n"));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
