// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a save meets on Windows: device names in any folder, hidden and system files, paths past
// the old limit of 260 characters. The names are read on every system; the saves run on Windows
// (under Wine in the Linux build's checks).
#include "platform/text_files_qt.h"
#include "platform/windows_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace vexlume;
using namespace Qt::StringLiterals;

// Checks how Windows device names are recognised, how long paths are turned into the system's long
// form, and how saving treats hidden or system files, deep folders and device names.
class TestWindowsFiles : public QObject {
    Q_OBJECT

private slots:
    void namesDevices_data();
    void namesDevices();
    void usesTheLongFormPastTheOldLimit_data();
    void usesTheLongFormPastTheOldLimit();
    void keepsHiddenAndSystem();
    void savesPastTheOldPathLimit();
    void refusesDevicesButWritesNul_data();
    void refusesDevicesButWritesNul();
};

// A device is reported only for the last part of the path and always in upper case; an empty
// string means no device.
void TestWindowsFiles::namesDevices_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("device");
    QTest::newRow("NUL") << u"NUL"_s << u"NUL"_s;
    QTest::newRow("in any case") << u"nul"_s << u"NUL"_s;
    QTest::newRow("in a folder") << u"C:\\Users\\Ana\\con"_s << u"CON"_s;
    QTest::newRow("with an extension") << u"C:/Users/Ana/Nul.cfg"_s << u"NUL"_s;
    QTest::newRow("a colon after it") << u"COM1:"_s << u"COM1"_s;
    QTest::newRow("spaces before the extension") << u"aux .txt"_s << u"AUX"_s;
    QTest::newRow("the console's output") << u"CONOUT$"_s << u"CONOUT$"_s;
    QTest::newRow("a drive's working folder") << u"D:lpt9"_s << u"LPT9"_s;
    // Only the exact device words count: longer words, COM0 and LPT10 give no device.
    QTest::newRow("a longer word") << u"null.cfg"_s << QString();
    QTest::newRow("console") << u"C:\\console"_s << QString();
    QTest::newRow("COM0") << u"COM0"_s << QString();
    QTest::newRow("LPT10") << u"LPT10"_s << QString();
    QTest::newRow("in a folder named nul") << u"nul\\flash.cfg"_s << QString();
    QTest::newRow("a file") << u"flash.cfg"_s << QString();
}

void TestWindowsFiles::namesDevices() {
    QFETCH(QString, path);
    QFETCH(QString, device);
    QCOMPARE(windowsDeviceName(path), device);
}

void TestWindowsFiles::usesTheLongFormPastTheOldLimit_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("systemName");
    // Each segment is 41 characters, seven make 287, so "C:" + deep + "\flash.cfg" is 299
    // characters, past 260.
    const QString deep = u"\\a-folder-of-forty-characters-in-its-name"_s.repeated(7);
    // A short path keeps its plain form and only its separators become backslashes.
    QTest::newRow("short") << u"C:/Users/Ana/flash.cfg"_s << u"C:\\Users\\Ana\\flash.cfg"_s;
    QTest::newRow("long") << u"C:"_s + deep + u"\\flash.cfg"_s
                          << u"\\\\?\\C:"_s + deep + u"\\flash.cfg"_s;
    // The ".." is resolved before the prefix is added, because the long form passes ".." through
    // unresolved.
    QTest::newRow("long, with ..")
        << u"C:"_s + deep + u"\\x\\..\\flash.cfg"_s << u"\\\\?\\C:"_s + deep + u"\\flash.cfg"_s;
    // A server path takes the UNC variant of the prefix, dropping its leading pair of slashes.
    QTest::newRow("long, on a server") << u"//server/share"_s + deep + u"/flash.cfg"_s
                                       << u"\\\\?\\UNC\\server\\share"_s + deep + u"\\flash.cfg"_s;
    QTest::newRow("in the long form already") << u"\\\\?\\C:"_s + deep << u"\\\\?\\C:"_s + deep;
}

void TestWindowsFiles::usesTheLongFormPastTheOldLimit() {
#ifdef Q_OS_WIN
    QFETCH(QString, path);
    QFETCH(QString, systemName);
    QCOMPARE(windowsSystemName(path), systemName);
#else
    QSKIP("Windows' names");
#endif
}

#ifdef Q_OS_WIN
namespace {

const std::u16string kScript = u"set name ^1Quillo-\r\nwait 10\r\n";

// Returns the first error from opening, writing or closing, or an empty status when all three
// succeed.
FileStatus save(QtTextFiles &files, const QString &path, bool command = false) {
    FileResult<std::unique_ptr<TextFileOut>> opened =
        command ? files.openCommandOutput(path.toStdU16String())
                : files.openOutput(path.toStdU16String());
    if (const auto *error = std::get_if<FileError>(&opened))
        return *error;
    auto &file = std::get<std::unique_ptr<TextFileOut>>(opened);
    if (FileStatus failure = file->write(kScript))
        return failure;
    return file->close();
}

QByteArray contents(const QString &path) {
    QFile file(path);
    // A marker replaces an unreadable file so a failed read cannot pass as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not read)");
}

} // namespace
#endif

void TestWindowsFiles::keepsHiddenAndSystem() {
#ifdef Q_OS_WIN
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"flash.cfg"_s);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\r\n") == 5);
    old.close();
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // Windows refuses to overwrite a hidden or system file with CREATE_ALWAYS unless the same
    // attributes are requested, so the save must cope with this and keep both attributes.
    QVERIFY(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));

    QtTextFiles files;
    const FileStatus failure = save(files, path);
    QVERIFY2(!failure, failure ? qPrintable(QString::fromStdU16String(failure->reason)) : "");
    // The bytes match the script exactly: no byte-order mark is added and the line endings are
    // kept as they are.
    QCOMPARE(contents(path), QByteArray("set name ^1Quillo-\r\nwait 10\r\n"));
    const DWORD attributes = GetFileAttributesW(name.c_str());
    QVERIFY(attributes != INVALID_FILE_ATTRIBUTES);
    QVERIFY2(attributes & FILE_ATTRIBUTE_HIDDEN, "no longer hidden");
    QVERIFY2(attributes & FILE_ATTRIBUTE_SYSTEM, "no longer a system file");
    // Listing hidden and system files too shows that no other file is left in the folder after the
    // save.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{u"flash.cfg"_s});
#else
    QSKIP("Windows' file attributes");
#endif
}

void TestWindowsFiles::savesPastTheOldPathLimit() {
#ifdef Q_OS_WIN
    const QTemporaryDir top;
    QString folder = top.path();
    // 41-character segments are appended until the folder passes 300 characters, whatever the
    // temporary folder's own length.
    while (folder.size() < 300)
        folder += u"/a-folder-of-forty-characters-in-its-name"_s;
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u"/flash.cfg"_s;
    QtTextFiles files;
    // The first pass creates the file and the second replaces it; both must leave only flash.cfg.
    for (const char *time : {"a new file", "over it"}) {
        const FileStatus failure = save(files, path);
        QVERIFY2(!failure, failure ? qPrintable(QString::fromStdU16String(failure->reason)) : time);
        QCOMPARE(contents(path), QByteArray("set name ^1Quillo-\r\nwait 10\r\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"flash.cfg"_s});
    }
#else
    QSKIP("Windows' path limit");
#endif
}

void TestWindowsFiles::refusesDevicesButWritesNul_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("command"); // --output, which writes NUL as /dev/null is written
    QTest::addColumn<bool>("written");
    // Save As refuses every device, NUL included, and a device name with an extension in a folder
    // is still refused.
    QTest::newRow("Save As, CON") << u"CON"_s << false << false;
    QTest::newRow("Save As, NUL") << u"NUL"_s << false << false;
    QTest::newRow("Save As, nul.cfg in a folder") << u"C:/nul.cfg"_s << false << false;
    QTest::newRow("--output CON") << u"CON"_s << true << false;
    QTest::newRow("--output COM1") << u"COM1"_s << true << false;
    // Only command output accepts NUL, in any case; other devices are refused there too.
    QTest::newRow("--output NUL") << u"NUL"_s << true << true;
    QTest::newRow("--output nul") << u"nul"_s << true << true;
}

void TestWindowsFiles::refusesDevicesButWritesNul() {
#ifdef Q_OS_WIN
    QFETCH(QString, name);
    QFETCH(bool, command);
    QFETCH(bool, written);
    QtTextFiles files;
    const FileStatus failure = save(files, name, command);
    if (written) {
        QVERIFY2(!failure, failure ? qPrintable(QString::fromStdU16String(failure->reason)) : "");
    } else {
        QVERIFY(failure);
        // The kinds are compared as ints so that a mismatch prints as numbers.
        QCOMPARE(int(failure->kind), int(FileError::Kind::Device));
    }
#else
    QSKIP("Windows' devices");
#endif
}

QTEST_MAIN(TestWindowsFiles)
#include "test_windows_files.moc"
