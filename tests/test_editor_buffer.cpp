// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/script_editor.h"
#include "script/colour_palette.h"
#include "tests/buffer_cases.h"
#include "tests/pixels.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

using namespace vexlume;

namespace {

// What a widget repaints from now on.
struct PaintSpy : QObject {
    explicit PaintSpy(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    QRegion painted;
};

// Ways text beyond ASCII reaches the editor without the program asking, each putting it in at the
// caret, which stands at the end of the name of "set name ab\r\nwait 10\r\n".
using PutIn = void (*)(ScriptEditor &editor);

void typeE(ScriptEditor &editor) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf16(u"\u00e9"));
    QApplication::sendEvent(&editor, &key);
}

void typeEThenX(ScriptEditor &editor) {
    typeE(editor);
    QTest::keyClick(&editor, Qt::Key_X); // ASCII, put in before anything asks for a position
}

void commitThroughInputMethod(ScriptEditor &editor) {
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf16(u"\u00e9\U0001F600"));
    QApplication::sendEvent(&editor, &commit);
}

void pasteWithCtrlV(ScriptEditor &editor) {
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"\u00e9\U0001F600"));
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
}

void dropAtTheCaret(ScriptEditor &editor) {
    QMimeData data;
    data.setText(QString::fromUtf16(u"\u00e9\U0001F600"));
    const QPoint at = editor.caretPoint().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
}

void pasteDeleteAndUndo(ScriptEditor &editor) {
    pasteWithCtrlV(editor);
    editor.buffer().setSelection(11, 3);
    QTest::keyClick(&editor, Qt::Key_Delete); // all ASCII again, until Ctrl+Z
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
}

void pasteUndoAndRedo(ScriptEditor &editor) {
    pasteWithCtrlV(editor);
    QCOMPARE(editor.buffer().length(), std::size_t{25}); // counted once before it is taken back
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier); // all ASCII again, until Ctrl+Y
    QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
}

void insertByAssistiveTool(ScriptEditor &editor) {
    QAccessible::queryAccessibleInterface(&editor)->editableTextInterface()->insertText(
        11, QString::fromUtf16(u"\u00e9\U0001F600"));
}

} // namespace

Q_DECLARE_METATYPE(PutIn)

class TestEditorBuffer : public QObject {
    Q_OBJECT

private slots:
    void operations_data() { addBufferCases(); }
    void operations() {
        ScriptEditor editor;
        runBufferCase(editor.buffer());
    }

    void keepsLineEndsExactly_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("carriage return and line feed") << "a\r\nb\r\n";
        QTest::newRow("lone line feed") << "a\nb";
        QTest::newRow("lone carriage return") << "a\rb\r";
        QTest::newRow("mixed") << "\n\r\r\n\n\r";
        QTest::newRow("NUL character") << QString("a") + QChar(0) + "b";
        QTest::newRow("non-ASCII and a surrogate pair")
            << QString::fromUtf16(u"\u00e9\U0001F600\r\n");
    }
    void keepsLineEndsExactly() {
        QFETCH(QString, text);
        ScriptEditor editor;
        editor.buffer().SetText(text.toStdU16String());
        QCOMPARE(QString::fromStdU16String(editor.buffer().Text()), text);
        QCOMPARE(int(editor.buffer().length()), text.size());
        editor.buffer().append(text.toStdU16String());
        QCOMPARE(QString::fromStdU16String(editor.buffer().Text()), text + text);
    }

    // The text handed out in pieces, as UTF-16 and as the editor's own UTF-8: each piece ends on
    // a character, within a step's length, and together they are the text exactly. The pieces of
    // a text of more than a step meet inside characters of every length.
    void readsItsTextInPieces_data() {
        QTest::addColumn<QString>("unit");
        QTest::newRow("one byte, a byte-order mark first")
            << QString::fromUtf16(u"\uFEFFab\r\n") + QChar(0);
        QTest::newRow("two bytes") << QString::fromUtf16(u"\u00e9");
        QTest::newRow("three bytes") << QString::fromUtf16(u"\u20ac");
        QTest::newRow("four bytes, a surrogate pair") << QString::fromUtf16(u"\U0001F600");
        QTest::newRow("mixed") << QString::fromUtf16(u"a\u00e9\u20ac\U0001F600\r\n");
    }
    void readsItsTextInPieces() {
        QFETCH(QString, unit);
        ScriptEditor editor;
        QString text;
        while (text.toUtf8().size() <= qsizetype(2 * ScriptBuffer::kStepUnits) + 7)
            text += unit.repeated(100'000);
        editor.buffer().SetText(text.toStdU16String());

        QString pieces;
        int count = 0;
        QVERIFY(editor.buffer().readInPieces([&](std::u16string_view piece) {
            ++count;
            QTEST_ASSERT(!piece.empty() && piece.size() <= ScriptBuffer::kStepUnits);
            QTEST_ASSERT(!QChar::isHighSurrogate(piece.back()));
            pieces += QStringView(piece);
            return true;
        }));
        QVERIFY(count > 2);
        QCOMPARE(pieces, text);

        QByteArray bytes;
        const std::optional<bool> read =
            editor.buffer().readUtf8InPieces([&](std::string_view piece, std::size_t total) {
                QTEST_ASSERT(total == std::size_t(text.toUtf8().size()));
                QTEST_ASSERT(QString::fromUtf8(piece.data(), qsizetype(piece.size())).toUtf8() ==
                             QByteArrayView(piece.data(), qsizetype(piece.size())));
                bytes.append(piece.data(), qsizetype(piece.size()));
                return true;
            });
        QCOMPARE(read, std::optional<bool>(true));
        QCOMPARE(bytes, text.toUtf8());

        int taken = 0;
        QVERIFY(!editor.buffer().readInPieces([&](std::u16string_view) { return ++taken < 2; }));
        QCOMPARE(taken, 2);
    }

    // Lines and points are asked for in UTF-16 units, whatever the bytes before them: the line of
    // the caret, of the selection's start and of a position, its start only when it is long; and
    // a position's point is that of the same character on screen.
    void answersLinesAndPointsInUnits() {
        ScriptEditor editor;
        editor.resize(385, 305);
        editor.show();
        const std::u16string first = u"\u00e9\U0001F600 \u20ac";
        const std::u16string longLine(40, u'\u00e9');
        editor.buffer().SetText(first + u"\r\nset name ab\r\n" + longLine + u"\U0001F600x");
        editor.buffer().setSelection(3, 9); // from the first line into the second
        QCOMPARE(editor.buffer().lineAtSelStart(100).text, first);
        QCOMPARE(editor.buffer().lineAtCaret(100).text, u"set name ab");
        QVERIFY(editor.buffer().lineAtCaret(100).whole);
        QCOMPARE(editor.buffer().lineAt(1, 100).text, first);
        QCOMPARE(editor.buffer().lineAt(1, 3).text, u"\u00e9\U0001F600");
        QVERIFY(!editor.buffer().lineAt(1, 3).whole);
        QCOMPARE(editor.buffer().lineAt(1, 2).text, u"\u00e9"); // not half of the pair
        const std::size_t third = first.size() + 15; // after two line ends and "set name ab"
        QCOMPARE(editor.buffer().lineAt(third + 3, 41).text, longLine);
        QCOMPARE(editor.buffer().lineAt(third, 42).text, longLine + u"\U0001F600");
        QVERIFY(!editor.buffer().lineAt(third, 42).whole);
        QVERIFY(editor.buffer().lineAt(third, 43).whole);

        // "set name ab" starts at unit 7 and byte 12: its "n" at unit 11, byte 16.
        const long x = editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 16L);
        const long y = editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, 16L);
        QCOMPARE(editor.pointAt(11).topLeft(), QPoint(int(x), int(y)));
        QVERIFY(editor.pointAt(11).height() > 0);
        QCOMPARE(editor.caretPoint(), editor.pointAt(12));
    }

    // An all-ASCII script, where a UTF-16 unit is a byte, is counted without Scintilla's UTF-16
    // line index (four bytes a line); the first character beyond ASCII brings it, however it comes
    // in, and every position after it is still a UTF-16 position.
    void countsUnitsWhenTextBeyondAsciiComesIn_data() {
        QTest::addColumn<PutIn>("putIn");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("nameEnd");
        const QString withPair = QString::fromUtf16(u"set name ab\u00e9\U0001F600\r\nwait 10\r\n");
        QTest::newRow("typed") << &typeE << QString::fromUtf16(u"set name ab\u00e9\r\nwait 10\r\n")
                               << 12;
        QTest::newRow("typed, then ASCII typed after it")
            << &typeEThenX << QString::fromUtf16(u"set name ab\u00e9x\r\nwait 10\r\n") << 13;
        QTest::newRow("input method") << &commitThroughInputMethod << withPair << 14;
        QTest::newRow("pasted") << &pasteWithCtrlV << withPair << 14;
        QTest::newRow("dropped") << &dropAtTheCaret << withPair << 14;
        QTest::newRow("deleted, then undone") << &pasteDeleteAndUndo << withPair << 14;
        QTest::newRow("undone, then redone") << &pasteUndoAndRedo << withPair << 14;
        QTest::newRow("assistive tool") << &insertByAssistiveTool << withPair << 14;
    }
    void countsUnitsWhenTextBeyondAsciiComesIn() {
        QFETCH(PutIn, putIn);
        QFETCH(QString, expected);
        QFETCH(int, nameEnd);
        ScriptEditor editor;
        editor.resize(400, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.buffer().SetText(u"set name ab\r\nwait 10\r\n");
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETLINECHARACTERINDEX),
                 long(QsciScintillaBase::SC_LINECHARACTERINDEX_NONE));
        editor.buffer().SetSelStart(11);

        putIn(editor);
        QCOMPARE(QString::fromStdU16String(editor.buffer().Text()), expected);
        QCOMPARE(editor.buffer().length(), std::size_t(expected.size()));
        QCOMPARE(QString::fromStdU16String(editor.buffer().textAt(9, std::size_t(nameEnd) - 9)),
                 expected.mid(9, nameEnd - 9));
        editor.buffer().SetSelStart(std::size_t(nameEnd));
        QCOMPARE(editor.buffer().SelStart(), std::size_t(nameEnd));
        InsertCode(editor.buffer(), u"^1");
        QCOMPARE(QString::fromStdU16String(editor.buffer().Text()),
                 expected.left(nameEnd) + QLatin1String("^1") + expected.mid(nameEnd));
        QCOMPARE(editor.buffer().SelStart(), std::size_t(nameEnd) + 2);
    }

    // A lone carriage return and a line feed brought together become one line end, and the two
    // halves of a line end parted become two, however it happens (a key, Undo, Redo): every
    // position after them is still a UTF-16 position.
    void countsUnitsWhenLineEndsJoin_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PutIn>("change");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("position");
        QTest::newRow("what stood between them deleted") << QString::fromUtf16(u"\u00e9a\rx\nb") << +[](ScriptEditor &editor) {
            editor.buffer().setSelection(3, 1);
            QTest::keyClick(&editor, Qt::Key_Delete);
        } << QString::fromUtf16(u"\u00e9a\r\nb") << 4;
        QTest::newRow("backspace between them") << QString::fromUtf16(u"\u00e9a\rx\nb") << +[](ScriptEditor &editor) {
            editor.buffer().SetSelStart(4);
            QTest::keyClick(&editor, Qt::Key_Backspace);
        } << QString::fromUtf16(u"\u00e9a\r\nb") << 4;
        QTest::newRow("parted again by Undo")
            << QString::fromUtf16(u"\u00e9a\rx\nb") << +[](ScriptEditor &editor) {
                   editor.buffer().setSelection(3, 1);
                   QTest::keyClick(&editor, Qt::Key_Delete);
                   QCOMPARE(editor.buffer().length(), std::size_t{5});
                   QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
               } << QString::fromUtf16(u"\u00e9a\rx\nb") << 5;
        QTest::newRow("the program's append undone, then redone")
            << QString::fromUtf16(u"\u00e9a\r") << +[](ScriptEditor &editor) {
                   editor.buffer().append(u"\nb");
                   QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
                   QCOMPARE(editor.buffer().length(), std::size_t{3});
                   QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
               } << QString::fromUtf16(u"\u00e9a\r\nb") << 4;
    }
    void countsUnitsWhenLineEndsJoin() {
        QFETCH(QString, text);
        QFETCH(PutIn, change);
        QFETCH(QString, expected);
        QFETCH(int, position);
        ScriptEditor editor;
        editor.buffer().SetText(text.toStdU16String());
        change(editor);
        QCOMPARE(QString::fromStdU16String(editor.buffer().Text()), expected);
        QCOMPARE(editor.buffer().length(), std::size_t(expected.size()));
        editor.buffer().SetSelStart(std::size_t(position));
        QCOMPARE(editor.buffer().SelStart(), std::size_t(position));
        InsertCode(editor.buffer(), u"^1");
        QCOMPARE(QString::fromStdU16String(editor.buffer().Text()),
                 expected.left(position) + QLatin1String("^1") + expected.mid(position));
    }

    // Long lines wrap, yet only the visible page is laid out, and no annotation is: a later change
    // of the set-up must not bring back the whole-document layout that made edits slow.
    void isSetUpForLargeScripts() {
        ScriptEditor editor;
        QCOMPARE(editor.wrapMode(), QsciScintilla::WrapWord);
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETLAYOUTCACHE),
                 long(QsciScintillaBase::SC_CACHE_PAGE));
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_ANNOTATIONGETVISIBLE),
                 long(QsciScintillaBase::ANNOTATION_HIDDEN));
    }

    void countsPositionsOnLaterLines() {
        // Positions far into a long script go through the line index, not the first line.
        ScriptEditor editor;
        std::u16string line = u"set name \u00e9\U0001F600\r\n";
        std::u16string text;
        for (int i = 0; i < 1000; ++i)
            text += line;
        editor.buffer().SetText(text);
        const std::size_t position = 700 * line.size() + 10;
        editor.buffer().SetSelStart(position);
        QCOMPARE(editor.buffer().SelStart(), position);
        editor.buffer().SetSelLength(2);
        InsertCode(editor.buffer(), u"^3");
        text.replace(position, 2, u"^3");
        QCOMPARE(editor.buffer().Text(), text);
        QCOMPARE(editor.buffer().SelStart(), position + 2);
    }

    void undoBringsBackWhatACommandChanged() {
        ScriptEditor editor;
        editor.buffer().SetText(u"set name a\r\n");
        const auto undone = [&] {
            editor.undo();
            return editor.buffer().Text();
        };
        editor.buffer().clear();
        QCOMPARE(undone(), u"set name a\r\n");
        editor.buffer().SetSelStart(4);
        editor.buffer().SetSelLength(4);
        InsertCode(editor.buffer(), u"^1");
        QCOMPARE(editor.buffer().Text(), u"set ^1 a\r\n");
        QCOMPARE(undone(), u"set name a\r\n");
        editor.buffer().append(u"wait 10\r\n");
        QCOMPARE(undone(), u"set name a\r\n");
    }

    void assistiveToolsReadUtf16Offsets() {
        ScriptEditor editor;
        editor.show();
        editor.buffer().SetText(u"set name \U0001F600x\r\nwait 10\r\n");
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&editor);
        QVERIFY(accessible);
        QAccessibleTextInterface *text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 23);
        QCOMPARE(text->text(9, 12), QString::fromUtf16(u"\U0001F600x"));
        QCOMPARE(accessible->text(QAccessible::Value).size(), 23);

        text->setSelection(0, 9, 11);
        QCOMPARE(editor.buffer().SelStart(), std::size_t{9});
        QCOMPARE(editor.buffer().SelLength(), std::size_t{2});
        QCOMPARE(text->selectionCount(), 1);
        text->setCursorPosition(14);
        QCOMPARE(text->cursorPosition(), 14);
        QVERIFY(text->characterRect(14).isValid());

        accessible->editableTextInterface()->replaceText(0, 3, "SET");
        QCOMPARE(editor.buffer().Text(), u"SET name \U0001F600x\r\nwait 10\r\n");
    }

    // A selection the program makes is drawn where it now is and taken off where it was, and no
    // more is repainted: a code put in far down the page repaints its own line, not every line
    // above it.
    void selectingRepaintsWhatItChanges() {
        ScriptEditor editor;
        editor.resize(300, 200);
        const std::u16string pair = u"set name abcdef\r\nwait 10\r\n";
        std::u16string text;
        for (int i = 0; i < 40; ++i)
            text += pair;
        editor.buffer().SetText(text);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const auto selectionBlue = [](QColor colour) { return colour == QColor(0x3A, 0x6E, 0xD0); };
        const auto lineShown = [&editor](std::size_t position) {
            const QImage window = editor.screen()->grabWindow(editor.winId()).toImage();
            const QRect line = editor.pointAt(position);
            return window.copy(QRect(editor.viewport()->mapTo(&editor, line.topLeft()),
                                     QSize(editor.viewport()->width(), line.height())));
        };
        const std::size_t firstName = 9, thirdName = 2 * pair.size() + 9;
        editor.buffer().setSelection(firstName, 6);
        QTRY_VERIFY(!inkedRows(lineShown(firstName), selectionBlue).isEmpty());
        editor.buffer().setSelection(thirdName, 6);
        QTRY_VERIFY(!inkedRows(lineShown(thirdName), selectionBlue).isEmpty());
        QVERIFY(inkedRows(lineShown(firstName), selectionBlue).isEmpty());

        const std::size_t caret = 5 * pair.size() + 12; // in the sixth name
        editor.buffer().SetSelStart(caret);
        QCoreApplication::processEvents();
        PaintSpy spy(editor.viewport());
        InsertCode(editor.buffer(), u"^1");
        QTRY_VERIFY(!spy.painted.isEmpty());
        const QRect line = editor.pointAt(caret);
        QCOMPARE(spy.painted.boundingRect().top(), line.top());
        QCOMPARE(spy.painted.boundingRect().bottom(), line.bottom());
    }

    void selectAllTakesTheFocus() {
        QWidget window;
        auto *other = new QLineEdit(&window);
        auto *editor = new ScriptEditor(&window);
        editor->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        editor->buffer().selectAll();
        QTRY_VERIFY(editor->hasFocus());
    }
};

QTEST_MAIN(TestEditorBuffer)
#include "test_editor_buffer.moc"
