#include "colour_palette.h"
#include "flash_script.h"
#include "form1.h"
#include "picture_box.h"
#include "script_editor.h"
#include "script_options.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>

namespace {

QString stepOf(const QString &clanTag, const QString &name, const QString &wait) {
    return QString::fromStdU16String(
        FlashStep({clanTag.toStdU16String(), name.toStdU16String(), {}, wait.toStdU16String()}));
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsReadyToType();
    void placesEveryControl_data();
    void placesEveryControl();
    void enlargingMovesNothing();
    void hasTheMenusAsLaidOut();
    void createsTheScriptFromTheFields_data();
    void createsTheScriptFromTheFields();
    void swatchPutsItsCodeAtTheCaret_data();
    void swatchPutsItsCodeAtTheCaret();
    void swatchReplacesASelectAll();
    void clearsAndClearsTheSelection();
    void undoBringsBackAClearedScript();
    void refusesStepsOutOfRange_data();
    void refusesStepsOutOfRange();
    void fileCommandsShowTheDialog_data();
    void fileCommandsShowTheDialog();

private:
    QString text() const { return QString::fromStdU16String(editor()->buffer().Text()); }
    ScriptEditor *editor() const { return form->findChild<ScriptEditor *>("Text1"); }
    QLineEdit *field(const char *name) const { return form->findChild<QLineEdit *>(name); }
    void trigger(const char *action) const {
        QAction *item = form->findChild<QAction *>(action);
        QVERIFY2(item, action);
        item->trigger();
    }

    Form1 *form = nullptr;
};

void TestForm1::init() {
    form = new Form1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestForm1::cleanup() {
    delete form;
    form = nullptr;
}

void TestForm1::startsReadyToType() {
    QCOMPARE(form->windowTitle(), "  Vexlume 2 Flashing Name Script Maker");
    QCOMPARE(form->centralWidget()->size(), QSize(399, 603));
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(text().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), editor());
    QCOMPARE(field("Text2")->text(), "-=ZOK=-");
    QCOMPARE(field("Text3")->text(), "Quillo-");
    QCOMPARE(field("Text4")->text(), "10");
    QCOMPARE(field("Text5")->text(), "10");

    QWidget *expected = editor();
    for (const char *next : {"Text2", "Text3", "Text4", "Text5", "Picture2"}) {
        expected = expected->nextInFocusChain();
        while (expected->focusPolicy() == Qt::NoFocus)
            expected = expected->nextInFocusChain();
        QCOMPARE(expected->objectName(), QString::fromLatin1(next));
    }
}

void TestForm1::placesEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("banner") << "Picture1"
                            << "client" << QRect(0, 0, 401, 145) << "";
    QTest::newRow("options") << "Frame1"
                             << "client" << QRect(8, 208, 385, 73)
                             << "Vexlume Script Maker Options";
    QTest::newRow("clan tag frame") << "Frame3"
                                    << "Frame1" << QRect(8, 24, 89, 41) << "Clan tag";
    QTest::newRow("clan tag") << "Text2"
                              << "Frame3" << QRect(8, 16, 73, 19) << "";
    QTest::newRow("name frame") << "Frame2"
                                << "Frame1" << QRect(104, 24, 89, 41) << "Name";
    QTest::newRow("name") << "Text3"
                          << "Frame2" << QRect(8, 16, 73, 19) << "";
    QTest::newRow("steps frame") << "Frame4"
                                 << "Frame1" << QRect(200, 24, 89, 41) << "Steps";
    QTest::newRow("steps") << "Text4"
                           << "Frame4" << QRect(8, 16, 73, 19) << "";
    QTest::newRow("wait frame") << "Frame5"
                                << "Frame1" << QRect(296, 24, 81, 41) << "Wait";
    QTest::newRow("wait") << "Text5"
                          << "Frame5" << QRect(8, 16, 65, 19) << "";
    QTest::newRow("editor") << "Text1"
                            << "client" << QRect(8, 288, 385, 305) << "";
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("Picture%1").arg(i + 2);
        QTest::newRow(qPrintable(name))
            << name << "client" << QRect(48 + 32 * i, 168, 25, 25) << "";
    }
}

void TestForm1::placesEveryControl() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    const QWidget *control = form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        QCOMPARE(frame->title(), caption);
        QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
}

void TestForm1::enlargingMovesNothing() {
    const QRect before = editor()->geometry();
    form->resize(form->size() + QSize(300, 200));
    QTRY_COMPARE(form->centralWidget()->width(), 699);
    QCOMPARE(editor()->geometry(), before);
}

void TestForm1::hasTheMenusAsLaidOut() {
    const QList<QPair<QString, QStringList>> expected{
        {"File", {"Open:Open", "save:Save As"}},
        {"Edit",
         {"select:Select all", "clear:Clear", "clear2:Clear selected", "create:Create script"}},
        {"Help", {"contents:Help", "about:About"}},
    };
    const QList<QAction *> menus = form->menuBar()->actions();
    QCOMPARE(menus.size(), expected.size());
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const QMenu *menu = menus[m]->menu();
        QCOMPARE(menu->objectName(), expected[m].first);
        QCOMPARE(menu->title(), expected[m].first);
        QStringList items;
        for (const QAction *item : menu->actions()) {
            items << item->objectName() + ':' + item->text();
            QVERIFY(item->shortcut().isEmpty());
        }
        QCOMPARE(items, expected[m].second);
    }
}

void TestForm1::createsTheScriptFromTheFields_data() {
    QTest::addColumn<QString>("clanTag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("wait");
    QTest::addColumn<int>("count");

    QTest::newRow("defaults") << "-=ZOK=-"
                              << "Quillo-"
                              << "10"
                              << "10" << 10;
    QTest::newRow("edited") << ""
                            << "Ace"
                            << "3"
                            << "25" << 3;
    QTest::newRow("typed with spaces") << "[X] "
                                       << "b c"
                                       << " 2 "
                                       << "" << 2;
    QTest::newRow("no steps") << "a"
                              << "b"
                              << "0"
                              << "1" << 0;
}

void TestForm1::createsTheScriptFromTheFields() {
    QFETCH(QString, clanTag);
    QFETCH(QString, name);
    QFETCH(QString, steps);
    QFETCH(QString, wait);
    QFETCH(int, count);

    const QList<QPair<const char *, QString>> typed{
        {"Text2", clanTag}, {"Text3", name}, {"Text4", steps}, {"Text5", wait}};
    for (const auto &[fieldName, value] : typed) {
        QLineEdit *edit = field(fieldName);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, value);
        QCOMPARE(edit->text(), value);
    }
    trigger("create");
    QCOMPARE(text(), stepOf(clanTag, name, wait).repeated(count));
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{0});
}

void TestForm1::swatchPutsItsCodeAtTheCaret_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("code");
    for (const ColourSwatch &swatch : kPalette) {
        const QString code = QString::fromStdU16String(std::u16string(swatch.code));
        QTest::newRow(swatch.control.data()) << QString::fromLatin1(swatch.control) << code;
    }
}

void TestForm1::swatchPutsItsCodeAtTheCaret() {
    QFETCH(QString, control);
    QFETCH(QString, code);
    trigger("create");
    editor()->buffer().SetSelStart(16); // between "-=ZOK=-" and "Quillo-"
    auto *swatch = form->findChild<PictureBox *>(control);
    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(text().startsWith("set name -=ZOK=-" + code + "Quillo-\r\n"));
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{18});
    QCOMPARE(editor()->buffer().SelLength(), std::size_t{0});
    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(text().startsWith("set name -=ZOK=-" + code + code + "Quillo-\r\n"));
}

void TestForm1::swatchReplacesASelectAll() {
    trigger("create");
    trigger("select");
    QTest::mouseClick(form->findChild<PictureBox *>("Picture7"), Qt::LeftButton);
    QCOMPARE(text(), "^6");
}

void TestForm1::clearsAndClearsTheSelection() {
    trigger("create");
    editor()->buffer().SetSelStart(4);
    editor()->buffer().SetSelLength(5);
    trigger("clear2");
    QVERIFY(text().startsWith("set -=ZOK=-Quillo-\r\n"));
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{4});
    trigger("clear");
    QVERIFY(text().isEmpty());
}

void TestForm1::undoBringsBackAClearedScript() {
    trigger("create");
    const QString script = text();
    trigger("clear");
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), script);
}

void TestForm1::refusesStepsOutOfRange_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shownAs");
    QTest::newRow("40000") << "40000"
                           << "40000";
    QTest::newRow("-40000") << "-40000"
                            << "-40000";
    QTest::newRow("beyond double") << "1e400"
                                   << "1e400";
    QTest::newRow("hexadecimal") << "&H10000"
                                 << "&H10000";
    QTest::newRow("a megabyte of digits") << QString(1 << 20, '9') << "9999";
}

void TestForm1::refusesStepsOutOfRange() {
    QFETCH(QString, steps);
    QFETCH(QString, shownAs);
    editor()->buffer().SetText(u"mine");
    field("Text4")->setText(steps);
    QString shown;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        shown = box->text();
        box->close();
    });
    trigger("create");
    QVERIFY2(shown.contains(shownAs) && shown.contains("-32768 to 32767"),
             qPrintable(shown.left(200)));
    QVERIFY2(shown.size() < 200, "the message shows the start of a long value only");
    QCOMPARE(text(), "mine");
}

void TestForm1::fileCommandsShowTheDialog_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("open") << "Open"
                          << "Open File";
    QTest::newRow("save as") << "save"
                             << "Save";
}

void TestForm1::fileCommandsShowTheDialog() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    editor()->buffer().SetText(u"mine");
    QString shown;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        shown = dialog->windowTitle();
        dialog->reject();
    });
    trigger(qPrintable(action));
    QCOMPARE(shown, title);
    QCOMPARE(text(), "mine");
}

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
