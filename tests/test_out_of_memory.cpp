// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Each command when memory runs out on the way: it ends with "There is not enough memory to …"
// and leaves the script (and a file on disk) as it was; nothing aborts, and the editor goes on
// with the text it kept: a key, its undo, Save As and closing the window all work. Each case runs
// in a process of its own, this program again, whose address space is limited once the window is
// up.
#include "tests/design.h"
#include "tests/file_fixture.h"
#include "tests/form1_fixture.h"
#include "ui/colour_names_dialog.h"

#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QtTest>

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

constexpr char kCaseVariable[] = "VEXLUME_MEMORY_CASE";
constexpr char kFolderVariable[] = "VEXLUME_MEMORY_FOLDER";
constexpr char kHeadroomVariable[] = "VEXLUME_MEMORY_HEADROOM";

// About 32 MiB of script: a file as large as Open reads.
QByteArray bigScript() {
    const QByteArray step = design::kDefaultStepBytes;
    return step.repeated((32 << 20) / step.size());
}

long addressSpace() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return std::stol(line.substr(7)) * 1024;
    return 0;
}

void limitAddressSpace(long bytes) {
    const rlimit limit{rlim_t(bytes), RLIM_INFINITY};
    QCOMPARE(::setrlimit(RLIMIT_AS, &limit), 0);
}

// Goes on editing after the command: a key, its undo and another key, then Save As to kept.cfg
// and the window closed. Prints whether the editor kept up.
void editAfterwards(Form1Fixture &window, const QString &folder, std::size_t before) {
    ScriptEditor *editor = window.editor();
    editor->buffer().SetSelStart(0);
    QTest::keyClick(editor, Qt::Key_X);
    const bool typed = editor->buffer().length() == before + 1;
    QTest::keySequence(editor, QKeySequence::Undo);
    const bool undone = editor->buffer().length() == before;
    QTest::keyClick(editor, Qt::Key_Y);
    window.dialog->choose(folder + u"/kept.cfg"_s);
    window.trigger("save");
    window.form->close();
    window.destroy();
    std::printf("typed: %s\nundone: %s\n", typed ? "yes" : "no", undone ? "yes" : "no");
}

// The child's side: sets the case up, leaves it headroom MiB more than it has, runs the command
// and prints what the user was told and how long the script is, then edits on.
int runCase(const QString &name, const QString &folder, long headroom) {
    Form1Fixture window;
    window.make();
    window.form->show();
    ScriptEditor *editor = window.editor();
    editor->buffer().SetText(u"mine\r\n");
    if (name == u"save") {
        editor->buffer().SetText(QString::fromLatin1(bigScript()).toStdU16String());
        window.dialog->choose(folder + u"/out.cfg"_s);
    } else if (name == u"paste") {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(bigScript()));
    } else if (name == u"create") {
        window.form->findChild<QLineEdit *>(u"Text3"_s)->setText(QString(100, u'N'));
        window.form->findChild<QLineEdit *>(u"Text4"_s)->setText(u"32767"_s);
    } else if (name == u"open") {
        window.dialog->choose(folder + u"/big.cfg"_s);
    } else if (name == u"colour") {
        editor->buffer().SetText(QString::fromLatin1(bigScript()).toStdU16String());
    }
    QCoreApplication::processEvents();
    const std::size_t before = editor->buffer().length();

    limitAddressSpace(addressSpace() + (headroom << 20));
    QMimeData data;
    bool asked = false;
    if (name == u"open") {
        window.trigger("Open");
    } else if (name == u"create" || name == u"save") {
        window.trigger(name.toLatin1().constData());
    } else if (name == u"colour") {
        // OK in the dialog if it comes: memory may run out before it, while the names are read.
        QTimer::singleShot(0, window.form.get(), [&asked] {
            if (auto *dialog =
                    qobject_cast<ColourNamesDialog *>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->accept();
            }
        });
        window.trigger("colourNames");
    } else if (name == u"paste") {
        QTest::keySequence(editor, QKeySequence::Paste);
    } else if (name == u"drop") {
        data.setUrls({QUrl::fromLocalFile(folder + u"/big.cfg"_s)});
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &enter);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &drop);
    }
    QCoreApplication::processEvents(); // the messages sent after the command
    limitAddressSpace(RLIM_INFINITY);

    const QStringList told = window.prompts->errors + window.prompts->warnings;
    std::printf("told: %s\nunchanged: %s\nasked: %s\n", qPrintable(told.join(u" | "_s)),
                editor->buffer().length() == before ? "yes" : "no", asked ? "yes" : "no");
    std::fflush(stdout); // before the edits, which a broken editor would not survive
    editAfterwards(window, folder, before);
    return 0;
}

} // namespace

class TestOutOfMemory : public QObject {
    Q_OBJECT

private slots:
    void endsTheCommandWithAMessage_data();
    void endsTheCommandWithAMessage();
    void commandLineEndsWithTheMessage();
};

void TestOutOfMemory::endsTheCommandWithAMessage_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("headroom"); // MiB
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("asked"); // the Colour names dialog came and was answered OK
    const QString open = u"There is not enough memory to open \u201c"_s;
    const QString create = u"There is not enough memory to create the script."_s;
    QTest::newRow("Open, 60 MiB") << u"open"_s << 60 << open << false;
    QTest::newRow("Open, 40 MiB") << u"open"_s << 40 << open << false;
    QTest::newRow("Create script, 4 MiB") << u"create"_s << 4 << create << false;
    QTest::newRow("Create script, 8 MiB") << u"create"_s << 8 << create << false;
    const QString colour = u"There is not enough memory to colour the names."_s;
    QTest::newRow("Colour names, reading the names") << u"colour"_s << 100 << colour << false;
    QTest::newRow("Colour names, after OK") << u"colour"_s << 300 << colour << true;
    // In an 8-bit locale, where each piece of the script is converted as it is written: in a UTF-8
    // one the editor's own bytes go to the file, and Save As takes no more memory than it has.
    QTest::newRow("Save As") << u"save"_s << 2 << u"There is not enough memory to save \u201c"_s
                             << false;
    QTest::newRow("a dropped file") << u"drop"_s << 60 << open << false;
    const QString paste = u"There is not enough memory to paste the text."_s;
    QTest::newRow("Paste") << u"paste"_s << 40 << paste << false;
    // Enough for the clipboard's copies of the text, not for the editor's.
    QTest::newRow("Paste, the editor short") << u"paste"_s << 330 << paste << false;
}

void TestOutOfMemory::endsTheCommandWithAMessage() {
#ifdef __SANITIZE_ADDRESS__
    QSKIP("the address sanitizer reserves more address space than any limit leaves");
#endif
    QFETCH(QString, command);
    QFETCH(int, headroom);
    QFETCH(QString, told);
    QFETCH(bool, asked);
    QTemporaryDir folder;
    writeBytes(folder.filePath(u"big.cfg"_s), bigScript());

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kCaseVariable), command);
    environment.insert(QString::fromLatin1(kFolderVariable), folder.path());
    environment.insert(QString::fromLatin1(kHeadroomVariable), QString::number(headroom));
    if (command == u"save")
        environment.insert(u"LC_ALL"_s, u"de_DE.ISO-8859-1"_s);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60'000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(u"ended with %1: %2"_s.arg(child.exitCode())
                            .arg(QString::fromUtf8(child.readAllStandardError().right(2000)))));
    QVERIFY2(out.contains(u"told: "_s + told), qPrintable(out));
    QVERIFY2(out.contains(u"unchanged: yes"_s), qPrintable(out));
    QVERIFY2(out.contains(asked ? u"asked: yes"_s : u"asked: no"_s), qPrintable(out));
    QVERIFY(!QFile::exists(folder.filePath(u"out.cfg"_s)));
    QVERIFY2(out.contains(u"typed: yes\nundone: yes"_s), qPrintable(out));
    const QByteArray kept =
        command == u"save" || command == u"colour" ? bigScript() : QByteArray("mine\r\n");
    QVERIFY(readBytes(folder.filePath(u"kept.cfg"_s)) == "y" + kept + "\r\n");
}

// --create --pattern with too little memory for the coloured names: the message and exit status 1,
// the file named by --output as it was and nothing left beside it.
void TestOutOfMemory::commandLineEndsWithTheMessage() {
#ifdef __SANITIZE_ADDRESS__
    QSKIP("the address sanitizer reserves more address space than any limit leaves");
#endif
    QTemporaryDir folder;
    const QString output = folder.filePath(u"out.cfg"_s);
    writeBytes(output, "keep me\r\n");
    QProcess program;
    program.setChildProcessModifier([] {
        const rlimit limit{rlim_t(150'000) << 10, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    program.start(QString::fromLocal8Bit(PROGRAM),
                  {u"--create"_s, u"--steps"_s, u"40"_s, u"--name"_s, QString(100'000, u'N'),
                   u"--pattern"_s, u"random"_s, u"--output"_s, output});
    QVERIFY(program.waitForFinished(60'000));
    const QString told = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 1, qPrintable(told.right(2000)));
    QVERIFY2(told.contains(u"There is not enough memory to create the script."_s),
             qPrintable(told));
    QCOMPARE(readBytes(output), QByteArray("keep me\r\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"out.cfg"_s});
}

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kCaseVariable))
        return runCase(qEnvironmentVariable(kCaseVariable), qEnvironmentVariable(kFolderVariable),
                       qEnvironmentVariableIntValue(kHeadroomVariable));
    TestOutOfMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_out_of_memory.moc"
