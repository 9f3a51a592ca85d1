// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a swatch click asks of the editor: every message sent to it, the program's and those the
// widget sends itself, counted beside the widget's own insert of the same code at the same caret.
// The test program stands in for the widget's message calls and hands each to the real one.
#include "platform/script_editor.h"
#include "script/colour_palette.h"
#include "tests/design.h"
#include "ui/name_preview.h"

#include <Qsci/qsciscintilla.h>

#include <QtTest>

#include <dlfcn.h>

using namespace vexlume;

namespace {

// The messages sent while counting.
long sent = 0;
bool counting = false;

template <typename Real> Real realSend(const char *symbol) {
    static_assert(std::is_pointer_v<Real>);
    return reinterpret_cast<Real>(dlsym(RTLD_NEXT, symbol));
}

long count() {
    sent += counting;
    return 0;
}

// Counts the messages that one piece of work sends.
long messagesOf(const std::function<void()> &work) {
    QCoreApplication::processEvents();
    sent = 0;
    counting = true;
    work();
    counting = false;
    return sent;
}

} // namespace

// Each form the program and the widget use, counted and passed on (member functions take the
// object first).
long QsciScintillaBase::SendScintilla(unsigned int msg, unsigned long wParam, long lParam) const {
    static const auto real =
        realSend<long (*)(const QsciScintillaBase *, unsigned, unsigned long, long)>(
            "_ZNK17QsciScintillaBase13SendScintillaEjml");
    count();
    return real(this, msg, wParam, lParam);
}
long QsciScintillaBase::SendScintilla(unsigned int msg, unsigned long wParam, void *lParam) const {
    static const auto real =
        realSend<long (*)(const QsciScintillaBase *, unsigned, unsigned long, void *)>(
            "_ZNK17QsciScintillaBase13SendScintillaEjmPv");
    count();
    return real(this, msg, wParam, lParam);
}
long QsciScintillaBase::SendScintilla(unsigned int msg, uintptr_t wParam,
                                      const char *lParam) const {
    static const auto real =
        realSend<long (*)(const QsciScintillaBase *, unsigned, uintptr_t, const char *)>(
            "_ZNK17QsciScintillaBase13SendScintillaEjmPKc");
    count();
    return real(this, msg, wParam, lParam);
}
long QsciScintillaBase::SendScintilla(unsigned int msg, const char *lParam) const {
    static const auto real = realSend<long (*)(const QsciScintillaBase *, unsigned, const char *)>(
        "_ZNK17QsciScintillaBase13SendScintillaEjPKc");
    count();
    return real(this, msg, lParam);
}
long QsciScintillaBase::SendScintilla(unsigned int msg, long wParam) const {
    static const auto real = realSend<long (*)(const QsciScintillaBase *, unsigned, long)>(
        "_ZNK17QsciScintillaBase13SendScintillaEjl");
    count();
    return real(this, msg, wParam);
}
long QsciScintillaBase::SendScintilla(unsigned int msg, int wParam) const {
    static const auto real = realSend<long (*)(const QsciScintillaBase *, unsigned, int)>(
        "_ZNK17QsciScintillaBase13SendScintillaEji");
    count();
    return real(this, msg, wParam);
}
long QsciScintillaBase::SendScintilla(unsigned int msg, long cpMin, long cpMax,
                                      char *lpstrText) const {
    static const auto real =
        realSend<long (*)(const QsciScintillaBase *, unsigned, long, long, char *)>(
            "_ZNK17QsciScintillaBase13SendScintillaEjllPc");
    count();
    return real(this, msg, cpMin, cpMax, lpstrText);
}

class TestEditorMessages : public QObject {
    Q_OBJECT

private slots:
    void swatchClickCostsAboutAPlainInsert();
};

// A swatch click into a name of a long script, the code put in at the caret, against the widget's
// own insert of the same code at the same place: at most twice its messages. The preview that the
// window shows after the click reads the line and its place on screen besides; its count is shown.
void TestEditorMessages::swatchClickCostsAboutAPlainInsert() {
    QString script;
    for (int i = 0; i < 1000; ++i)
        script += QStringView(design::kDefaultStep);
    const long intoName = 16; // between "-=ZOK=-" and "Quillo-", in bytes and units alike

    QsciScintilla bare;
    bare.setText(script);
    bare.show();
    bare.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, intoName);
    const long plain =
        messagesOf([&] { bare.SendScintilla(QsciScintillaBase::SCI_REPLACESEL, 0UL, "^1"); });

    ScriptEditor editor;
    editor.buffer().SetText(script.toStdU16String());
    editor.show();
    editor.buffer().SetSelStart(std::size_t(intoName));
    const long click = messagesOf([&] { InsertCode(editor.buffer(), u"^1"); });
    QCOMPARE(editor.buffer().textAt(0, 24), u"set name -=ZOK=-^1Quillo");
    QCOMPARE(editor.buffer().SelStart(), std::size_t{18});
    QCOMPARE(editor.buffer().SelLength(), std::size_t{0});

    NamePreview preview(&editor);
    const long previewed =
        messagesOf([&] { preview.showAfterClick([&] { InsertCode(editor.buffer(), u"^2"); }); });
    QVERIFY(preview.isVisible());
    qInfo("messages: a plain insert %ld, a swatch click %ld, the click with its preview %ld", plain,
          click, previewed);
    QVERIFY2(click <= 2 * plain, qPrintable(QString::number(click)));
}

QTEST_MAIN(TestEditorMessages)
#include "test_editor_messages.moc"
