// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/script_buffer.h"

#include "script/line_end.h"
#include "script/utf16.h"
#include "script/utf8.h"

#include <algorithm>
#include <new>

namespace vexlume {

// Position 0 and any position at or past the end are already boundaries. Otherwise the two units
// around the position decide whether it moves. In "a\r\nb", position 2 lies between CR and LF and
// moves to 1.
std::size_t ScriptBuffer::snapped(std::size_t position) const {
    if (position == 0 || position >= length())
        return position;
    const std::u16string around = units(position - 1, 2);
    const bool insideLineEnd = around == u"\r\n";
    const bool insideSurrogatePair = isHighSurrogate(around[0]) && isLowSurrogate(around[1]);
    return insideLineEnd || insideSurrogatePair ? position - 1 : position;
}

// An empty Selection puts the caret at 0 with nothing selected.
void ScriptBuffer::resetView() {
    select({});
    scrollToTop();
}

void ScriptBuffer::SetText(std::u16string_view text) {
    replaceWhole(text);
    resetView();
}

void ScriptBuffer::append(std::u16string_view piece) {
    appendUnits(piece);
    resetView();
}

template <typename Char, typename Append>
bool ScriptBuffer::appendSteps(std::basic_string_view<Char> piece, Append append,
                               const Progress &goOn) {
    // The old length and selection let takeOut remove exactly the appended tail, restore the
    // selection and close the undo group.
    const std::size_t before = length();
    const Selection kept = selection();
    const auto takeOut = [&] {
        replaceUnits(before, length() - before, {});
        select(kept);
        endChange();
    };
    // makeRoom comes before beginChange and outside the try, so if it throws, nothing has changed
    // and nothing needs taking out.
    makeRoom(piece.size() * sizeof(Char));
    beginChange();
    try {
        for (std::size_t done = 0; done < piece.size();) {
            const std::size_t end = stepEnd(piece, done, kStepUnits);
            append(piece.substr(done, end - done));
            done = end;
            // goOn is not asked after the last step, so an append that has finished cannot be
            // cancelled. Its counts are in Chars, which are bytes for UTF-8.
            if (done < piece.size() && !goOn(done, piece.size())) {
                takeOut();
                return false;
            }
        }
    } catch (const std::bad_alloc &) {
        takeOut(); // what the failed step held is free again
        throw;
    }
    endChange();
    resetView();
    return true;
}

bool ScriptBuffer::appendInSteps(ScriptText piece, const Progress &goOn) {
    if (const auto *utf8 = std::get_if<Utf8Text>(&piece))
        return appendSteps(
            utf8->bytes, [this](std::string_view step) { appendUtf8(step); }, goOn);
    return appendSteps(
        std::get<std::u16string_view>(piece),
        [this](std::u16string_view step) { appendUnits(step); }, goOn);
}

// By default the whole UTF-8 piece is turned into UTF-16 and then appended.
void ScriptBuffer::appendUtf8(std::string_view piece) {
    appendUnits(utf16OfUtf8(piece));
}

bool ScriptBuffer::readInPieces(const TakePiece &take) const {
    // Each piece is a view into this local copy, so it lasts only until the call returns.
    const std::u16string text = Text();
    for (std::size_t done = 0; done < text.size();) {
        const std::size_t end = pieceEnd(text, done, kStepUnits);
        if (!take(std::u16string_view(text).substr(done, end - done)))
            return false;
        done = end;
    }
    return true;
}

ScriptBuffer::LineStart ScriptBuffer::lineStart(Anchor anchor, std::size_t position,
                                                std::size_t most) const {
    const Selection selected = selection();
    // The caret is the end of the selection (start plus length), not its start.
    const std::size_t at = anchor == Anchor::Position         ? position
                           : anchor == Anchor::SelectionStart ? selected.start
                                                              : selected.start + selected.length;
    const std::u16string text = Text();
    std::size_t start = at;
    while (start > 0 && text[start - 1] != u'\r' && text[start - 1] != u'\n')
        --start;
    const std::size_t end = vexlume::lineAt(text, start).first;
    // The line is cut at the lesser of the piece end within most and the line's end, and it is
    // whole only when the two are the same.
    const std::size_t cut = std::min(pieceEnd(text, start, most), end);
    return {text.substr(start, cut - start), cut == end};
}

void ScriptBuffer::SetSelStart(std::size_t n) {
    select({snapped(std::min(n, length())), 0});
}

void ScriptBuffer::SetSelLength(std::size_t n) {
    // Asking for no units when nothing is selected would only select what is already selected.
    if (n == 0 && selectionIsEmpty())
        return;
    select(extended(SelStart(), n));
}

void ScriptBuffer::setSelection(std::size_t start, std::size_t count) {
    select(extended(snapped(std::min(start, length())), count));
}

ScriptBuffer::Selection ScriptBuffer::extended(std::size_t start, std::size_t count) const {
    // The count is first limited to what lies after start, so the sum cannot overflow. In "a\r\n",
    // start 0 and count 2 give an end of 2, which snaps to 1, so the selection is one unit long.
    const std::size_t end = snapped(start + std::min(count, length() - start));
    return {start, end - start};
}

void ScriptBuffer::SetSelText(std::u16string_view s) {
    if (replaceSelection(s))
        return;
    const Selection old = selection();
    replaceUnits(old.start, old.length, s);
    // The caret is snapped because s may end with a CR that meets an LF after it, or with half of
    // a surrogate pair.
    select({snapped(old.start + s.size()), 0});
}

void ScriptBuffer::selectAll() {
    SetFocus();
    setSelection(0, length());
}

} // namespace vexlume
