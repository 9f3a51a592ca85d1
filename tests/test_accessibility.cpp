// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, through the toolkit's accessibility hooks with the assistive bus
// switched on (tools/with-atspi.sh): the names and roles of the windows and controls, and the
// events sent as the caret, the selection and the name preview change.
#include "platform/picture_box.h"
#include "tests/form1_fixture.h"
#include "ui/colour_names_dialog.h"
#include "ui/form2.h"
#include "ui/form3.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// One event as a screen reader receives it.
struct Heard {
    QObject *object;
    QAccessible::Event type;
    int cursor = -1;
    int selectionStart = -1;
    int selectionEnd = -1;
    QString name;
};

QList<Heard> &heard() {
    static QList<Heard> events;
    return events;
}

void hear(QAccessibleEvent *event) {
    Heard item{event->object(), event->type(), -1, -1, -1, {}};
    if (event->type() == QAccessible::TextCaretMoved)
        item.cursor = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        item.selectionStart = selection->selectionStart();
        item.selectionEnd = selection->selectionEnd();
    }
    if (QAccessibleInterface *iface = event->accessibleInterface())
        item.name = iface->text(QAccessible::Name);
    heard() << item;
}

QAccessibleInterface *accessible(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editorIsTheScript();
    void caretAndSelectionMovesAreTold();
    void optionFieldsAreLabelledByTheirOwnFrames_data();
    void optionFieldsAreLabelledByTheirOwnFrames();
    void bannerIsAPicture();
    void helpTextHasAName();
    void helpAndAboutAreWindows_data();
    void helpAndAboutAreWindows();
    void playersNameIsText();
    void previewIsAnnounced_data();
    void previewIsAnnounced();
    void swatchesSayEachThingOnce_data();
    void swatchesSayEachThingOnce();
    void aboutTitleReadsAsOneTitle();
    void chosenColoursAreReadByTheirNames();

private:
    ScriptEditor *editor() const { return window.editor(); }
    // Whether an event of the type was heard for the object since the test began.
    bool wasHeard(QObject *object, QAccessible::Event type,
                  const std::function<bool(const Heard &)> &matches = {}) const {
        return std::any_of(heard().cbegin(), heard().cend(), [&](const Heard &item) {
            return item.object == object && item.type == type && (!matches || matches(item));
        });
    }

    Form1Fixture window;
    Form1 *form = nullptr;
};

void TestAccessibility::initTestCase() {
    QTRY_VERIFY2(QAccessible::isActive(), "the assistive bus is not switched on");
    QAccessible::installUpdateHandler(hear);
}

void TestAccessibility::init() {
    window.make();
    form = window.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form)); // no window manager makes it active
    heard().clear();
}

void TestAccessibility::cleanup() {
    window.destroy();
    form = nullptr;
}

void TestAccessibility::editorIsTheScript() {
    QAccessibleInterface *iface = accessible(editor());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), "Script");
}

// Arrowing through the script tells where the caret is and what is selected, in characters.
void TestAccessibility::caretAndSelectionMovesAreTold() {
    editor()->buffer().SetText(u"set name \u00e9b\r\nwait 10\r\n");
    editor()->buffer().SetSelStart(0);
    heard().clear();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(editor(), Qt::Key_Right);
    QTRY_VERIFY(wasHeard(editor(), QAccessible::TextCaretMoved,
                         [](const Heard &item) { return item.cursor == 10; }));
    // The "é" before the selected "b" takes two bytes: every selection told, and the one a screen
    // reader asks for, ends at character 11.
    heard().clear();
    QTest::keyClick(editor(), Qt::Key_Right, Qt::ShiftModifier);
    QTRY_VERIFY(wasHeard(editor(), QAccessible::TextSelectionChanged));
    for (const Heard &item : std::as_const(heard()))
        if (item.object == editor() && item.type == QAccessible::TextSelectionChanged)
            QCOMPARE(QPair(item.selectionStart, item.selectionEnd), QPair(10, 11));
    int start = -1, end = -1;
    accessible(editor())->textInterface()->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(10, 11));
    QTest::keyClick(editor(), Qt::Key_Down);
    QTRY_VERIFY(wasHeard(editor(), QAccessible::TextCaretMoved,
                         [](const Heard &item) { return item.cursor > 13; }));
}

void TestAccessibility::optionFieldsAreLabelledByTheirOwnFrames_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("caption");
    QTest::newRow("clan tag") << u"Text2"_s << u"Frame3"_s << u"Clan tag"_s;
    QTest::newRow("name") << u"Text3"_s << u"Frame2"_s << u"Name"_s;
    QTest::newRow("steps") << u"Text4"_s << u"Frame4"_s << u"Steps"_s;
    QTest::newRow("wait") << u"Text5"_s << u"Frame5"_s << u"Wait"_s;
}

// Each field is read with its own frame's caption, and so is each frame, inside the options group.
void TestAccessibility::optionFieldsAreLabelledByTheirOwnFrames() {
    QFETCH(QString, field);
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    auto *frameBox = form->findChild<QGroupBox *>(frame);
    QAccessibleInterface *iface = accessible(form->findChild<QLineEdit *>(field));
    QCOMPARE(iface->text(QAccessible::Name), caption);
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), frameBox);

    QAccessibleInterface *frameIface = accessible(frameBox);
    QCOMPARE(frameIface->text(QAccessible::Name), caption);
    const auto frameLabels = frameIface->relations(QAccessible::Label);
    QCOMPARE(frameLabels.size(), 1);
    QCOMPARE(frameLabels.first().first->text(QAccessible::Name), "Vexlume Script Maker Options");
}

// The banner is a picture to look at: nothing happens when it is clicked, so it offers no press.
void TestAccessibility::bannerIsAPicture() {
    QAccessibleInterface *iface = accessible(form->findChild<PictureBox *>("Picture1"));
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QCOMPARE(iface->text(QAccessible::Name), "Banner");
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(!actions ||
            !actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::helpTextHasAName() {
    window.trigger("contents");
    Form3 *help = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qobject_cast<Form3 *>(widget))
            help = static_cast<Form3 *>(widget);
    QVERIFY(help);
    QAccessibleInterface *iface = accessible(help->findChild<ScriptEditor *>("Text1"));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), "Help text");
    help->close();
}

void TestAccessibility::helpAndAboutAreWindows_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Help") << u"contents"_s << u" Help"_s;
    QTest::newRow("About") << u"about"_s << u" About"_s;
    QTest::newRow("Play") << u"playScript"_s << u" Play"_s;
}

void TestAccessibility::helpAndAboutAreWindows() {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    window.trigger(qPrintable(item));
    QWidget *shown = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == caption)
            shown = widget;
    QVERIFY(shown);
    QAccessibleInterface *iface = accessible(shown);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), caption);
    shown->close();
}

// The player's name, shown large, is read as text, like the lines below it.
void TestAccessibility::playersNameIsText() {
    editor()->buffer().SetText(u"set name ^1ab^2c\r\nwait 10\r\n");
    window.trigger("playScript");
    QWidget *name = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == u" Play"_s)
            name = widget->findChild<QWidget *>("name");
    QVERIFY(name);
    QAccessibleInterface *iface = accessible(name);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), u"abc"_s);
    name->window()->close();
}

// What the preview shows after a swatch click is told as it shows: the name, or the warning.
void TestAccessibility::previewIsAnnounced_data() {
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("told");
    QTest::newRow("the name") << 10 << u"ab"_s;
    QTest::newRow("the warning")
        << 3
        << u"This code is inside \u201cset name\u201d: the game will not set "
           u"this name. Ctrl+Z takes it back."_s;
}

void TestAccessibility::previewIsAnnounced() {
    QFETCH(int, caret);
    QFETCH(QString, told);
    editor()->buffer().SetText(u"set name ab\r\nwait 10\r\n");
    editor()->buffer().SetSelStart(std::size_t(caret));
    QTest::mouseClick(form->findChild<PictureBox *>("Picture2"), Qt::LeftButton);
    QWidget *preview = editor()->findChild<QWidget *>("namePreview");
    QVERIFY(preview && preview->isVisible());
    QCOMPARE(accessible(preview)->role(), QAccessible::ToolTip);
    QTRY_VERIFY(wasHeard(preview, QAccessible::ObjectShow,
                         [&](const Heard &item) { return item.name == told; }));
}

// A swatch is read by its code and colour, and described by what a press does, not once more
// by its name.
void TestAccessibility::swatchesSayEachThingOnce_data() {
    QTest::addColumn<bool>("inColourNames");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("red") << false << u"Picture2"_s << u"^1 (red)"_s
                         << u"Puts its code in at the caret"_s;
    QTest::newRow("dark red") << false << u"Picture7"_s << u"^6 (dark red)"_s
                              << u"Puts its code in at the caret"_s;
    QTest::newRow("black") << false << u"Picture11"_s << u"^0 (black)"_s
                           << u"Puts its code in at the caret"_s;
    QTest::newRow("Colour names, red")
        << true << u"Picture2"_s << u"^1 (red)"_s << u"Adds its colour to the end of the list"_s;
    QTest::newRow("Colour names, black")
        << true << u"Picture11"_s << u"^0 (black)"_s << u"Adds its colour to the end of the list"_s;
}

void TestAccessibility::swatchesSayEachThingOnce() {
    QFETCH(bool, inColourNames);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    ColourNamesDialog dialog;
    QWidget *owner = inColourNames ? static_cast<QWidget *>(&dialog) : form;
    QAccessibleInterface *iface = accessible(owner->findChild<PictureBox *>(control));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

// About's title is one line to a screen reader: the spaces that wrap it on screen are not read.
void TestAccessibility::aboutTitleReadsAsOneTitle() {
    Form2 about;
    QAccessibleInterface *iface = accessible(about.findChild<QLabel *>("Label1"));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), u"Vexlume Flashing Name Script Maker"_s);
}

// Colour names' strip of chosen colours is text that names them in their order, in words.
void TestAccessibility::chosenColoursAreReadByTheirNames() {
    ColourNamesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *strip = dialog.findChild<QWidget *>("colours");
    QAccessibleInterface *iface = accessible(strip);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name),
             u"Colours: red, green, yellow, blue, cyan, dark red, white"_s);
    dialog.findChild<QPushButton *>("clear")->click();
    QCOMPARE(iface->text(QAccessible::Name), u"Colours: none"_s);
    heard().clear();
    for (const char *control : {"Picture2", "Picture3", "Picture4", "Picture2"})
        QTest::mouseClick(dialog.findChild<PictureBox *>(control), Qt::LeftButton);
    QCOMPARE(iface->text(QAccessible::Name), u"Colours: red, green, yellow, red"_s);
    QVERIFY(wasHeard(strip, QAccessible::NameChanged, [](const Heard &item) {
        return item.name == u"Colours: red, green, yellow, red"_s;
    }));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
