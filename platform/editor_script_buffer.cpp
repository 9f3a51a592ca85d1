#include "editor_script_buffer.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QByteArray>
#include <QString>

namespace {

QByteArray utf8(std::u16string_view text) {
    return QStringView(text.data(), qsizetype(text.size())).toUtf8();
}

// How many UTF-16 units the UTF-8 character with this lead byte takes.
std::size_t unitsOfLeadByte(unsigned char lead) {
    return lead >= 0xF0 ? 2 : 1;
}

std::size_t utf8LengthOfLeadByte(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// QScintilla turns the position of every change into a character offset counted from the start of
// the text, for assistive tools, so even a two-character swatch code costs the length of the
// script before it. While no assistive tool is listening nobody reads those offsets, so the small
// edits at the caret go without text-change notifications. (Appends and whole-text changes keep
// them: they cost the length of the text anyway, and Scintilla inserts large texts faster with
// them on.) The user's own typing always notifies.
class QuietChange {
public:
    explicit QuietChange(QsciScintilla &editor)
        : editor_(editor)
        , quiet_(!QAccessible::isActive()) {
        if (quiet_) {
            mask_ = editor_.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
            editor_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, kQuietMask);
        }
    }
    ~QuietChange() {
        if (quiet_)
            editor_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                                  static_cast<unsigned long>(mask_));
    }
    QuietChange(const QuietChange &) = delete;
    QuietChange &operator=(const QuietChange &) = delete;

private:
    // Every change notification but those of inserted and deleted text, which always carry
    // one of these flags.
    static constexpr unsigned long kQuietMask =
        QsciScintillaBase::SC_MODEVENTMASKALL &
        ~(QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT |
          QsciScintillaBase::SC_PERFORMED_USER | QsciScintillaBase::SC_PERFORMED_UNDO |
          QsciScintillaBase::SC_PERFORMED_REDO | QsciScintillaBase::SC_MULTISTEPUNDOREDO |
          QsciScintillaBase::SC_LASTSTEPINUNDOREDO | QsciScintillaBase::SC_MULTILINEUNDOREDO |
          QsciScintillaBase::SC_STARTACTION);

    QsciScintilla &editor_;
    const bool quiet_;
    long mask_ = 0;
};

} // namespace

EditorScriptBuffer::EditorScriptBuffer(QsciScintilla &editor)
    : editor_(editor) {
    send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
         QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
}

long EditorScriptBuffer::send(unsigned int message, unsigned long wParam, long lParam) const {
    return editor_.SendScintilla(message, wParam, lParam);
}

long EditorScriptBuffer::bytesAt(std::size_t position) const {
    const long line = send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, position,
                           QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    long bytes = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    std::size_t units = send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                             QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    const long end = send(QsciScintillaBase::SCI_GETLENGTH);
    // Walked by hand: Scintilla's own relative walk does not stop inside a surrogate pair.
    while (bytes < end) {
        const auto lead = static_cast<unsigned char>(send(QsciScintillaBase::SCI_GETCHARAT, bytes));
        const std::size_t next = units + unitsOfLeadByte(lead);
        if (next > position)
            break;
        units = next;
        bytes += long(utf8LengthOfLeadByte(lead));
    }
    return bytes;
}

std::size_t EditorScriptBuffer::unitsAt(long bytes) const {
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, bytes);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    return std::size_t(send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                            QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16)) +
           std::size_t(send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, bytes));
}

std::size_t EditorScriptBuffer::unitCount() const {
    return unitsAt(send(QsciScintillaBase::SCI_GETLENGTH));
}

QString EditorScriptBuffer::textOfBytes(long from, long to) const {
    // Read straight from Scintilla's buffer with an explicit length: a NUL character is text too.
    const auto *bytes = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
    return QString::fromUtf8(bytes, to - from);
}

std::u16string EditorScriptBuffer::wholeText() const {
    return textOfBytes(0, send(QsciScintillaBase::SCI_GETLENGTH)).toStdU16String();
}

std::u16string EditorScriptBuffer::units(std::size_t start, std::size_t count) const {
    // Read whole characters around the range, then cut it out: start may fall inside a pair.
    const long from = bytesAt(start);
    const std::size_t fromUnits = unitsAt(from);
    const long to = bytesAt(start + count + 1);
    return textOfBytes(from, to).toStdU16String().substr(start - fromUnits, count);
}

ScriptBuffer::Selection EditorScriptBuffer::selection() const {
    const std::size_t start = unitsAt(send(QsciScintillaBase::SCI_GETSELECTIONSTART));
    const std::size_t end = unitsAt(send(QsciScintillaBase::SCI_GETSELECTIONEND));
    return {start, end - start};
}

void EditorScriptBuffer::replaceBytes(long from, long to, std::u16string_view text) {
    // Scintilla's own target replacement, unlike QsciScintilla::setText, keeps the undo history
    // (so the user can take back a Clear), and it takes an explicit length, so a NUL character in
    // the text survives. One undo step covers the removal and the insertion.
    const QByteArray bytes = utf8(text);
    send(QsciScintillaBase::SCI_BEGINUNDOACTION);
    send(QsciScintillaBase::SCI_SETTARGETRANGE, from, to);
    editor_.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(bytes.size()),
                          bytes.constData());
    send(QsciScintillaBase::SCI_ENDUNDOACTION);
}

void EditorScriptBuffer::replaceWhole(std::u16string_view text) {
    replaceBytes(0, send(QsciScintillaBase::SCI_GETLENGTH), text);
}

void EditorScriptBuffer::appendUnits(std::u16string_view piece) {
    const QByteArray bytes = utf8(piece);
    editor_.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, uintptr_t(bytes.size()),
                          bytes.constData());
}

void EditorScriptBuffer::replaceUnits(std::size_t start, std::size_t count, std::u16string_view s) {
    const QuietChange quiet(editor_);
    replaceBytes(bytesAt(start), bytesAt(start + count), s);
}

void EditorScriptBuffer::select(Selection selection) {
    const long start = bytesAt(selection.start);
    const long end = selection.length == 0 ? start : bytesAt(selection.start + selection.length);
    send(QsciScintillaBase::SCI_SETSEL, start, end);
}

void EditorScriptBuffer::takeFocus() {
    editor_.setFocus(Qt::OtherFocusReason);
}

void EditorScriptBuffer::scrollToTop() {
    send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 0);
    send(QsciScintillaBase::SCI_SETXOFFSET, 0);
}
