// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/script_buffer.h"

#include <QMetaObject>

class QsciScintilla;
class QString;

namespace vexlume {

// The script buffer backed by the real editor. Scintilla keeps UTF-8 and counts bytes; this
// converts through its UTF-16 line index, so every position costs a look-up of its line plus a
// walk along that one line, never a copy of the whole text. While the text is all ASCII a unit is
// a byte, and the index, four bytes a line, is not kept: it is made when the first character
// beyond ASCII goes in, however it goes in (typed, pasted, dropped, undone or set).
class EditorScriptBuffer final : public ScriptBuffer {
public:
    explicit EditorScriptBuffer(QsciScintilla &editor);
    ~EditorScriptBuffer() override;
    EditorScriptBuffer(const EditorScriptBuffer &) = delete;
    EditorScriptBuffer &operator=(const EditorScriptBuffer &) = delete;

    // The byte position of the character boundary at or before a UTF-16 position, and back.
    long bytesAt(std::size_t position) const;
    std::size_t unitsAt(long bytes) const;

    // QScintilla turns the position of every text change into a character offset counted from
    // the start of the text, for assistive tools, so each keystroke or swatch click would cost the
    // length of the script before it. While no assistive tool listens, the editor does without
    // those notifications; call this again when one may have started.
    void refreshNotifications();

    // Makes the editor ready for a change that inserts this many bytes of text and removes that
    // many, or throws std::bad_alloc with nothing changed when memory would run out on the way.
    // Nothing for a small change.
    void makeRoomFor(std::size_t inserted, std::size_t removed = 0);

    std::u16string Text() const override;
    std::size_t length() const override;
    bool readInPieces(const TakePiece &take) const override;
    std::optional<bool> readUtf8InPieces(const TakeUtf8 &take) const override;
    void SetFocus() override;

private:
    std::u16string units(std::size_t start, std::size_t count) const override;
    // Scintilla's bytes in pieces of whole characters, each valid only during its call.
    bool bytePieces(const std::function<bool(std::string_view)> &take) const;
    Selection selection() const override;
    LineStart lineStart(Anchor anchor, std::size_t position, std::size_t most) const override;
    Point point(Anchor anchor, std::size_t position) const override;
    long bytesOf(Anchor anchor, std::size_t position) const;
    bool selectionIsEmpty() const override;
    void replaceWhole(std::u16string_view text) override;
    void appendUnits(std::u16string_view piece) override;
    void appendUtf8(std::string_view piece) override; // as it is: the editor keeps UTF-8
    void replaceUnits(std::size_t start, std::size_t count, std::u16string_view s) override;
    bool replaceSelection(std::u16string_view s) override;
    void select(Selection selection) override;
    void scrollToTop() override;
    void makeRoom(std::size_t bytes) override;
    void beginChange() override;
    void endChange() override;

    // Before each change of the text, with its place in bytes.
    void textChanging(int type, long position, long length);
    // Whether positions go through the UTF-16 index; made first when text put in since the last
    // look holds a character beyond ASCII.
    bool indexesUnits() const;
    long byteLength() const;

    void replaceBytes(long from, long to, std::u16string_view text);
    // Whether the character before `before` is a carriage return and the one at `after` a line
    // feed.
    bool joinsAcross(long before, long after) const;
    // Throws std::bad_alloc when the editor ran out of memory in the last message.
    void throwIfOutOfMemory();
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    QString textOfBytes(long from, long to) const;

    QsciScintilla &editor_;
    QMetaObject::Connection watch_;
    // Once made, the index stays: Undo and Redo can bring back any text the script ever held.
    mutable bool indexed_ = false;
    // The index is to be made afresh. Scintilla's loses count when a change puts a line feed right
    // after a lone carriage return, joining the two into one line end, even for a moment, or
    // parts the two again (Undo, Redo): every later position would be off. Such changes are rare
    // (only text with lone carriage returns allows them), so the index is simply made again then.
    mutable bool stale_ = false;
    // The bytes the last insert put in, not yet looked at; both are kept up to date by what only
    // asks for positions.
    mutable struct {
        long from = 0;
        long to = 0;
    } unseen_;
};

} // namespace vexlume
