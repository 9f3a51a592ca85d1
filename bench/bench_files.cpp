// Open and Save As on the real editor and files, each beside a plain read or write of the same
// bytes.
#include "file_dialog.h"
#include "flash_script.h"
#include "prompts.h"
#include "script_editor.h"
#include "script_files.h"
#include "script_options.h"
#include "text_files_qt.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Answers Open and Save As at once with the path it was made with, so the file commands run
// without a window.
class FixedDialog final : public FileDialog {
public:
    explicit FixedDialog(const QString &path)
        : path_(path.toStdU16String()) {}
    bool ShowOpen() override { return choose(); }
    bool ShowSave() override { return choose(); }

private:
    bool choose() {
        FileName = path_;
        return true;
    }
    std::u16string path_;
};

// Aborts the run at any error, warning or question, so a timing is reported only for commands that
// finished without one.
class SilentPrompts final : public Prompts {
public:
    void Error(std::u16string_view, std::u16string_view) override { std::abort(); }
    void Warning(std::u16string_view, std::u16string_view) override { std::abort(); }
    bool Confirm(std::u16string_view, std::u16string_view) override { std::abort(); }
};

// One temporary folder for the whole process, made on the first call and removed as the static is
// destroyed at exit.
const QTemporaryDir &folder() {
    static const QTemporaryDir dir;
    return dir;
}

// Writes the file on the first call only; later calls return the same path. Steps are written
// until at least 20 << 20 = 20,971,520 bytes, so the file ends on a whole step and may pass that
// size by less than one.
QString twentyMegabyteFile() {
    static const QString path = [] {
        const QString name = folder().filePath("large.cfg");
        const QByteArray step =
            QString::fromStdU16String(FlashStep({u"-=ZOK=-", u"Quillo-", {}, u"10"})).toUtf8();
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        for (qint64 written = 0; written < 20 << 20; written += step.size())
            file.write(step);
        return name;
    }();
    return path;
}

// Empties the editor and its undo history outside the timed part, so each open starts from the
// same state.
void clear(ScriptEditor &editor, benchmark::State &state) {
    state.PauseTiming();
    editor.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    state.ResumeTiming();
}

void OpenTwentyMegabytes(benchmark::State &state) {
    ScriptEditor editor;
    FixedDialog dialog(twentyMegabyteFile());
    QtTextFiles files;
    SilentPrompts prompts;
    for (auto _ : state) {
        clear(editor, state);
        OpenScriptFile(editor.buffer(), {dialog, files, prompts});
    }
}
BENCHMARK(OpenTwentyMegabytes)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

// The same bytes read with QFile, decoded in the system encoding and set as the widget's text, for
// comparison with OpenTwentyMegabytes.
void PlainReadDecodeSetText(benchmark::State &state) {
    ScriptEditor editor;
    for (auto _ : state) {
        clear(editor, state);
        QFile file(twentyMegabyteFile());
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        editor.setText(QStringDecoder(QStringConverter::System)(file.readAll()));
    }
}
BENCHMARK(PlainReadDecodeSetText)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

// The script is made once, and each iteration saves the same text over saved.cfg.
void SaveLargestScript(benchmark::State &state) {
    ScriptEditor editor;
    AppendFlashScript(editor.buffer(), {u"-=ZOK=-", u"Quillo-", u"32767", u"10"});
    FixedDialog dialog(folder().filePath("saved.cfg"));
    QtTextFiles files;
    SilentPrompts prompts;
    for (auto _ : state)
        SaveScriptFile(editor.buffer(), {dialog, files, prompts});
}
BENCHMARK(SaveLargestScript)->Unit(benchmark::kMillisecond);

// 32767 steps as UTF-8 and a closing CRLF, written through QSaveFile, which writes elsewhere and
// replaces the file on commit.
void PlainSaveFileWrite(benchmark::State &state) {
    const QByteArray bytes =
        QString::fromStdU16String(FlashStep({u"-=ZOK=-", u"Quillo-", {}, u"10"}))
            .repeated(32767)
            .toUtf8() +
        "\r\n";
    for (auto _ : state) {
        QSaveFile file(folder().filePath("plain.cfg"));
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(bytes);
        file.commit();
    }
}
BENCHMARK(PlainSaveFileWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Set before QApplication starts, so the widgets run on the offscreen platform without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
