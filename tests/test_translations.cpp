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
#include <QSpinBox>
#include <QStyleOptionGroupBox>
#include <QTranslator>
#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// The languages a user of the locale wants, best first: those LANGUAGE lists, if it is set.
QStringList wanted(const QString &locale, const QString &language) {
    // LANGUAGE, when set, is split at colons, so "pl:de" asks for Polish and then German;
    // otherwise the list comes from the locale's own uiLanguages.
    return language.isEmpty() ? QLocale(locale).uiLanguages() : language.split(u':');
}

// The locale under test as the program takes it at start; the test's own is C.
void speak(const QString &locale, const QString &language = {}) {
    // installTranslations installs the catalogues for those languages and returns a locale, which
    // becomes the default so that numbers and quotes follow it too.
    QLocale::setDefault(
        installTranslations(*QCoreApplication::instance(), wanted(locale, language)));
}

// Separators are skipped, so the list holds only the texts shown, in menu order.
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
// LC_ALL and LANGUAGE are removed first so that LANG decides. A given variable such as "LC_ALL=C"
// is split at its first '=' into name and value and inserted after that removal, so it can put one
// back and win over LANG.
Run runUnder(const QString &locale, const QStringList &arguments,
             const QStringList &variables = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"LC_ALL"_s);
    environment.remove(u"LANGUAGE"_s);
    environment.insert(u"LANG"_s, locale);
    for (const QString &variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    // DISPLAY is removed after the extra variables, so none of them can bring it back and the
    // child runs with no display.
    environment.remove(u"DISPLAY"_s);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM), arguments);
    // No timeout: a child that never exits holds the test rather than returning partial output.
    program.waitForFinished(-1);
    // Both streams are read only after the child has exited.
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

// Built once, on the first call. The compares are exact, so the title's two leading spaces and
// each window title's leading space are part of the expected text.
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

// One row's expected texts for a locale, with an optional LANGUAGE list.
struct Language {
    const char *locale; // as QLocale and LANG take it, without the encoding
    Speech speech;
    // An empty string leaves LANGUAGE unset for the row.
    const char *language = ""; // LANGUAGE, the user's list of languages, where one is set
};

// English where there is no translation: the plain locales, English itself, and a language the
// program and the toolkit have none for; then each language shipped.
QList<Language> languages() {
    // is_IS expects the design's English word for word, exactly as C and POSIX do.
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
           u"Wartezeit"_s},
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
          u"Schreibt Skripte für blinkende Namen in der Spielkonsole."_s,
          u"Ein Skript schreiben, ohne"_s}},
        {"fr_FR",
         {u"  Vexlume 2 Créateur de scripts de nom clignotant"_s,
          {u"Fichier"_s, u"Ouvrir"_s, u"Enregistrer sous"_s, u"Édition"_s, u"Tout sélectionner"_s,
           u"Effacer"_s, u"Effacer la sélection"_s, u"Créer le script"_s, u"Aide"_s, u"Aide"_s,
           u"À propos"_s},
          {u"Options de Vexlume Script Maker"_s, u"Tag du clan"_s, u"Nom"_s, u"Étapes"_s,
           u"Attente"_s},
          {u"Colorer les noms…"_s, u"Lire le script"_s},
          u"&Annuler"_s,
          u" Aide"_s,
          u" À propos"_s,
          u" Colorer les noms"_s,
          u" Lecture"_s,
          u"J’ai fait Vexlume 2 Flashing Name Maker non seulement pour moi, "_s,
          u"Texte de l’aide"_s,
          u"Créé par\u00a0: Vexlume Team"_s,
          u"Fermer"_s,
          u"Le script a des modifications qui n’ont pas été enregistrées.\n\nLes enregistrer "
          u"avant que la fenêtre ne se ferme\u202f?"_s,
          {u"Enregistrer"_s, u"Ne pas tenir compte"_s, u"Annuler"_s},
          u"Voir dans :"_s,
          u"Fichiers de type :"_s,
          u"Utilisation : vexlume-script-maker [options] [FILE...]"_s,
          u"Écrit des scripts de nom clignotant pour la console du jeu."_s,
          u"Écrire un script sans ouvrir"_s}},
        {"es_ES",
         {u"  Vexlume 2 Creador de scripts de nombre parpadeante"_s,
          {u"Archivo"_s, u"Abrir"_s, u"Guardar como"_s, u"Editar"_s, u"Seleccionar todo"_s,
           u"Borrar"_s, u"Borrar la selección"_s, u"Crear script"_s, u"Ayuda"_s, u"Ayuda"_s,
           u"Acerca de"_s},
          {u"Opciones de Vexlume Script Maker"_s, u"Tag del clan"_s, u"Nombre"_s, u"Pasos"_s,
           u"Espera"_s},
          {u"Colorear nombres…"_s, u"Reproducir script"_s},
          u"&Deshacer"_s,
          u" Ayuda"_s,
          u" Acerca de"_s,
          u" Colorear nombres"_s,
          u" Reproducir"_s,
          u"Hice Vexlume 2 Flashing Name Maker no solo para mí, "_s,
          u"Texto de la ayuda"_s,
          u"Creado por: Vexlume Team"_s,
          u"Cerrar"_s,
          u"El script tiene cambios que no se han guardado.\n\n¿Guardarlos antes de que se "
          u"cierre la ventana?"_s,
          {u"Guardar"_s, u"Descartar"_s, u"Cancelar"_s},
          u"Ver en:"_s,
          u"Ficheros de tipo:"_s,
          u"Uso: vexlume-script-maker [opciones] [FILE...]"_s,
          u"Escribe scripts de nombre parpadeante para la consola del juego."_s,
          u"Escribir un script sin abrir"_s}},
        {"pt_BR",
         {u"  Vexlume 2 Criador de scripts de nome piscante"_s,
          {u"Arquivo"_s, u"Abrir"_s, u"Salvar como"_s, u"Editar"_s, u"Selecionar tudo"_s,
           u"Limpar"_s, u"Limpar seleção"_s, u"Criar script"_s, u"Ajuda"_s, u"Ajuda"_s, u"Sobre"_s},
          {u"Opções do Vexlume Script Maker"_s, u"Tag do clã"_s, u"Nome"_s, u"Passos"_s,
           u"Espera"_s},
          {u"Colorir nomes…"_s, u"Reproduzir script"_s},
          u"&Desfazer"_s,
          u" Ajuda"_s,
          u" Sobre"_s,
          u" Colorir nomes"_s,
          u" Reprodução"_s,
          u"Eu fiz o Vexlume 2 Flashing Name Maker não só para mim, "_s,
          u"Texto da ajuda"_s,
          u"Criado por: Vexlume Team"_s,
          u"Fechar"_s,
          u"O script tem alterações que não foram salvas.\n\nSalvá-las antes de a janela "
          u"fechar?"_s,
          {u"Salvar"_s, u"Descartar"_s, u"Cancelar"_s},
          u"Procurar em:"_s,
          u"Arquivos do tipo:"_s,
          u"Uso: vexlume-script-maker [opções] [FILE...]"_s,
          u"Escreve scripts de nome piscante para o console do jogo."_s,
          u"Escrever um script sem abrir"_s}},
        {"pl_PL",
         {u"  Vexlume 2 Kreator skryptów migającego nicku"_s,
          {u"Plik"_s, u"Otwórz"_s, u"Zapisz jako"_s, u"Edycja"_s, u"Zaznacz wszystko"_s,
           u"Wyczyść"_s, u"Wyczyść zaznaczenie"_s, u"Utwórz skrypt"_s, u"Pomoc"_s, u"Pomoc"_s,
           u"O programie"_s},
          {u"Opcje Vexlume Script Maker"_s, u"Tag klanu"_s, u"Nick"_s, u"Kroki"_s, u"Odstęp"_s},
          {u"Koloruj nicki…"_s, u"Odtwórz skrypt"_s},
          u"&Cofnij"_s,
          u" Pomoc"_s,
          u" O programie"_s,
          u" Koloruj nicki"_s,
          u" Odtwarzanie"_s,
          u"Zrobiłem Vexlume 2 Flashing Name Maker nie tylko dla siebie, "_s,
          u"Tekst pomocy"_s,
          u"Autor: Vexlume Team"_s,
          u"Zamknij"_s,
          u"Skrypt ma zmiany, które nie zostały zapisane.\n\nZapisać je przed zamknięciem "
          u"okna?"_s,
          {u"Zachowaj"_s, u"Odrzuć"_s, u"Anuluj"_s},
          u"Szukaj w:"_s,
          u"Pliki rodzaju:"_s,
          u"Sposób użycia: vexlume-script-maker [opcje] [FILE...]"_s,
          u"Zapisuje skrypty migającego nicku dla konsoli gry."_s,
          u"Zapisz skrypt bez otwierania"_s}},
        {"ru_RU",
         {u"  Vexlume 2 Генератор скриптов мигающего имени"_s,
          {u"Файл"_s, u"Открыть"_s, u"Сохранить как"_s, u"Правка"_s, u"Выделить всё"_s,
           u"Очистить"_s, u"Удалить выделенное"_s, u"Создать скрипт"_s, u"Справка"_s, u"Справка"_s,
           u"О программе"_s},
          {u"Параметры Vexlume Script Maker"_s, u"Тег клана"_s, u"Имя"_s, u"Шаги"_s, u"Задержка"_s},
          {u"Раскрасить имена…"_s, u"Воспроизвести скрипт"_s},
          u"&Отменить"_s,
          u" Справка"_s,
          u" О программе"_s,
          u" Раскрасить имена"_s,
          u" Воспроизведение"_s,
          u"Я сделал Vexlume 2 Flashing Name Maker не только для себя, "_s,
          u"Текст справки"_s,
          u"Автор: Vexlume Team"_s,
          u"Закрыть"_s,
          u"В скрипте есть несохранённые изменения.\n\nСохранить их перед закрытием окна?"_s,
          {u"Сохранить"_s, u"Отклонить"_s, u"Отмена"_s},
          u"Перейти к:"_s,
          u"Типы файлов:"_s,
          u"Использование: vexlume-script-maker [параметры] [FILE...]"_s,
          u"Пишет скрипты мигающего имени для консоли игры."_s,
          u"Записать скрипт, не открывая"_s}},
    };
}

// Each language shipped once more, as a user may ask for it: another region of it, or first in a
// list whose next language has catalogues the first lacks (the editor's menu in German); and a
// language the toolkit speaks but the program does not, which is English throughout.
QList<Language> languageLists() {
    // These rows repeat locales of languages(); languageRows tells them apart by adding the
    // LANGUAGE list to their names.
    const QList<Language> shipped = languages();
    // Looks up a shipped locale's expected texts by its name and falls back to English; the Speech
    // is returned by value.
    const auto speechOf = [&](const char *locale) {
        for (const Language &language : shipped)
            if (qstrcmp(language.locale, locale) == 0)
                return language.speech;
        return english();
    };
    return shipped + QList<Language>{{"ja_JP", english()},
                                     {"de_DE", speechOf("pl_PL"), "pl:de"},
                                     {"pl_PL", speechOf("ru_RU"), "ru:de"},
                                     {"pt_PT", speechOf("pt_BR")},
                                     {"de_AT", speechOf("de_DE")},
                                     {"fr_CA", speechOf("fr_FR"), "fr_CA:de"}};
}

// Adds the three columns shared by every per-language slot. A row is named by its locale, plus ",
// LANGUAGE=" and the list when one is set, as in "de_DE, LANGUAGE=pl:de", so repeated locales get
// distinct names.
void languageRows() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<Speech>("speech");
    for (const Language &language : languageLists()) {
        const QString name = QString::fromLatin1(language.locale);
        const QString list = QString::fromLatin1(language.language);
        const QByteArray row = (list.isEmpty() ? name : name + u", LANGUAGE="_s + list).toLatin1();
        QTest::newRow(row.constData()) << name << list << language.speech;
    }
}

} // namespace

// Lets Speech travel through QTest's data columns.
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
    void helpOptionsOwnLinesSpeakTheLanguage_data();
    void helpOptionsOwnLinesSpeakTheLanguage();
    void plainLocalesKeepTheEnglish_data();
    void plainLocalesKeepTheEnglish();
    void eightBitLocalesGetPlainQuotes_data();
    void eightBitLocalesGetPlainQuotes();
    void versionIsInTheLanguage_data();
    void versionIsInTheLanguage();
    void messagesQuoteAsTheLanguageDoes_data();
    void messagesQuoteAsTheLanguageDoes();
    void playWindowWritesTheLanguagesNumbers_data();
    void playWindowWritesTheLanguagesNumbers();
    void countsTakeTheLanguagesForms_data();
    void countsTakeTheLanguagesForms();
    void createWritesTheSameBytesInEveryLanguage_data() { languageRows(); }
    void createWritesTheSameBytesInEveryLanguage();

private:
    // Holds the main window for one row; make builds it and cleanup destroys it.
    Form1Fixture window;
};

// Runs after every row, so the next row starts with no window, no installed translator and the C
// locale as default.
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
    QFETCH(QString, language);
    QFETCH(Speech, speech);
    // The translations are installed before the window is made, so it takes its texts in that
    // language as it is built.
    speak(locale, language);
    window.make();
    Form1 *form = window.form.get();
    QCOMPARE(form->windowTitle(), speech.title);
    QStringList shown;
    // Each menu-bar entry is followed by its own menu's items, flattened into one list to match
    // speech.menus; every entry is expected to carry a menu.
    for (QAction *menu : form->menuBar()->actions())
        shown << menu->text() << texts(menu->menu()->actions());
    QCOMPARE(shown, speech.menus);
    QStringList captions;
    // Frame1 comes first, then the inner frames in the order speech.frames lists them.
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
    // Frame1 is left out, so these names are compared with every caption but the first.
    QCOMPARE(names, speech.frames.mid(1));
    form->show();
    // The editor's context menu needs the window on screen before it can pop up.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    ScriptEditor *editor = window.editor();
    // A keyboard context-menu event at (20, 20) in the editor opens the menu with no mouse
    // involved.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(20, 20),
                            editor->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(editor, &event);
    QMenu *menu = nullptr;
    // The popup may not be active at once, so the check is retried until a QMenu is the active
    // popup.
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    const QStringList items = texts(menu->actions());
    // The menu is closed before the comparisons, so a failing row does not leave it open for the
    // next row.
    menu->close();
    QCOMPARE(items.first(), speech.undo);
    // The last two items are the program's own, after the editor's.
    QCOMPARE(items.mid(items.size() - 2), speech.contextEnd);
}

// Help's opening and About's credit, with their titles; the Colour names and Play windows'
// titles.
void TestTranslations::windowsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(Speech, speech);
    // The windows are built after speak, since they take their titles as they are built.
    speak(locale, language);
    const Form3 help;
    QCOMPARE(help.windowTitle(), speech.helpTitle);
    const QString text =
        QString::fromStdU16String(help.findChild<ScriptEditor *>(u"Text1"_s)->buffer().Text());
    QVERIFY2(text.startsWith(speech.helpOpening), qPrintable(text.left(80)));
    // The accessible name of the help text is checked as well as what it shows.
    QCOMPARE(help.findChild<ScriptEditor *>(u"Text1"_s)->accessibleName(), speech.helpTextName);
    const Form2 about;
    QCOMPARE(about.windowTitle(), speech.aboutTitle);
    QCOMPARE(about.findChild<QLabel *>(u"Label3"_s)->text(), speech.credit);
    // Temporaries are enough here, since each window is built only to read its title.
    QCOMPARE(ColourNamesDialog().windowTitle(), speech.colourNamesTitle);
    QCOMPARE(PlayWindow().windowTitle(), speech.playTitle);
}

// A message box of the program, its buttons the toolkit's; the toolkit's file dialog (its own,
// not the desktop's).
void TestTranslations::toolkitDialogsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(Speech, speech);
    speak(locale, language);
    QWidget parent;
    QString title, message;
    QStringList buttons;
    // The handler is given before askToSave opens the box. It records the title, the text and the
    // three button texts, then rejects the box so that the call returns.
    whenModal<QMessageBox>(&parent, [&](QMessageBox *box) {
        title = box->windowTitle();
        message = box->text();
        for (const auto button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            buttons << box->button(button)->text();
        box->reject();
    });
    // The title and text come from the program's messages; the button labels come from the
    // toolkit's catalogue.
    MessagePrompts(&parent).askToSave(messages::closeTitle(), messages::unsavedScript());
    QCOMPARE(title, speech.messageTitle);
    QCOMPARE(message, speech.message);
    QCOMPARE(buttons, speech.buttons);

    QString lookIn, fileType;
    // lookInLabel and fileTypeLabel are child names in the toolkit's own file dialog.
    whenModal<QFileDialog>(&parent, [&](QFileDialog *dialog) {
        lookIn = dialog->findChild<QLabel *>(u"lookInLabel"_s)->text();
        fileType = dialog->findChild<QLabel *>(u"fileTypeLabel"_s)->text();
        dialog->reject();
    });
    CommonDialog dialog(&parent);
    dialog.DialogTitle = messages::openTitle();
    // The handler rejects the dialog, so ShowOpen reports that no file was chosen.
    QVERIFY(!dialog.ShowOpen());
    QCOMPARE(lookIn, speech.lookIn);
    QCOMPARE(fileType, speech.fileType);
}

// --help as the program prints it under LANG alone, as a shell gives it: the toolkit's heading
// and the program's own description.
void TestTranslations::helpOptionSpeaksTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(Speech, speech);
    // A locale with a region gets ".UTF-8", so de_DE becomes de_DE.UTF-8, while C and POSIX are
    // passed as they are.
    const QString lang = locale.contains(u'_') ? locale + u".UTF-8"_s : locale;
    const QStringList variables =
        language.isEmpty() ? QStringList() : QStringList{u"LANGUAGE="_s + language};
    const QStringList lines =
        QString::fromUtf8(runUnder(lang, {u"--help"_s}, variables).output).split(u'\n');
    // More than four lines keeps the indexing below in range and rules out an empty or failed run.
    QVERIFY(lines.size() > 4);
    QCOMPARE(lines[0], speech.usage);
    QCOMPARE(lines[1], speech.description);
    // Only the start of --create's description is checked, on the lines that name the option; the
    // whole of --help is printed on failure.
    QVERIFY2(lines.filter(u"--create"_s).join(u'\n').contains(speech.createOption),
             qPrintable(lines.join(u'\n')));
}

// --help's lines for its own options, which the toolkit's catalogues lack in some languages.
void TestTranslations::helpOptionsOwnLinesSpeakTheLanguage_data() {
    // Here lang carries its encoding, as LANG would, and LANGUAGE is left unset.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("helpLine");
    QTest::newRow("C") << u"C.UTF-8"_s << u"Displays help on commandline options."_s;
    QTest::newRow("de") << u"de_DE.UTF-8"_s << u"Zeigt Hilfe zu den Kommandozeilenoptionen an."_s;
    QTest::newRow("fr") << u"fr_FR.UTF-8"_s << u"Affiche l’aide des options de la ligne de"_s;
    QTest::newRow("es") << u"es_ES.UTF-8"_s << u"Muestra la ayuda de las opciones de la"_s;
    QTest::newRow("pt_BR") << u"pt_BR.UTF-8"_s << u"Mostra a ajuda das opções da linha de"_s;
    QTest::newRow("pl") << u"pl_PL.UTF-8"_s << u"Wyświetla pomoc dotyczącą opcji wiersza"_s;
    QTest::newRow("ru") << u"ru_RU.UTF-8"_s << u"Выводит справку по параметрам командной"_s;
}

void TestTranslations::helpOptionsOwnLinesSpeakTheLanguage() {
    QFETCH(QString, lang);
    QFETCH(QString, helpLine);
    // Exactly one line may name -h, --help, and that line must hold the language's own text for
    // it.
    const QStringList lines = QString::fromUtf8(runUnder(lang, {u"--help"_s}).output)
                                  .split(u'\n')
                                  .filter(u"-h, --help"_s);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(helpLine), qPrintable(lines.first()));
}

// The C and POSIX locales are English whatever LANGUAGE lists, as for the system's other
// programs; another locale takes the languages LANGUAGE lists.
void TestTranslations::plainLocalesKeepTheEnglish_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("usage");
    const QString plain = english().usage;
    // Under C.UTF-8 LANGUAGE=de is ignored, and so is French under POSIX.
    QTest::newRow("C.UTF-8, LANGUAGE=de") << u"C.UTF-8"_s << QStringList{u"LANGUAGE=de"_s} << plain;
    QTest::newRow("POSIX, LANGUAGE=fr") << u"POSIX"_s << QStringList{u"LANGUAGE=fr"_s} << plain;
    // LC_ALL=C, and in the next row LC_MESSAGES=C.UTF-8, each keep the English over LANG's German.
    QTest::newRow("LC_ALL=C over German")
        << u"de_DE.UTF-8"_s << QStringList{u"LC_ALL=C"_s} << plain;
    QTest::newRow("LC_MESSAGES=C.UTF-8 over German")
        << u"de_DE.UTF-8"_s << QStringList{u"LC_MESSAGES=C.UTF-8"_s} << plain;
    // A real locale does follow LANGUAGE: en_US with LANGUAGE=de prints German.
    QTest::newRow("en_US, LANGUAGE=de") << u"en_US.UTF-8"_s << QStringList{u"LANGUAGE=de"_s}
                                        << u"Aufruf: vexlume-script-maker [Optionen] [FILE...]"_s;
}

void TestTranslations::plainLocalesKeepTheEnglish() {
    QFETCH(QString, lang);
    QFETCH(QStringList, variables);
    QFETCH(QString, usage);
    const QString output = QString::fromUtf8(runUnder(lang, {u"--help"_s}, variables).output);
    // Only the first line, the usage line, is compared.
    QCOMPARE(output.section(u'\n', 0, 0), usage);
}

// Quotes and no-break spaces an 8-bit encoding lacks print as plain ones, never as "?" or a
// control byte: German's low quotes in Latin-1, Russian's guillemets in KOI8-R; French keeps its
// guillemets and no-break space, which Latin-1 has.
void TestTranslations::eightBitLocalesGetPlainQuotes_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("shown");
    // German's low quotes around the menu names come out as plain double quotes in Latin-1.
    QTest::newRow("de, Latin-1") << u"de_DE.ISO-8859-1"_s << "ISO-8859-1"_ba
                                 << u"öffnen: was \"Skript erstellen\" und \"Speichern"_s;
    // Russian's guillemets come out as plain double quotes in KOI8-R.
    QTest::newRow("ru, KOI8-R") << u"ru_RU.KOI8-R"_s << "KOI8-R"_ba
                                << u"то, что \"Создать скрипт\" и \"Сохранить как\""_s;
    // French keeps the no-break space before the colon, which Latin-1 can write.
    QTest::newRow("fr, Latin-1") << u"fr_FR.ISO-8859-1"_s << "ISO-8859-1"_ba
                                 << u"sans ouvrir la fenêtre\u00a0: ce qu"_s;
}

void TestTranslations::eightBitLocalesGetPlainQuotes() {
    QFETCH(QString, lang);
    QFETCH(QByteArray, encoding);
    QFETCH(QString, shown);
    const QByteArray help = runUnder(lang, {u"--help"_s}).output;
    // English output is taken to mean that the 8-bit locale is not available on this system, so
    // the row is skipped rather than failed.
    if (help.startsWith("Usage"))
        QSKIP(qPrintable(u"the locale %1 is not generated here"_s.arg(lang)));
    // The raw bytes must hold no '?' and no 0x1a byte, marks an encoder may leave for a character
    // it cannot write.
    QVERIFY2(!help.contains('?') && !help.contains('\x1a'), help.constData());
    QStringDecoder decoder(encoding.constData());
    // The bytes are decoded with the row's own encoding, as a terminal in that locale would show
    // them.
    const QString text = decoder(help);
    // Both sides are simplified, so the line wrapping of --help does not matter.
    QVERIFY2(text.simplified().contains(shown.simplified()), qPrintable(text));
}

// The version as About shows it and as Help's last paragraph says it, in the language's words.
void TestTranslations::versionIsInTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("help");
    // Each row gives About's version label and a phrase from near the end of Help's text.
    QTest::newRow("C") << u"C"_s << u"Version 1.0"_s << u"This is Version 1.0, and"_s;
    QTest::newRow("de") << u"de_DE"_s << u"Version 1.0"_s << u"Dies ist Version 1.0, und"_s;
    QTest::newRow("fr") << u"fr_FR"_s << u"Version 1.0"_s << u"C’est la version 1.0, et"_s;
    QTest::newRow("es") << u"es_ES"_s << u"Versión 1.0"_s << u"Esta es la versión 1.0, y"_s;
    QTest::newRow("pt_BR") << u"pt_BR"_s << u"Versão 1.0"_s << u"Esta é a versão 1.0, e"_s;
    QTest::newRow("pl") << u"pl_PL"_s << u"Wersja 1.0"_s << u"To jest wersja 1.0, a"_s;
    QTest::newRow("ru") << u"ru_RU"_s << u"Версия 1.0"_s << u"Это версия 1.0, и"_s;
}

void TestTranslations::versionIsInTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, about);
    QFETCH(QString, help);
    // No LANGUAGE list here: the locale alone picks the language.
    speak(locale);
    QCOMPARE(Form2().findChild<QLabel *>(u"Label2"_s)->text(), about);
    const QString text =
        QString::fromStdU16String(Form3().findChild<ScriptEditor *>(u"Text1"_s)->buffer().Text());
    // The version is in Help's last paragraph, so the end of the text is printed on failure.
    QVERIFY2(text.contains(help), qPrintable(text.right(120)));
}

// A file that cannot be opened, as the message box shows it: its name within the language's own
// quotes, as the translator put them, and no other.
void TestTranslations::messagesQuoteAsTheLanguageDoes_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("quotedName");
    // The C row expects curly quotes too, not plain ones.
    QTest::newRow("C") << u"C"_s << u"“/tmp/a b.txt”"_s;
    QTest::newRow("de") << u"de_DE"_s << u"„/tmp/a b.txt“"_s;
    QTest::newRow("fr") << u"fr_FR"_s << u"«\u00a0/tmp/a b.txt\u00a0»"_s;
    QTest::newRow("es") << u"es_ES"_s << u"«/tmp/a b.txt»"_s;
    QTest::newRow("pt_BR") << u"pt_BR"_s << u"“/tmp/a b.txt”"_s;
    QTest::newRow("pl") << u"pl_PL"_s << u"„/tmp/a b.txt”"_s;
    QTest::newRow("ru") << u"ru_RU"_s << u"«/tmp/a b.txt»"_s;
}

void TestTranslations::messagesQuoteAsTheLanguageDoes() {
    QFETCH(QString, locale);
    QFETCH(QString, quotedName);
    speak(locale);
    QWidget parent;
    QString text;
    whenModal<QMessageBox>(&parent, [&](QMessageBox *box) {
        text = box->text();
        box->accept();
    });
    // openFailed gets the path and the reason; the handler accepts the box so that error returns.
    MessagePrompts(&parent).error(messages::openTitle(),
                                  messages::openFailed(u"/tmp/a b.txt", u"no such file"));
    QVERIFY2(text.contains(quotedName), qPrintable(text));
    // The five kinds of quotation mark together must appear exactly twice, so the name is quoted
    // once and nothing else in the text adds a quote.
    QCOMPARE(text.count(u'\u201c') + text.count(u'\u201d') + text.count(u'\u201e') +
                 text.count(u'\u00ab') + text.count(u'\u00bb'),
             2);
}

// What Play says of a script of one huge name, in its own labels: the groups and the decimal
// separator of the language.
void TestTranslations::playWindowWritesTheLanguagesNumbers_data() {
    // size is the name's length in characters, with the count shown; total is the line of names,
    // frames and time.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("total");
    QTest::newRow("C") << u"C"_s << u"1048578 characters (1048576 shown)"_s
                       << u"1 name, 1234567 frames: 342 min 56.12 s at 60 frames per second"_s;
    QTest::newRow("de")
        << u"de_DE"_s << u"1.048.578 Zeichen (1.048.576 angezeigt)"_s
        << u"1 Name, 1.234.567 Bilder: 342 min 56,12 s bei 60 Bildern pro Sekunde"_s;
    QTest::newRow("fr")
        << u"fr_FR"_s << u"1\u202f048\u202f578 caractères (1\u202f048\u202f576 affichés)"_s
        << u"1 nom, 1\u202f234\u202f567 images\u00a0: 342\u00a0min 56,12\u00a0s à 60 images par seconde"_s;
    QTest::newRow("es")
        << u"es_ES"_s << u"1.048.578 caracteres (1.048.576 visibles)"_s
        << u"1 nombre, 1.234.567 fotogramas: 342 min 56,12 s a 60 fotogramas por segundo"_s;
    QTest::newRow("pt_BR")
        << u"pt_BR"_s << u"1.048.578 caracteres (1.048.576 visíveis)"_s
        << u"1 nome, 1.234.567 quadros: 342 min 56,12 s a 60 quadros por segundo"_s;
    QTest::newRow("pl")
        << u"pl_PL"_s << u"1\u00a0048\u00a0578 znaków (widocznych: 1\u00a0048\u00a0576)"_s
        << u"1 nick, 1\u00a0234\u00a0567 klatek: 342 min 56,12 s przy 60 klatkach na sekundę"_s;
    QTest::newRow("ru")
        << u"ru_RU"_s << u"1\u00a0048\u00a0578 символов (видно 1\u00a0048\u00a0576)"_s
        << u"1 имя, 1\u00a0234\u00a0567 кадров: 342 мин 56,12 с при 60 кадрах в секунду"_s;
}

void TestTranslations::playWindowWritesTheLanguagesNumbers() {
    QFETCH(QString, locale);
    QFETCH(QString, size);
    QFETCH(QString, total);
    speak(locale);
    PlayWindow play;
    // The name is "^1" and 2^20 letters: 1048578 characters, of which 1048576 are shown. 1234567
    // frames at 60 per second is 20576.12 s, that is 342 min 56.12 s.
    play.play(u"set name ^1" + std::u16string(1 << 20, u'n') + u"\r\nwait 1234567\r\n");
    // The rate is set after play, and the total row expects 60 frames per second.
    play.findChild<QSpinBox *>(u"rate"_s)->setValue(60);
    QCOMPARE(play.findChild<QLabel *>(u"size"_s)->text(), size);
    QCOMPARE(play.findChild<QLabel *>(u"total"_s)->text(), total);
}

// Play's total: each count with the form its language gives that number, past what an int holds
// too.
void TestTranslations::countsTakeTheLanguagesForms_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qulonglong>("names");
    QTest::addColumn<qulonglong>("frames");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("total");
    QTest::newRow("C, one") << u"C"_s << 1ULL << 1ULL << 1
                            << u"1 name, 1 frame: 1.00 s at 1 frame per second"_s;
    // 3000000001 frames, more than an int holds, at 60 per second are 50000000.0167 s, that is
    // 833333 min 20.02 s.
    QTest::newRow("C, several") << u"C"_s << 2ULL << 3000000001ULL << 60
                                << u"2 names, 3000000001 frames: 833333 min 20.02 s at 60 frames "
                                   u"per second"_s;
    // Under a minute no minutes are written; at 3600 frames "1 min 0.00 s" appears.
    QTest::newRow("C, just under a minute")
        << u"C"_s << 1ULL << 3599ULL << 60
        << u"1 name, 3599 frames: 59.98 s at 60 frames per second"_s;
    QTest::newRow("C, a minute") << u"C"_s << 1ULL << 3600ULL << 60
                                 << u"1 name, 3600 frames: 1 min 0.00 s at 60 frames per second"_s;
    QTest::newRow("C, minutes") << u"C"_s << 32776ULL << 327760ULL << 60
                                << u"32776 names, 327760 frames: 91 min 2.67 s at 60 frames per "
                                   u"second"_s;
    // At 1 frame per second, 3000000001 frames are exactly 50000000 minutes and 1 s.
    QTest::newRow("de, one")
        << u"de_DE"_s << 1ULL << 3000000001ULL << 1
        << u"1 Name, 3.000.000.001 Bilder: 50.000.000 min 1,00 s bei 1 Bild pro "
           u"Sekunde"_s;
    QTest::newRow("de, minutes")
        << u"de_DE"_s << 32776ULL << 327760ULL << 60
        << u"32.776 Namen, 327.760 Bilder: 91 min 2,67 s bei 60 Bildern pro "
           u"Sekunde"_s;
    QTest::newRow("fr, minutes")
        << u"fr_FR"_s << 32776ULL << 327760ULL << 60
        << u"32\u202f776 noms, 327\u202f760 images\u00a0: 91\u00a0min 2,67\u00a0s à 60 images par "
           u"seconde"_s;
    QTest::newRow("es, minutes") << u"es_ES"_s << 32776ULL << 327760ULL << 60
                                 << u"32.776 nombres, 327.760 fotogramas: 91 min 2,67 s a 60 "
                                    u"fotogramas por segundo"_s;
    QTest::newRow("pt_BR, minutes") << u"pt_BR"_s << 32776ULL << 327760ULL << 60
                                    << u"32.776 nomes, 327.760 quadros: 91 min 2,67 s a 60 quadros "
                                       u"por segundo"_s;
    QTest::newRow("pl, minutes")
        << u"pl_PL"_s << 32776ULL << 327760ULL << 60
        << u"32\u00a0776 nicków, 327\u00a0760 klatek: 91 min 2,67 s przy 60 klatkach "
           u"na sekundę"_s;
    QTest::newRow("ru, minutes")
        << u"ru_RU"_s << 32776ULL << 327760ULL << 60
        << u"32\u00a0776 имён, 327\u00a0760 кадров: 91 мин 2,67 с при 60 кадрах в "
           u"секунду"_s;
    QTest::newRow("pl, one") << u"pl_PL"_s << 1ULL << 1ULL << 1
                             << u"1 nick, 1 klatka: 1,00 s przy 1 klatce na sekundę"_s;
    // Polish takes three forms, 1 klatka, 22 klatki and 12 klatek; the rate's phrase changes with
    // its number too.
    QTest::newRow("pl, few") << u"pl_PL"_s << 2ULL << 22ULL << 60
                             << u"2 nicki, 22 klatki: 0,37 s przy 60 klatkach na sekundę"_s;
    QTest::newRow("pl, many") << u"pl_PL"_s << 5ULL << 12ULL << 2
                              << u"5 nicków, 12 klatek: 6,00 s przy 2 klatkach na sekundę"_s;
    // In Russian, 21 takes the same form as 1 (имя), and 2 takes кадра.
    QTest::newRow("ru") << u"ru_RU"_s << 21ULL << 2ULL << 5
                        << u"21 имя, 2 кадра: 0,40 с при 5 кадрах в секунду"_s;
}

void TestTranslations::countsTakeTheLanguagesForms() {
    QFETCH(QString, locale);
    QFETCH(qulonglong, names);
    QFETCH(qulonglong, frames);
    QFETCH(int, rate);
    QFETCH(QString, total);
    speak(locale);
    // playedTotal formats under the locale speak set, and its UTF-16 result is compared whole.
    QCOMPARE(QString::fromStdU16String(messages::playedTotal(names, frames, rate)), total);
}

// What the game reads is no one's language: the commands, the defaults and the codes.
void TestTranslations::createWritesTheSameBytesInEveryLanguage() {
    QFETCH(QString, locale);
    // As for --help, a locale with a region gets ".UTF-8".
    const QString lang = locale.contains(u'_') ? locale + u".UTF-8"_s : locale;
    const Run run = runUnder(lang, {u"--create"_s, u"--steps"_s, u"2"_s, u"--pattern"_s, u"cycle"_s,
                                    u"--colours"_s, u"12"_s});
    // Nothing may be written to standard error, whatever the language.
    QCOMPARE(run.error, QByteArray());
    // With --colours 12 and the cycle pattern, the two steps carry ^1 and then ^2, each with wait
    // 10 and CR LF line ends, followed by a blank line; every row expects these same bytes.
    QCOMPARE(run.output, QByteArray("set name ^1-=ZOK=-Quillo-\r\nwait 10\r\n"
                                    "set name ^2-=ZOK=-Quillo-\r\nwait 10\r\n\r\n"));
}

// QTEST_MAIN makes a full application, which the widgets here need.
QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
