// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/script_editor.h"

#include "files/messages.h"
#include "platform/file_names.h"
#include "platform/qt_strings.h"
#include "platform/script_editor_accessible.h"
#include "platform/system_colours.h"
#include "platform/text_codec.h"
#include "script/utf8.h"

#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QUrl>

#include <new>

namespace vexlume {

namespace {

void installAccessibleOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(ScriptEditorAccessible::factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

// The script is shown in one style, so the document does without the style byte Scintilla keeps
// for every byte of text otherwise: as much memory again as the text. QsciScintilla still holds
// the handle of the document it made, which it uses again only in setDocument(), never called
// here.
ScriptEditor::UnstyledDocument::UnstyledDocument(QsciScintillaBase &editor) {
    auto *const document = reinterpret_cast<void *>(
        editor.SendScintilla(SCI_CREATEDOCUMENT, 0UL, long(SC_DOCUMENTOPTION_STYLES_NONE)));
    editor.SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    editor.SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document); // the editor holds it now
}

ScriptEditor::ScriptEditor(QWidget *parent)
    : QsciScintilla(parent) {
    installAccessibleOnce();
    setUtf8(true);
    // Enter writes the same line end as the rest of the script; line ends already in the text
    // are kept as they are.
    setEolMode(EolWindows);
    setWrapMode(WrapWord);
    // Setting word wrap also makes Scintilla keep a layout of every line of the document, which
    // each edit then walks (bench/README.md has what that cost). Laying out the visible page only
    // is enough, and long lines still wrap.
    SendScintilla(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    // QScintilla shows annotations by default; the script has none, but while they are shown
    // every inserted line is laid out during the insert.
    setAnnotationDisplay(AnnotationHidden);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SendScintilla(SCI_SETHSCROLLBAR, 0L);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    for (int margin = 0; margin < 5; ++margin)
        setMarginWidth(margin, 0);
    setFolding(NoFoldStyle);
    setAutoCompletionSource(AcsNone);
    setBraceMatching(NoBraceMatch);
    setCaretLineVisible(false);
    setAutoIndent(false);
    // Redo answers Ctrl+Shift+Z as well as Ctrl+Y, as in most editors.
    standardCommands()
        ->find(QsciCommand::Redo)
        ->setAlternateKey(
            QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z).toCombined());

    setFont(QFont());
    setPaper(Qt::black);
    setColor(kRed);
    setCaretForegroundColor(Qt::white);
    setCaretWidth(2);
    setSelectionBackgroundColor(QColor(0x3A, 0x6E, 0xD0));
    setSelectionForegroundColor(Qt::white);
    // The notices before an insert or a delete, which the buffer never turns off.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int type) {
        if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
            emit textChanging();
    });
    connect(this, &QsciScintilla::cursorPositionChanged, this,
            &ScriptEditor::tellCaretAndSelection);
    connect(this, &QsciScintilla::selectionChanged, this, &ScriptEditor::tellCaretAndSelection);
}

void ScriptEditor::tellCaretAndSelection() {
    if (!QAccessible::isActive())
        return;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    QAccessibleTextCursorEvent moved(this, int(buffer_.unitsAt(caret)));
    QAccessible::updateAccessibility(&moved);
    const std::pair selection{SendScintilla(SCI_GETSELECTIONSTART),
                              SendScintilla(SCI_GETSELECTIONEND)};
    if (selection == toldSelection_)
        return;
    toldSelection_ = selection;
    QAccessibleTextSelectionEvent selected(this, int(buffer_.unitsAt(selection.first)),
                                           int(buffer_.unitsAt(selection.second)));
    selected.setCursorPosition(moved.cursorPosition());
    QAccessible::updateAccessibility(&selected);
}

void ScriptEditor::watchMouseRest(int milliseconds) {
    SendScintilla(SCI_SETMOUSEDWELLTIME, milliseconds);
    connect(this, &QsciScintillaBase::SCN_DWELLSTART, this, [this](int position, int x, int y) {
        if (position >= 0) // not when the mouse rests away from any text
            emit mouseRested(buffer_.unitsAt(position), QPoint(x, y));
    });
    connect(this, &QsciScintillaBase::SCN_DWELLEND, this, &ScriptEditor::mouseRestEnded);
}

void ScriptEditor::addContextAction(QAction *action) {
    contextActions_ << action;
}

void ScriptEditor::addEditingAction(QAction *action) {
    editingActions_ << action;
}

void ScriptEditor::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(editingActions_);
    if (!contextActions_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(contextActions_);
    }
    // From the keyboard (the Menu key, Shift+F10), at the caret.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? viewport()->mapToGlobal(caretPoint().bottomLeft())
                          : event->globalPos();
    menu->popup(at);
}

ScriptEditor::DroppedFiles ScriptEditor::droppedFiles(const QMimeData *data) const {
    if (!data || !data->hasUrls() ||
        !isSignalConnected(QMetaMethod::fromSignal(&ScriptEditor::filesDropped)))
        return {};
    const TextCodec codec = TextCodec::forLocale();
    DroppedFiles files;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        if (isOnThisComputer(url))
            files.paths << programFileName(url, codec);
        else
            files.elsewhere << url;
    }
    return files;
}

void ScriptEditor::dragEnterEvent(QDragEnterEvent *event) {
    if (droppedFiles(event->mimeData()).isEmpty())
        return QsciScintilla::dragEnterEvent(event);
    event->acceptProposedAction();
}

void ScriptEditor::dragMoveEvent(QDragMoveEvent *event) {
    if (droppedFiles(event->mimeData()).isEmpty())
        return QsciScintilla::dragMoveEvent(event);
    event->acceptProposedAction();
}

void ScriptEditor::insertGuarded(std::u16string_view title, std::u16string_view what,
                                 const std::function<QString()> &text,
                                 const std::function<void()> &insert) {
    try {
        const QString inserted = text();
        if (buffer_.wouldOverflow(std::size_t(inserted.size())))
            return emit refused(qtString(title), qtString(messages::scriptFull()));
        buffer_.makeRoomFor(
            utf8LengthOfUtf16(programView(inserted)),
            std::size_t(SendScintilla(SCI_GETSELECTIONEND) - SendScintilla(SCI_GETSELECTIONSTART)));
        insert();
    } catch (const std::bad_alloc &) {
        emit refused(qtString(title), qtString(messages::notEnoughMemory(what)));
    }
}

void ScriptEditor::paste() {
    insertGuarded(
        messages::pasteTitle(), messages::pasteWork(),
        [] { return QGuiApplication::clipboard()->text(); }, [this] { QsciScintilla::paste(); });
}

void ScriptEditor::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Paste))
        return paste();
    // Shift+F10 is the context menu key of most desktops, but the toolkit makes a context menu
    // event of the Menu key alone.
    if (event->keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint(), Qt::ShiftModifier);
        return contextMenuEvent(&menu);
    }
    QsciScintilla::keyPressEvent(event);
}

void ScriptEditor::dropEvent(QDropEvent *event) {
    const DroppedFiles files = droppedFiles(event->mimeData());
    if (files.isEmpty()) {
        return insertGuarded(
            messages::dropTitle(), messages::dropWork(),
            [event] { return event->mimeData() ? event->mimeData()->text() : QString(); },
            [this, event] { QsciScintilla::dropEvent(event); });
    }
    event->acceptProposedAction();
    // Nothing of a drop is added while part of it is another computer's.
    if (!files.elsewhere.isEmpty()) {
        const QUrl &url = files.elsewhere.constFirst();
        return emit refused(
            qtString(messages::dropTitle()),
            qtString(messages::onAnotherComputer(url.toDisplayString().toStdU16String(),
                                                 url.host().toStdU16String())));
    }
    emit filesDropped(files.paths);
}

void ScriptEditor::focusInEvent(QFocusEvent *event) {
    // An assistive tool may have started since the editor was made.
    buffer_.refreshNotifications();
    QsciScintilla::focusInEvent(event);
}

} // namespace vexlume
