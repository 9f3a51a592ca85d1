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
#include <QStyleOptionGroupBox>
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

// What a language shows, as its translators wrote it (or the design, for English).
struct Speech {
    QString title;          // the main window's
    QStringList menus;      // each menu followed by its items
    QStringList frames;     // Frame1, then Frame3, Frame2, Frame4 and Frame5
    QStringList contextEnd; // the program's own items at the end of the editor's context menu
    QString undo;           // the editor's own first item, QScintilla's word
    QString helpTitle;      // Help's, About's, Colour names' and Play's titles
    QString aboutTitle;
    QString colourNamesTitle;
    QString playTitle;
    QString helpOpening;  // the first words of Help's text
    QString helpTextName; // the name a screen reader gives Help's text
    QString credit;       // About's Label3
    QString messageTitle; // the question asked on closing with changes not saved
    QString message;
    QStringList buttons; // its Save, Discard and Cancel
    QString lookIn;      // the file dialog's labels
    QString fileType;
    QString usage; // --help's first two lines, and the start of --create's text
    QString description;
    QString createOption;
};

const Speech &english() {
    static const Speech speech{
        u"  Vexlume 2 Flashing Name Script Maker"_s,
        {u"File"_s, u"Open"_s, u"Save As"_s, u"Edit"_s, u"Select all"_s, u"Clear"_s,
         u"Clear selected"_s, u"Create script"_s, u"Help"_s, u"Help"_s, u"About"_s},
        {u"Vexlume Script Maker Options"_s, u"Clan tag"_s, u"Name"_s, u"Steps"_s, u"Wait"_s},
        {u"Colour names\u2026"_s, u"Play script"_s},
        u"&Undo"_s,
        u" Help"_s,
        u" About"_s,
        u" Colour names"_s,
        u" Play"_s,
        u"I made Vexlume 2 Flashing Name Maker not only for myself, "_s,
        u"Help text"_s,
        u"Created By: Vexlume Team"_s,
        u"Close"_s,
        u"The script has changes that were not saved.\n\nSave them before the window closes?"_s,
        {u"Save"_s, u"Discard"_s, u"Cancel"_s},
        u"Look in:"_s,
        u"Files of type:"_s,
        u"Usage: vexlume-script-maker [options] [FILE...]"_s,
        u"Writes flashing-name scripts for the game's console."_s,
        u"Write a script without opening"_s};
    return speech;
}

struct Language {
    const char *locale; // as QLocale and LANG take it, without the encoding
    Speech speech;
};

// English where there is no translation: the plain locales, English itself, and a language the
// program and the toolkit have none for; then each language shipped.
QList<Language> languages() {
    return {
        {"C", english()},
        {"POSIX", english()},
        {"en_US", english()},
        {"is_IS", english()},
        {"de_DE",
         {u"  Vexlume 2 Skriptmacher für blinkende Namen"_s,
          {u"Datei"_s, u"Öffnen"_s, u"Speichern unter"_s, u"Bearbeiten"_s, u"Alles auswählen"_s,
           u"Leeren"_s, u"Auswahl löschen"_s, u"Skript erstellen"_s, u"Hilfe"_s, u"Hilfe"_s,
           u"Über"_s},
          {u"Optionen des Vexlume Skriptmachers"_s, u"Clan-Tag"_s, u"Name"_s, u"Schritte"_s,
           u"Warten"_s},
          {u"Namen färben…"_s, u"Skript abspielen"_s},
          u"&Rückgängig"_s,
          u" Hilfe"_s,
          u" Über"_s,
          u" Namen färben"_s,
          u" Abspielen"_s,
          u"Ich habe Vexlume 2 Flashing Name Maker nicht nur für mich gemacht, "_s,
          u"Hilfetext"_s,
          u"Erstellt von: Vexlume Team"_s,
          u"Schließen"_s,
          u"Das Skript hat Änderungen, die nicht gespeichert wurden.\n\nSollen sie gespeichert "
          u"werden, bevor das Fenster schließt?"_s,
          {u"Speichern"_s, u"Verwerfen"_s, u"Abbrechen"_s},
          u"Suchen in:"_s,
          u"Dateien des Typs:"_s,
          u"Aufruf: vexlume-script-maker [Optionen] [FILE...]"_s,
          u"Schreibt Skripte für blinkende Namen für die Konsole des Spiels."_s,
          u"Ein Skript schreiben, ohne"_s}},
    };
}

void languageRows() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Speech>("speech");
    for (const Language &language : languages())
        QTest::newRow(language.locale) << QString::fromLatin1(language.locale) << language.speech;
}

} // namespace

Q_DECLARE_METATYPE(Speech)

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void mainWindowSpeaksTheLanguage_data() { languageRows(); }
    void mainWindowSpeaksTheLanguage();
    void windowsSpeakTheLanguage_data() { languageRows(); }
    void windowsSpeakTheLanguage();
    void toolkitDialogsSpeakTheLanguage_data() { languageRows(); }
    void toolkitDialogsSpeakTheLanguage();
    void helpOptionSpeaksTheLanguage_data() { languageRows(); }
    void helpOptionSpeaksTheLanguage();
    void createWritesTheSameBytesInEveryLanguage_data() { languageRows(); }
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

// The window's title, its menus with their items in order, the option frames' captions and the
// editor's context menu.
void TestTranslations::mainWindowSpeaksTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(Speech, speech);
    speak(locale);
    window.make();
    Form1 *form = window.form.get();
    QCOMPARE(form->windowTitle(), speech.title);
    QStringList shown;
    for (QAction *menu : form->menuBar()->actions())
        shown << menu->text() << texts(menu->menu()->actions());
    QCOMPARE(shown, speech.menus);
    QStringList captions;
    for (const char *name : {"Frame1", "Frame3", "Frame2", "Frame4", "Frame5"})
        captions << form->findChild<QGroupBox *>(QString::fromLatin1(name))->title();
    // Each caption within its frame, whose size is the design's.
    for (const QGroupBox *frame : form->findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = frame->alignment();
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        QVERIFY2(frame->rect().contains(label),
                 qPrintable(u"%1 takes %2 pixels of %3"_s.arg(frame->title())
                                .arg(label.right() + 1)
                                .arg(frame->width())));
    }
    QCOMPARE(captions, speech.frames);
    // A screen reader names each inner frame by its own caption.
    QStringList names;
    for (const char *name : {"Frame3", "Frame2", "Frame4", "Frame5"})
        names << form->findChild<QGroupBox *>(QString::fromLatin1(name))->accessibleName();
    QCOMPARE(names, speech.frames.mid(1));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    ScriptEditor *editor = window.editor();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(20, 20),
                            editor->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(editor, &event);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    const QStringList items = texts(menu->actions());
    menu->close();
    QCOMPARE(items.first(), speech.undo);
    QCOMPARE(items.mid(items.size() - 2), speech.contextEnd);
}

// Help's opening and About's credit, with their titles; the Colour names and Play windows'
// titles.
void TestTranslations::windowsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(Speech, speech);
    speak(locale);
    const Form3 help;
    QCOMPARE(help.windowTitle(), speech.helpTitle);
    const QString text =
        QString::fromStdU16String(help.findChild<ScriptEditor *>(u"Text1"_s)->buffer().Text());
    QVERIFY2(text.startsWith(speech.helpOpening), qPrintable(text.left(80)));
    QCOMPARE(help.findChild<ScriptEditor *>(u"Text1"_s)->accessibleName(), speech.helpTextName);
    const Form2 about;
    QCOMPARE(about.windowTitle(), speech.aboutTitle);
    QCOMPARE(about.findChild<QLabel *>(u"Label3"_s)->text(), speech.credit);
    QCOMPARE(ColourNamesDialog().windowTitle(), speech.colourNamesTitle);
    QCOMPARE(PlayWindow().windowTitle(), speech.playTitle);
}

// A message box of the program, its buttons the toolkit's; the toolkit's file dialog (its own,
// not the desktop's).
void TestTranslations::toolkitDialogsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(Speech, speech);
    speak(locale);
    QWidget parent;
    QString title, message;
    QStringList buttons;
    whenModal<QMessageBox>(&parent, [&](QMessageBox *box) {
        title = box->windowTitle();
        message = box->text();
        for (const auto button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            buttons << box->button(button)->text();
        box->reject();
    });
    MessagePrompts(&parent).askToSave(messages::closeTitle(), messages::unsavedScript());
    QCOMPARE(title, speech.messageTitle);
    QCOMPARE(message, speech.message);
    QCOMPARE(buttons, speech.buttons);

    QString lookIn, fileType;
    whenModal<QFileDialog>(&parent, [&](QFileDialog *dialog) {
        lookIn = dialog->findChild<QLabel *>(u"lookInLabel"_s)->text();
        fileType = dialog->findChild<QLabel *>(u"fileTypeLabel"_s)->text();
        dialog->reject();
    });
    CommonDialog dialog(&parent);
    dialog.DialogTitle = messages::openTitle();
    QVERIFY(!dialog.ShowOpen());
    QCOMPARE(lookIn, speech.lookIn);
    QCOMPARE(fileType, speech.fileType);
}

// --help as the program prints it under LANG alone, as a shell gives it: the toolkit's heading
// and the program's own description.
void TestTranslations::helpOptionSpeaksTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(Speech, speech);
    const QString lang = locale.contains(u'_') ? locale + u".UTF-8"_s : locale;
    const QStringList lines = QString::fromUtf8(runUnder(lang, {u"--help"_s}).output).split(u'\n');
    QVERIFY(lines.size() > 4);
    QCOMPARE(lines[0], speech.usage);
    QCOMPARE(lines[1], speech.description);
    QVERIFY2(lines.filter(u"--create"_s).join(u'\n').contains(speech.createOption),
             qPrintable(lines.join(u'\n')));
}

// What the game reads is no one's language: the commands, the defaults and the codes.
void TestTranslations::createWritesTheSameBytesInEveryLanguage() {
    QFETCH(QString, locale);
    const QString lang = locale.contains(u'_') ? locale + u".UTF-8"_s : locale;
    const Run run = runUnder(lang, {u"--create"_s, u"--steps"_s, u"2"_s, u"--pattern"_s, u"cycle"_s,
                                    u"--colours"_s, u"12"_s});
    QCOMPARE(run.error, QByteArray());
    QCOMPARE(run.output, QByteArray("set name ^1-=ZOK=-Quillo-\r\nwait 10\r\n"
                                    "set name ^2-=ZOK=-Quillo-\r\nwait 10\r\n\r\n"));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
