// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/script_editor_accessible.h"

#include "platform/script_editor.h"

namespace vexlume {

ScriptEditorAccessible::ScriptEditorAccessible(ScriptEditor *editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

// Matches the exact class name, so a widget whose metaobject names another class gets no interface
// here; for any other object it returns nullptr.
QAccessibleInterface *ScriptEditorAccessible::factory(const QString &className, QObject *object) {
    if (className == QLatin1String(ScriptEditor::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ScriptEditorAccessible(static_cast<ScriptEditor *>(object));
    return nullptr;
}

ScriptEditor *ScriptEditorAccessible::editor() const {
    return static_cast<ScriptEditor *>(widget());
}

// Exposes the read and edit text interfaces that this class implements, and leaves every other
// type to QAccessibleWidget.
void *ScriptEditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ScriptEditorAccessible::text(QAccessible::Text kind) const {
    // The Value is the whole script, taken from the buffer as UTF-16.
    if (kind == QAccessible::Value)
        return QString::fromStdU16String(editor()->buffer().Text());
    return QAccessibleWidget::text(kind);
}

QAccessible::State ScriptEditorAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !editor()->isReadOnly();
    state.readOnly = editor()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// One selection at most, at index 0; with none, or for any other index, both offsets are 0.
// Offsets are UTF-16 units, as the buffer gives them.
void ScriptEditorAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    const ScriptBuffer &buffer = editor()->buffer();
    const bool selected = selectionIndex == 0 && buffer.SelLength() > 0;
    *startOffset = selected ? int(buffer.SelStart()) : 0;
    *endOffset = selected ? int(buffer.SelStart() + buffer.SelLength()) : 0;
}

int ScriptEditorAccessible::selectionCount() const {
    return editor()->buffer().SelLength() > 0 ? 1 : 0;
}

void ScriptEditorAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

// Removing the selection sets the caret at its current place, which leaves nothing selected.
void ScriptEditorAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        setCursorPosition(cursorPosition());
}

// Ignores negative or reversed ranges; the buffer takes a start and a length, so 3 to 7 becomes
// start 3, length 4.
void ScriptEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0 || startOffset < 0 || endOffset < startOffset)
        return;
    editor()->buffer().setSelection(std::size_t(startOffset), std::size_t(endOffset - startOffset));
}

int ScriptEditorAccessible::cursorPosition() const {
    return int(
        editor()->buffer().unitsAt(editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)));
}

// A negative position moves the caret to the start of the text.
void ScriptEditorAccessible::setCursorPosition(int position) {
    editor()->buffer().SetSelStart(std::size_t(std::max(position, 0)));
}

// A negative or reversed range gives an empty string rather than a read out of range.
QString ScriptEditorAccessible::text(int startOffset, int endOffset) const {
    if (startOffset < 0 || endOffset < startOffset)
        return {};
    return QString::fromStdU16String(
        editor()->buffer().textAt(std::size_t(startOffset), std::size_t(endOffset - startOffset)));
}

int ScriptEditorAccessible::characterCount() const {
    return int(editor()->buffer().length());
}

// Scintilla works in bytes, so the offset becomes a byte position, and the next character's x
// gives the width. Where that difference is zero or negative, as at a line end, the width is kept
// at one pixel. The rectangle is mapped from the viewport to the screen.
QRect ScriptEditorAccessible::characterRect(int offset) const {
    const EditorScriptBuffer &script = editor()->buffer();
    const long position = script.bytesAt(std::size_t(std::max(offset, 0)));
    const long next = editor()->SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, position);
    const auto x =
        int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
    const auto y =
        int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
    const auto xNext =
        int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, next));
    const long line = editor()->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    const auto height = int(editor()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line));
    const QRect local(x, y, std::max(xNext - x, 1), height);
    return {editor()->viewport()->mapToGlobal(local.topLeft()), local.size()};
}

// Scintilla answers -1 when the point is not close to any text, and that -1 is passed on
// unchanged.
int ScriptEditorAccessible::offsetAtPoint(const QPoint &point) const {
    const QPoint local = editor()->viewport()->mapFromGlobal(point);
    const long position =
        editor()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                                static_cast<unsigned long>(local.x()), long(local.y()));
    return position < 0 ? -1 : int(editor()->buffer().unitsAt(position));
}

// Scintilla scrolls to show its second argument first and its first argument if it can, so the
// start is what is sure to be seen.
void ScriptEditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
    const EditorScriptBuffer &script = editor()->buffer();
    editor()->SendScintilla(
        QsciScintillaBase::SCI_SCROLLRANGE,
        static_cast<unsigned long>(script.bytesAt(std::size_t(std::max(endIndex, 0)))),
        script.bytesAt(std::size_t(std::max(startIndex, 0))));
}

// One style covers the whole text, so the single run reaches from 0 to the character count, with
// no attributes.
QString ScriptEditorAccessible::attributes(int offset, int *startOffset, int *endOffset) const {
    // One style covers the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void ScriptEditorAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void ScriptEditorAccessible::insertText(int offset, const QString &text) {
    replaceText(offset, offset, text);
}

// Inserting uses an empty range and deleting uses empty text: both select the range, then replace
// the selection.
void ScriptEditorAccessible::replaceText(int startOffset, int endOffset, const QString &text) {
    setSelection(0, startOffset, endOffset);
    editor()->buffer().SetSelText(text.toStdU16String());
}

} // namespace vexlume
