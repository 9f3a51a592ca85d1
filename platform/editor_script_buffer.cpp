// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/editor_script_buffer.h"

#include "platform/freed_memory.h"
#include "platform/qt_strings.h"
#include "script/utf16.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <new>

namespace vexlume {

namespace {

QByteArray utf8(std::u16string_view text) {
    return qtView(text).toUtf8();
}

// How many UTF-16 units the UTF-8 character with this lead byte takes.
std::size_t unitsOfLeadByte(unsigned char lead) {
    return lead >= 0xF0 ? 2 : 1;
}

std::size_t utf8LengthOfLeadByte(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

bool isAscii(std::string_view bytes) {
    // The bytes of a block OR-ed together, which compiles to wide loads: every byte Open puts in
    // is looked at.
    constexpr std::size_t kBlock = 4096;
    for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
        unsigned char seen = 0;
        for (const char byte : bytes.substr(at, kBlock))
            seen |= static_cast<unsigned char>(byte);
        if (seen >= 0x80)
            return false;
    }
    return true;
}

// Every change notification but those of inserted and deleted text, which always carry one of
// these flags.
constexpr unsigned long kQuietMask =
    QsciScintillaBase::SC_MODEVENTMASKALL &
    ~(QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT |
      QsciScintillaBase::SC_PERFORMED_USER | QsciScintillaBase::SC_PERFORMED_UNDO |
      QsciScintillaBase::SC_PERFORMED_REDO | QsciScintillaBase::SC_MULTISTEPUNDOREDO |
      QsciScintillaBase::SC_LASTSTEPINUNDOREDO | QsciScintillaBase::SC_MULTILINEUNDOREDO |
      QsciScintillaBase::SC_STARTACTION);

// A change smaller than this is left to Scintilla's own growth: making room exactly would take
// away the spare room it keeps, and the next key would move the whole buffer again.
constexpr std::size_t kLargeChange = std::size_t{64} << 10;

// Throws std::bad_alloc unless this many bytes can be had at once. One byte is written, so that
// the request is not optimised away; the rest is never touched and costs nothing.
void requireMemory(std::size_t bytes) {
    void *const probe = ::operator new(bytes);
    *static_cast<volatile char *>(probe) = 0;
    ::operator delete(probe);
}

} // namespace

EditorScriptBuffer::EditorScriptBuffer(QsciScintilla &editor)
    : editor_(editor)
    , watch_(QObject::connect(&editor, &QsciScintillaBase::SCN_MODIFIED, &editor,
                              [this](int position, int type, const char *, int length) {
                                  textChanging(type, position, length);
                              })) {
    unseen_ = {0, byteLength()};
    refreshNotifications();
}

EditorScriptBuffer::~EditorScriptBuffer() {
    QObject::disconnect(watch_);
}

void EditorScriptBuffer::textChanging(int type, long position, long length) {
    // Scintilla tells before every insert and removal, whoever makes it (a key, a paste, a drop,
    // Undo, Redo, this buffer), whatever refreshNotifications() chooses. The notice before an
    // insert carries no text through QScintilla, and the one after it is off, so what an insert
    // put in is looked at when the next change comes or a position is asked for, whichever comes
    // first: until then it stands where it went in.
    if (!(type & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE)))
        return;
    indexesUnits();
    const long end = position + length;
    if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT) {
        unseen_ = {position, end};
        // Text put in between the two halves of a line end parts them.
        stale_ = indexed_ && joinsAcross(position, position);
    } else {
        // Taking text out may join a lone carriage return to a line feed, or part the two halves
        // of a line end at either of its ends.
        stale_ = indexed_ && (joinsAcross(position, end) || joinsAcross(position, position) ||
                              joinsAcross(end, end));
    }
}

bool EditorScriptBuffer::indexesUnits() const {
    if (unseen_.from != unseen_.to) {
        const long end = std::min(unseen_.to, byteLength());
        const long from = std::min(unseen_.from, end);
        unseen_ = {};
        if (indexed_) {
            stale_ = stale_ || joinsAcross(from, from) || joinsAcross(end, end);
        } else {
            const auto *bytes = reinterpret_cast<const char *>(
                send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, end - from));
            stale_ = !isAscii({bytes, std::size_t(end - from)});
        }
    }
    if (stale_) {
        // Made afresh: the first time, or when the index lost count.
        if (indexed_)
            send(QsciScintillaBase::SCI_RELEASELINECHARACTERINDEX,
                 QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
        send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
             QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
        // Scintilla grows the index a line at a time, leaving the smaller copies freed behind it.
        returnFreedMemory();
        indexed_ = true;
        stale_ = false;
    }
    return indexed_;
}

long EditorScriptBuffer::byteLength() const {
    return send(QsciScintillaBase::SCI_GETLENGTH);
}

void EditorScriptBuffer::refreshNotifications() {
    send(QsciScintillaBase::SCI_SETMODEVENTMASK,
         QAccessible::isActive() ? static_cast<unsigned long>(QsciScintillaBase::SC_MODEVENTMASKALL)
                                 : kQuietMask);
}

long EditorScriptBuffer::send(unsigned int message, unsigned long wParam, long lParam) const {
    return editor_.SendScintilla(message, wParam, lParam);
}

long EditorScriptBuffer::bytesAt(std::size_t position) const {
    if (!indexesUnits())
        return long(std::min(position, std::size_t(byteLength())));
    const long line = send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, position,
                           QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    long bytes = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    std::size_t units = send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                             QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    if (units == position)
        return bytes;
    // Walked by hand: Scintilla's own relative walk does not stop inside a surrogate pair. A unit
    // takes at most three bytes, and the walk reads one character past the position.
    const long end =
        std::min(send(QsciScintillaBase::SCI_GETLENGTH), bytes + 3 * long(position - units) + 4);
    const auto *text = reinterpret_cast<const unsigned char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, bytes, end - bytes));
    const unsigned char *at = text;
    while (at < text + (end - bytes)) {
        const std::size_t next = units + unitsOfLeadByte(*at);
        if (next > position)
            break;
        units = next;
        at += utf8LengthOfLeadByte(*at);
    }
    return bytes + long(at - text);
}

std::size_t EditorScriptBuffer::unitsAt(long bytes) const {
    if (!indexesUnits())
        return std::size_t(std::clamp(bytes, 0L, byteLength()));
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, bytes);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    return std::size_t(send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                            QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16)) +
           std::size_t(send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, bytes));
}

std::size_t EditorScriptBuffer::length() const {
    if (!indexesUnits())
        return std::size_t(byteLength());
    // The index's start of the line after the last is the end of the text.
    return std::size_t(send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE,
                            send(QsciScintillaBase::SCI_GETLINECOUNT),
                            QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
}

QString EditorScriptBuffer::textOfBytes(long from, long to) const {
    // Read straight from Scintilla's buffer with an explicit length: a NUL character is text too.
    const auto *bytes = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
    // QString::fromUtf8 would drop a byte-order mark at the start: it is a character of the text.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes, to - from));
}

std::u16string EditorScriptBuffer::Text() const {
    return textOfBytes(0, send(QsciScintillaBase::SCI_GETLENGTH)).toStdU16String();
}

std::u16string EditorScriptBuffer::units(std::size_t start, std::size_t count) const {
    // Read whole characters around the range, then cut it out: start may fall inside a pair.
    const long from = bytesAt(start);
    const std::size_t fromUnits = unitsAt(from);
    const long to = bytesAt(start + count + 1);
    return textOfBytes(from, to).toStdU16String().substr(start - fromUnits, count);
}

bool EditorScriptBuffer::bytePieces(const std::function<bool(std::string_view)> &take) const {
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    constexpr long kPieceBytes = long(kStepUnits);
    for (long from = 0; from < length;) {
        // Three bytes more than the piece, to find where its last character ends; read in place,
        // which moves Scintilla's gap at most once.
        const long reach = std::min(length, from + kPieceBytes + 3) - from;
        const auto *bytes = reinterpret_cast<const char *>(
            send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, reach));
        long cut = std::min(reach, kPieceBytes);
        while (cut < reach && cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        if (!take(std::string_view(bytes, std::size_t(cut))))
            return false;
        from += cut;
    }
    return true;
}

bool EditorScriptBuffer::readInPieces(const TakePiece &take) const {
    // Each piece decoded into one buffer used again and again; a byte-order mark at the start is
    // text too.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    std::u16string piece;
    return bytePieces([&](std::string_view bytes) {
        const qsizetype size = qsizetype(bytes.size());
        if (const qsizetype room = decoder.requiredSpace(size); qsizetype(piece.size()) < room)
            piece.resize(std::size_t(room));
        QChar *const start = reinterpret_cast<QChar *>(piece.data());
        const QChar *const end = decoder.appendToBuffer(start, QByteArrayView(bytes.data(), size));
        return take(std::u16string_view(piece.data(), std::size_t(end - start)));
    });
}

std::optional<bool> EditorScriptBuffer::readUtf8InPieces(const TakeUtf8 &take) const {
    const auto total = std::size_t(send(QsciScintillaBase::SCI_GETLENGTH));
    return bytePieces([&](std::string_view bytes) { return take(bytes, total); });
}

long EditorScriptBuffer::bytesOf(Anchor anchor, std::size_t position) const {
    switch (anchor) {
    case Anchor::Caret:
        return send(QsciScintillaBase::SCI_GETCURRENTPOS);
    case Anchor::SelectionStart:
        return send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    case Anchor::Position:
        break;
    }
    return bytesAt(position);
}

ScriptBuffer::LineStart EditorScriptBuffer::lineStart(Anchor anchor, std::size_t position,
                                                      std::size_t most) const {
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, bytesOf(anchor, position));
    const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long end = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    // A unit takes at most three bytes: no more is read than `most` units can take.
    const long reach = std::min(end, start + 3 * long(std::min<std::size_t>(most, end)) + 3);
    std::u16string text = textOfBytes(start, reach).toStdU16String();
    if (reach == end && text.size() <= most)
        return {std::move(text), true};
    text.resize(pieceEnd(text, 0, most));
    return {std::move(text), false};
}

ScriptBuffer::Point EditorScriptBuffer::point(Anchor anchor, std::size_t position) const {
    const long bytes = bytesOf(anchor, position);
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, bytes);
    return {int(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, bytes)),
            int(send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, bytes)),
            int(send(QsciScintillaBase::SCI_TEXTHEIGHT, line))};
}

ScriptBuffer::Selection EditorScriptBuffer::selection() const {
    const std::size_t start = unitsAt(send(QsciScintillaBase::SCI_GETSELECTIONSTART));
    const std::size_t end = unitsAt(send(QsciScintillaBase::SCI_GETSELECTIONEND));
    return {start, end - start};
}

bool EditorScriptBuffer::selectionIsEmpty() const {
    return send(QsciScintillaBase::SCI_GETSELECTIONEMPTY) != 0;
}

bool EditorScriptBuffer::replaceSelection(std::u16string_view s) {
    // A short text without line ends, surrogates or NUL characters, put in at the caret, cannot
    // join a carriage return to a line feed nor leave the caret inside a pair, and Scintilla's
    // own insert (which ends at a NUL) then does all of it, where a swatch click would otherwise
    // ask for the selection, the positions and the characters around them.
    const bool plain =
        !s.empty() && s.size() < kLargeChange && std::none_of(s.begin(), s.end(), [](char16_t c) {
            return c == u'\r' || c == u'\n' || c == u'\0' || isHighSurrogate(c) ||
                   isLowSurrogate(c);
        });
    if (!plain || !selectionIsEmpty())
        return false;
    const QByteArray bytes = utf8(s);
    editor_.SendScintilla(QsciScintillaBase::SCI_REPLACESEL, uintptr_t(0), bytes.constData());
    return true;
}

void EditorScriptBuffer::replaceBytes(long from, long to, std::u16string_view text) {
    // Scintilla's own target replacement, unlike QsciScintilla::setText, keeps the undo history
    // (so the user can take back a Clear), and it takes an explicit length, so a NUL character in
    // the text survives. One undo step covers the removal and the insertion.
    const QByteArray bytes = utf8(text);
    makeRoomFor(std::size_t(bytes.size()), std::size_t(to - from));
    send(QsciScintillaBase::SCI_BEGINUNDOACTION);
    send(QsciScintillaBase::SCI_SETTARGETRANGE, from, to);
    editor_.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(bytes.size()),
                          bytes.constData());
    send(QsciScintillaBase::SCI_ENDUNDOACTION);
}

bool EditorScriptBuffer::joinsAcross(long before, long after) const {
    return before > 0 && send(QsciScintillaBase::SCI_GETCHARAT, before - 1) == '\r' &&
           send(QsciScintillaBase::SCI_GETCHARAT, after) == '\n';
}

void EditorScriptBuffer::replaceWhole(std::u16string_view text) {
    replaceBytes(0, send(QsciScintillaBase::SCI_GETLENGTH), text);
}

void EditorScriptBuffer::appendUnits(std::u16string_view piece) {
    const QByteArray bytes = utf8(piece);
    appendUtf8({bytes.constData(), std::size_t(bytes.size())});
}

void EditorScriptBuffer::appendUtf8(std::string_view piece) {
    editor_.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, uintptr_t(piece.size()), piece.data());
    throwIfOutOfMemory();
}

void EditorScriptBuffer::throwIfOutOfMemory() {
    // Scintilla catches its own std::bad_alloc and only notes it.
    if (send(QsciScintillaBase::SCI_GETSTATUS) != QsciScintillaBase::SC_STATUS_BADALLOC)
        return;
    send(QsciScintillaBase::SCI_SETSTATUS, QsciScintillaBase::SC_STATUS_OK);
    throw std::bad_alloc();
}

void EditorScriptBuffer::replaceUnits(std::size_t start, std::size_t count, std::u16string_view s) {
    replaceBytes(bytesAt(start), bytesAt(start + count), s);
}

void EditorScriptBuffer::select(Selection selection) {
    const long start = bytesAt(selection.start);
    const long end = selection.length == 0 ? start : bytesAt(selection.start + selection.length);
    // Not SCI_SETSEL: it repaints everything from the start of the text to the new selection,
    // a whole page after each swatch click near the end of a long script. These repaint only
    // what the old and the new selection cover.
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, start);
    if (end != start)
        send(QsciScintillaBase::SCI_SETCURRENTPOS, end);
    send(QsciScintillaBase::SCI_SCROLLCARET);
}

void EditorScriptBuffer::makeRoom(std::size_t bytes) {
    makeRoomFor(bytes);
}

void EditorScriptBuffer::makeRoomFor(std::size_t inserted, std::size_t removed) {
    if (inserted < kLargeChange && removed < kLargeChange)
        return;
    // Scintilla is no place for memory to run out. It grows a buffer by counting the new room
    // first and allocating it after: when that fails, the buffer claims room it does not have,
    // and the next key writes past its end. And a change that fails half-way leaves the document
    // refusing every later one. So the memory of the whole change is asked for first: the buffer
    // is moved into one of the new size while the old one is still held; after that the undo
    // history keeps a copy of what goes in and of what goes out, and the line index about as much
    // again as the text inserted.
    const std::size_t length = std::size_t(send(QsciScintillaBase::SCI_GETLENGTH));
    // One byte more, as Scintilla moves its whole buffer again to insert text exactly as long as
    // the room left.
    const std::size_t grown = length + inserted + 1;
    requireMemory(std::max(grown, 3 * inserted + removed + 1));
    send(QsciScintillaBase::SCI_ALLOCATE, grown);
    throwIfOutOfMemory();
}

void EditorScriptBuffer::beginChange() {
    send(QsciScintillaBase::SCI_BEGINUNDOACTION);
}

void EditorScriptBuffer::endChange() {
    send(QsciScintillaBase::SCI_ENDUNDOACTION);
}

void EditorScriptBuffer::SetFocus() {
    editor_.setFocus(Qt::OtherFocusReason);
}

void EditorScriptBuffer::scrollToTop() {
    send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 0);
    send(QsciScintillaBase::SCI_SETXOFFSET, 0);
}

} // namespace vexlume
