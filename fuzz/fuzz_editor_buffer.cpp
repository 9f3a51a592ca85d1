// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of buffer operations on the in-memory model and on the real editor (offscreen):
// after every operation both hold the same text and selection, or the run stops and prints the
// sequence.
#include "platform/script_editor.h"
#include "script/memory_script_buffer.h"
#include "tests/buffer_operations.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vexlume;

namespace {

// What pieces are made of: line ends whole and in halves, a surrogate pair, NUL, non-ASCII and a
// colour code's caret and digit. Surrogates come in pairs only: the editor keeps UTF-8, which has
// no place for a lone one.
const std::u16string_view kUnits[] = {u"a",       u"\r",     u"\n", u"\r\n", u"\U0001F600",
                                      {u"\0", 1}, u"\u00e9", u"^",  u"1",    u" "};

class Input {
public:
    Input(const std::uint8_t *data, std::size_t size)
        : data_(data)
        , size_(size) {}
    bool atEnd() const { return at_ >= size_; }
    unsigned byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::u16string piece() {
        std::u16string out;
        for (unsigned n = byte() % 6; n > 0; --n)
            out += kUnits[byte() % std::size(kUnits)];
        return out;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Beyond the buffer's operations, what reaches the editor past the buffer: a key's text put in at
// the caret, and Undo then Redo, which leave the text as it was.
enum EditorOperation : int { TypedOp = kBufferOperations, UndoRedoOp, kOperations };

void applyPastTheBuffer(ScriptEditor &editor, MemoryScriptBuffer &model, int op,
                        std::u16string_view piece) {
    if (op == TypedOp) {
        model.SetSelStart(model.SelStart() + model.SelLength());
        model.SetSelText(piece);
        const QByteArray bytes = QStringView(piece.data(), qsizetype(piece.size())).toUtf8();
        editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, uintptr_t(bytes.size()),
                             bytes.constData());
    } else {
        editor.undo();
        editor.redo();
    }
    // Scintilla leaves its caret where it likes (inside a line end it made, after Redo); the
    // positions are what is compared.
    editor.buffer().setSelection(model.SelStart(), model.SelLength());
}

void describe(std::string &done, int op, std::size_t position, std::u16string_view piece) {
    done += ' ' + std::to_string(op) + '(' + std::to_string(position) + ",\"";
    for (const char16_t unit : piece) {
        char hex[8];
        std::snprintf(hex, sizeof hex, unit >= 0x20 && unit < 0x7F ? "%c" : "\\u%04X",
                      unsigned(unit));
        done += hex;
    }
    done += "\")";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    MemoryScriptBuffer model;
    ScriptEditor editor; // a fresh one, so that nothing carries over from the last input
    ScriptBuffer &real = editor.buffer();

    Input input(data, size);
    std::string done;
    while (!input.atEnd()) {
        const int op = int(input.byte() % kOperations);
        const std::size_t position = (input.byte() | input.byte() << 8) % (model.length() + 4);
        const std::u16string piece =
            op == SetTextOp || op == AppendOp || op == SetSelTextOp || op == TypedOp ? input.piece()
                                                                                     : u"";
        if (op < kBufferOperations) {
            applyOperation(model, op, position, piece);
            applyOperation(real, op, position, piece);
        } else {
            applyPastTheBuffer(editor, model, op, piece);
        }
        describe(done, op, position, piece);
        if (real.Text() != model.Text() || real.SelStart() != model.SelStart() ||
            real.SelLength() != model.SelLength() || real.length() != model.length()) {
            std::fprintf(stderr, "The editor and the model differ after:%s\n", done.c_str());
            std::abort();
        }
    }
    return 0;
}
