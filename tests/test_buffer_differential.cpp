// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of buffer operations applied to the in-memory model and to the real editor:
// after every step both must hold the same text and selection.
#include "platform/script_editor.h"
#include "script/memory_script_buffer.h"
#include "tests/buffer_operations.h"

#include <QtTest>

#include <random>

using namespace vexlume;

namespace {

// Pieces that make the awkward cases likely: line ends whole and split, surrogate pairs,
// non-ASCII, colour codes.
const std::u16string_view kPieces[] = {u"a",          u"set name ", u"\r", u"\n", u"\r\n",
                                       u"\U0001F600", u"\u00e9",    u"^1", u" ",  u"wait 10\r\n"};

// Wraps a seeded mt19937, so one seed always yields the same pieces, positions and operations on
// both buffers.
class Script {
public:
    explicit Script(std::uint32_t seed)
        : random_(seed) {}

    // Joins between 0 and maxPieces pieces, each drawn uniformly from kPieces; with 4 that is 0 to
    // 4 pieces, so the text can be empty.
    std::u16string text(int maxPieces) {
        std::u16string out;
        for (int n = below(maxPieces + 1); n > 0; --n)
            out += kPieces[below(std::size(kPieces))];
        return out;
    }
    // Uniform in 0 to bound - 1; bound must be at least 1.
    int below(std::size_t bound) {
        return int(std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_));
    }

private:
    std::mt19937 random_;
};

} // namespace

class TestBufferDifferential : public QObject {
    Q_OBJECT

private slots:
    void editorMatchesTheModel();
};

// Runs 40 seeds starting at SCRIPT_MAKER_SEED (0 when it is unset or not a number), each for 60
// steps, so every run with the same seed repeats the same operations.
void TestBufferDifferential::editorMatchesTheModel() {
    // Another seed can be tried with SCRIPT_MAKER_SEED=n.
    const std::uint32_t firstSeed = qEnvironmentVariableIntValue("SCRIPT_MAKER_SEED");
    constexpr int kSequences = 40;
    constexpr int kSteps = 60;

    // A fresh model and editor for each seed keeps every sequence independent of the others.
    for (std::uint32_t seed = firstSeed; seed < firstSeed + kSequences; ++seed) {
        Script script(seed);
        MemoryScriptBuffer model;
        ScriptEditor editor;
        ScriptBuffer &real = editor.buffer();
        QString done;

        for (int step = 0; step < kSteps; ++step) {
            const std::u16string piece = script.text(4);
            // Positions reach up to 3 past the model's length, so operations at and beyond the end
            // are tried as well.
            const auto position = std::size_t(script.below(model.length() + 4));
            const int op = script.below(kBufferOperations);
            // The same operation, position and piece go to both buffers; the real one is the
            // editor's own buffer.
            applyOperation(model, op, position, piece);
            applyOperation(real, op, position, piece);
            // Every operation so far is kept, with its piece HTML-escaped, so a failure message
            // lists the whole sequence to replay.
            done += QStringLiteral(" %1(%2,%3)")
                        .arg(op)
                        .arg(position)
                        .arg(QString::fromStdU16String(piece).toHtmlEscaped());
            const QString where =
                QStringLiteral("seed %1, step %2, operations:%3").arg(seed).arg(step).arg(done);
            QVERIFY2(real.Text() == model.Text(), qPrintable(where));
            QVERIFY2(real.SelStart() == model.SelStart(), qPrintable(where));
            QVERIFY2(real.SelLength() == model.SelLength(), qPrintable(where));
            // Length is checked after text and selection, and its message shows the model's text
            // with CR and LF made visible.
            QVERIFY2(real.length() == model.length(),
                     qPrintable(where + QStringLiteral(" length %1, model %2, text %3")
                                            .arg(real.length())
                                            .arg(model.length())
                                            .arg(QString::fromStdU16String(model.Text())
                                                     .replace('\r', "<CR>")
                                                     .replace('\n', "<LF>"))));
        }
    }
}

QTEST_MAIN(TestBufferDifferential)
#include "test_buffer_differential.moc"
