// Speed of the commands on the real editor, each beside the widget's own way of doing the same.
#include "colour_palette.h"
#include "flash_script.h"
#include "script_editor.h"
#include "script_options.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const ScriptOptions kDefaults{u"-=ZOK=-", u"Quillo-", u"32767", u"10"};

QString largestScript() {
    return QString::fromStdU16String(FlashStep(kDefaults)).repeated(32767);
}

// Each run starts from an empty editor without undo history, outside the timed part.
void reset(ScriptEditor &editor, benchmark::State &state) {
    state.PauseTiming();
    editor.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    state.ResumeTiming();
}

void CreateScript32767(benchmark::State &state) {
    ScriptEditor editor;
    for (auto _ : state) {
        reset(editor, state);
        benchmark::DoNotOptimize(AppendFlashScript(editor.buffer(), kDefaults));
    }
}
BENCHMARK(CreateScript32767)->Unit(benchmark::kMillisecond);

void WidgetSetTextOfTheSameScript(benchmark::State &state) {
    ScriptEditor editor;
    const QString script = largestScript();
    for (auto _ : state) {
        reset(editor, state);
        editor.setText(script);
    }
}
BENCHMARK(WidgetSetTextOfTheSameScript)->Unit(benchmark::kMillisecond);

// A swatch click with the caret at the end of the largest script, and in an empty editor.
void SwatchClick(benchmark::State &state) {
    ScriptEditor editor;
    editor.resize(385, 305);
    editor.show();
    if (state.range(0) != 0)
        editor.buffer().SetText(largestScript().toStdU16String());
    for (auto _ : state) {
        state.PauseTiming();
        editor.buffer().SetSelStart(editor.buffer().Length());
        state.ResumeTiming();
        InsertCode(editor.buffer(), u"^1");
        state.PauseTiming();
        editor.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(SwatchClick)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("at_end_of_largest_script")
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
