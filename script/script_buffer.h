// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/script_text.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexlume {

// The script editor's text and selection. Positions and lengths count UTF-16 code units, so a
// LINE_END counts as two. The rules of every operation live here, once; a backing (the in-memory
// model, the real editor) supplies only Text, length, SetFocus and the primitives below, and may
// read its text in pieces its own way.
//
// A position that would fall between the two halves of a CR LF pair or of a surrogate pair moves
// to the start of that pair: neither half means anything alone, and the editor cannot show a caret
// there.
class ScriptBuffer {
public:
    // Told how far long work has come (done of total); false stops it.
    using Progress = std::function<bool(std::size_t done, std::size_t total)>;
    // How much appendInSteps appends between two looks at its progress, at most, but for a
    // longer line (steps hold whole lines): about a twentieth of a second of the editor's work.
    static constexpr std::size_t kStepUnits = std::size_t{1} << 20;
    // The most UTF-16 units a script holds, 134,217,728: Open, Create script, a drop and a paste
    // that would take it further are refused, so that the user hears of it before the machine
    // runs out of memory (bench/README.md has what such a script takes).
    static constexpr std::size_t kMaxUnits = std::size_t{1} << 27;

    struct Selection {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    virtual ~ScriptBuffer() = default;

    virtual std::u16string Text() const = 0;
    virtual std::size_t length() const = 0;
    std::size_t SelStart() const { return selection().start; }
    std::size_t SelLength() const { return selection().length; }
    // At most count units of the text from start.
    std::u16string textAt(std::size_t start, std::size_t count) const {
        return units(std::min(start, length()), count);
    }

    // Hands the text to take in order, in pieces of about kStepUnits units at most, none ending
    // inside a surrogate pair, each valid only during its call: so that the whole text is never
    // copied to be read. Stops, and is false, as soon as take is false. By default from one copy
    // of the whole text.
    using TakePiece = std::function<bool(std::u16string_view piece)>;
    virtual bool readInPieces(const TakePiece &take) const;
    // The same as UTF-8, for a backing that keeps it (the real editor), so that a UTF-8 file
    // takes its bytes as they are: take is told the piece and the bytes of the whole text.
    // Nothing, with take never called, for a backing that keeps UTF-16.
    using TakeUtf8 = std::function<bool(std::string_view piece, std::size_t totalBytes)>;
    virtual std::optional<bool> readUtf8InPieces(const TakeUtf8 &) const { return std::nullopt; }

    // The start of the line that holds the caret, the start of the selection or a position,
    // without its line end: at most `most` units of it, cut before a character that would go past
    // them, so that a line of megabytes is not copied to read its first words. `whole` says
    // whether that is all of the line.
    struct LineStart {
        std::u16string text;
        bool whole = true;
    };
    LineStart lineAtCaret(std::size_t most) const { return lineStart(Anchor::Caret, 0, most); }
    LineStart lineAtSelStart(std::size_t most) const {
        return lineStart(Anchor::SelectionStart, 0, most);
    }
    LineStart lineAt(std::size_t position, std::size_t most) const {
        return lineStart(Anchor::Position, std::min(position, length()), most);
    }
    // Where the caret or a position is in the view: its x, and the top and height of its line,
    // in the view's pixels; all 0 for a text no view shows.
    struct Point {
        int x = 0;
        int top = 0;
        int height = 0;
    };
    Point caretPoint() const { return point(Anchor::Caret, 0); }
    Point pointAt(std::size_t position) const {
        return point(Anchor::Position, std::min(position, length()));
    }

    // Replaces everything; the caret goes to the very start and the view back to the top.
    void SetText(std::u16string_view text);
    // Whether count more units would take the script past kMaxUnits.
    bool wouldOverflow(std::size_t count) const {
        return count > kMaxUnits - std::min(length(), kMaxUnits);
    }
    // The same result as SetText(Text() + piece), at the cost of the piece alone.
    void append(std::u16string_view piece);
    // The same, in steps of whole lines of up to kStepUnits and as one change to undo, telling
    // goOn how far it has come after each step. When goOn returns false what was appended is taken
    // out again, the text and the selection are as they were, and the result is false; so they are
    // when memory runs out on the way, and std::bad_alloc goes on to the caller. UTF-8 goes in
    // without its UTF-16 being made first where the backing keeps UTF-8 (the real editor), and its
    // progress counts bytes.
    bool appendInSteps(ScriptText piece, const Progress &goOn);
    // Moves the caret to n (at most the end) and selects nothing.
    void SetSelStart(std::size_t n);
    // Selects n units from SelStart, at most up to the end of the text. Nothing to do for no
    // units when nothing is selected.
    void SetSelLength(std::size_t n);
    // SetSelStart(start) then SetSelLength(length), as one change of the selection.
    void setSelection(std::size_t start, std::size_t length);
    // Replaces the selection (or inserts at the caret) by s; the caret ends just after s.
    void SetSelText(std::u16string_view s);
    virtual void SetFocus() = 0;

    // The Edit menu's commands that act on the text alone.
    // Select all: the editor takes the focus and the whole text is selected.
    void selectAll();
    // Clear: the whole text goes, with no question asked.
    void clear() { SetText({}); }
    // Clear selected: the selection goes; the caret stays where it began.
    void clearSelected() { SetSelText({}); }

protected:
    // What a line or a point is asked for: the caret (the moving end of the selection), the
    // selection's start, or the position given.
    enum class Anchor { Caret, SelectionStart, Position };

    ScriptBuffer() = default;
    ScriptBuffer(const ScriptBuffer &) = delete;
    ScriptBuffer &operator=(const ScriptBuffer &) = delete;

private:
    std::size_t snapped(std::size_t position) const;
    // The selection of at most length units from start, which is on a boundary.
    Selection extended(std::size_t start, std::size_t length) const;
    void resetView();
    template <typename Char, typename Append>
    bool appendSteps(std::basic_string_view<Char> piece, Append append, const Progress &goOn);

    // At most count units from start; fewer at the end of the text.
    virtual std::u16string units(std::size_t start, std::size_t count) const = 0;
    // By default from the whole text, at Text()'s cost.
    virtual LineStart lineStart(Anchor anchor, std::size_t position, std::size_t most) const;
    virtual Point point(Anchor, std::size_t) const { return {}; }
    virtual Selection selection() const = 0;
    virtual bool selectionIsEmpty() const { return selection().length == 0; }
    virtual void replaceWhole(std::u16string_view text) = 0;
    virtual void appendUnits(std::u16string_view piece) = 0;
    // A piece of valid UTF-8 that is text of its own.
    virtual void appendUtf8(std::string_view piece);
    virtual void replaceUnits(std::size_t start, std::size_t count, std::u16string_view s) = 0;
    // SetSelText in one go where the backing can: s in place of the selection, the caret just
    // after it. False when it cannot, with nothing changed.
    virtual bool replaceSelection(std::u16string_view) { return false; }
    // Positions given here are in range and on a boundary.
    virtual void select(Selection selection) = 0;
    virtual void scrollToTop() = 0;
    // Makes room for about this many bytes more text, or throws std::bad_alloc, before a long
    // append changes anything.
    virtual void makeRoom(std::size_t) {}
    // Everything between the two is one step for the editor's undo; no effect on the text.
    virtual void beginChange() {}
    virtual void endChange() {}
};

} // namespace vexlume
