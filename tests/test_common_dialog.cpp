// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common_dialog.h"
#include "platform/file_names.h"
#include "platform/text_codec.h"
#include "tests/modal_dialog.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

class TestCommonDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // First: any dialog leaves its folder as where the next one starts.
    void opensTheFirstTimeInTheDocuments();
    void translatesFilters_data();
    void translatesFilters();
    void showsTheSettingsAndTellsACancel();
    void startsInTheDocumentsInPlaceOfItsOwnFolder_data();
    void startsInTheDocumentsInPlaceOfItsOwnFolder();
    void returnsTheFullPathChosen();
    void bringsNamesOverThroughTheirBytes_data();
    void bringsNamesOverThroughTheirBytes();
};

// As on a first start: no folder a dialog went to before (Qt keeps it in its settings).
void TestCommonDialog::initTestCase() {
    QSettings(QSettings::UserScope, u"QtProject"_s).remove(u"FileDialog/lastVisited"_s);
}

void TestCommonDialog::translatesFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("pairs") << u".txt|*.txt|.cfg|*.cfg"_s
                           << QStringList{".txt (*.txt)", ".cfg (*.cfg)"};
    QTest::newRow("no bar") << u"*.cfg"_s << QStringList{"*.cfg (*.cfg)"};
    QTest::newRow("empty") << u""_s << QStringList{};
}

void TestCommonDialog::translatesFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(nameFilters(filter), expected);
}

void TestCommonDialog::showsTheSettingsAndTellsACancel() {
    QTemporaryDir folder;
    const QString proposed = folder.filePath("proposed.cfg");
    CommonDialog CD1(nullptr);
    CD1.DialogTitle = u"Save";
    CD1.Filter = u"*.cfg";
    CD1.FileName = proposed.toStdU16String();

    QString title;
    QStringList filters, selected;
    whenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        selected = dialog->selectedFiles();
        dialog->reject();
    });
    QVERIFY(!CD1.ShowSave());
    QCOMPARE(title, "Save");
    QCOMPARE(filters, QStringList{"*.cfg (*.cfg)"});
    QCOMPARE(selected, QStringList{proposed});
    QCOMPARE(QString::fromStdU16String(CD1.FileName), proposed);
    QVERIFY(!QFile::exists(proposed));
}

void TestCommonDialog::returnsTheFullPathChosen() {
    QTemporaryDir folder;
    QFile existing(folder.filePath("script.txt"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    CommonDialog CD1(nullptr);
    CD1.DialogTitle = u"Open File";
    CD1.Filter = u".txt|*.txt|.cfg|*.cfg";
    whenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        dialog->setDirectory(folder.path());
        dialog->selectFile("script.txt");
        static_cast<QDialog *>(dialog)->accept(); // as the Open button does
    });
    QVERIFY(CD1.ShowOpen());
    QCOMPARE(QString::fromStdU16String(CD1.FileName), existing.fileName());
}

// Started from a shortcut, the program works in its own folder, which a user may not write.
void TestCommonDialog::startsInTheDocumentsInPlaceOfItsOwnFolder_data() {
    QTest::addColumn<bool>("itsOwnFolder");
    QTest::newRow("its own folder") << true;
    QTest::newRow("another folder") << false;
}

void TestCommonDialog::startsInTheDocumentsInPlaceOfItsOwnFolder() {
    QFETCH(bool, itsOwnFolder);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir().mkpath(documents));
    const QTemporaryDir elsewhere;
    const QString folder = itsOwnFolder ? QCoreApplication::applicationDirPath() : elsewhere.path();
    QCOMPARE(QFileInfo(startingFolder(folder)), QFileInfo(itsOwnFolder ? documents : folder));
}

// The first dialog of a program working in its own folder: Qt takes the working folder, the
// dialog shows the documents; a name already chosen keeps its folder.
void TestCommonDialog::opensTheFirstTimeInTheDocuments() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir().mkpath(documents));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    const auto shownBy = [this](CommonDialog &CD1) {
        QString shown;
        whenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
            shown = dialog->directory().absolutePath();
            dialog->reject();
        });
        [&] { QVERIFY(!CD1.ShowSave()); }();
        return QFileInfo(shown);
    };
    CommonDialog CD1(nullptr);
    CD1.DialogTitle = u"Save";
    CD1.Filter = u"*.cfg";
    QCOMPARE(shownBy(CD1), QFileInfo(documents));
    CD1.FileName = QDir::current().filePath(u"flash.cfg"_s).toStdU16String();
    QCOMPARE(shownBy(CD1), QFileInfo(QDir::currentPath()));
}

// Qt names files in UTF-8 whatever the locale; the program holds a name as its bytes in the
// locale's encoding, and a byte that is not text there as U+FFFD.
void TestCommonDialog::bringsNamesOverThroughTheirBytes_data() {
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("qtName");     // from the dialog
    QTest::addColumn<QByteArray>("dropped"); // a dropped file's URL
    QTest::addColumn<QString>("programName");
#ifdef Q_OS_WIN
    // Windows names files in UTF-16: a name is taken whole, whatever the ANSI code page holds.
    QTest::newRow("Windows, from the dialog") << u"windows-1252"_s << u"C:/tmp/\u03a9mega.cfg"_s
                                              << QByteArray() << u"C:/tmp/\u03a9mega.cfg"_s;
    QTest::newRow("Windows, a dropped name")
        << u"windows-1252"_s << QString() << QByteArray("file:///C:/tmp/%CE%A9mega.cfg")
        << u"C:/tmp/\u03a9mega.cfg"_s;
    return;
#endif
    QTest::newRow("UTF-8, from the dialog")
        << u"UTF-8"_s << u"/tmp/\u00e9.cfg"_s << QByteArray() << u"/tmp/\u00e9.cfg"_s;
    QTest::newRow("UTF-8, a dropped UTF-8 name")
        << u"UTF-8"_s << QString() << QByteArray("file:///tmp/%C3%A9.cfg") << u"/tmp/\u00e9.cfg"_s;
    QTest::newRow("UTF-8, a dropped Latin-1 name")
        << u"UTF-8"_s << QString() << QByteArray("file:///tmp/%E9.cfg") << u"/tmp/\uFFFD.cfg"_s;
    QTest::newRow("Latin-1, from the dialog")
        << u"ISO-8859-1"_s << u"/tmp/\u00e9.cfg"_s << QByteArray() << u"/tmp/\u00c3\u00a9.cfg"_s;
    QTest::newRow("Latin-1, a dropped Latin-1 name")
        << u"ISO-8859-1"_s << QString() << QByteArray("file:///tmp/%E9.cfg")
        << u"/tmp/\u00e9.cfg"_s;
}

void TestCommonDialog::bringsNamesOverThroughTheirBytes() {
    QFETCH(QString, encoding);
    QFETCH(QString, qtName);
    QFETCH(QByteArray, dropped);
    QFETCH(QString, programName);
    const TextCodec codec(encoding.toLatin1());
    if (dropped.isEmpty()) {
        QCOMPARE(programFileName(qtName, codec), programName);
        QCOMPARE(qtFileName(programName, codec), qtName);
    } else {
        QCOMPARE(programFileName(QUrl::fromEncoded(dropped), codec), programName);
    }
}

QTEST_MAIN(TestCommonDialog)
#include "test_common_dialog.moc"
