// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures each command on the real editor and files beside a baseline taken in the same run
// (the widget's own way, or a plain read or write of the same bytes), then prints the ratios
// with their goals. "--smoke" runs everything small and once, for the test suite.
#include "bench/stand_ins.h"
#include "bench/until_idle.h"
#include "files/colour_names.h"
#include "files/script_files.h"
#include "platform/script_editor.h"
#include "platform/text_files_qt.h"
#include "script/colour_palette.h"
#include "script/colour_patterns.h"
#include "script/flash_script.h"
#include "script/memory_script_buffer.h"
#include "script/parse_steps.h"
#include "script/script_options.h"
#include "ui/name_preview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>

using namespace vexlume;

namespace {

struct Sizes {
    int steps = 32767;
    std::vector<int> linear{1000, 4000, 16000, 32767};
    std::vector<int> literal{1000, 4000};
    qint64 openBytes = qint64(20) << 20;
    qint64 oneLineBytes = qint64(10) << 20;
    int repetitions = 3;
    int hugeName = 1 << 20; // characters of the name rested on
    double playSeconds = 10;
};

ScriptOptions options(int steps) {
    return {u"-=ZOK=-", u"Quillo-", std::u16string(QString::number(steps).toStdU16String()), u"10"};
}

std::u16string script(int steps) {
    std::u16string text;
    const std::u16string step = flashStep(options(1));
    for (int i = 0; i < steps; ++i)
        text += step;
    return text;
}

// The editor as the window shows it, emptied (undo history included) between runs.
class Editor {
public:
    Editor() {
        editor_.resize(385, 305);
        editor_.show();
    }
    ScriptEditor &widget() { return editor_; }
    ScriptBuffer &buffer() { return editor_.buffer(); }
    void reset(const std::u16string &text = {}) {
        editor_.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
        // Appended, as Create script and Open put a long script into the window.
        if (!text.empty())
            buffer().append(text);
        editor_.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        QCoreApplication::processEvents();
    }

private:
    ScriptEditor editor_;
};

// The widget as it comes, with QScintilla's default set-up: the baseline the editor must beat.
class BareEditor {
public:
    // Wrapping as the script editor must, and nothing else changed.
    explicit BareEditor(bool wrap = false) {
        if (wrap)
            editor_.setWrapMode(QsciScintilla::WrapWord);
        editor_.resize(385, 305);
        editor_.show();
    }
    QsciScintilla &widget() { return editor_; }
    void reset(const QString &text = {}) {
        editor_.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
        if (!text.isEmpty())
            editor_.append(text);
        editor_.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        QCoreApplication::processEvents();
    }

private:
    QsciScintilla editor_;
};

// Runs the body once per iteration; whatever setup does is not timed.
template <typename Setup, typename Body>
void timed(benchmark::State &state, Setup setup, Body body) {
    for (auto _ : state) {
        state.PauseTiming();
        setup();
        state.ResumeTiming();
        body();
    }
}

// Registers a benchmark; a fixed number of iterations, when given, replaces the timed warm-up.
struct Register {
    std::function<benchmark::internal::Benchmark *(const std::string &,
                                                   std::function<void(benchmark::State &)>, int)>
        one;
    benchmark::internal::Benchmark *operator()(const std::string &name,
                                               std::function<void(benchmark::State &)> body,
                                               int iterations = 0) const {
        return one(name, std::move(body), iterations);
    }
};

void registerCreate(const Register &add, const Sizes &sizes) {
    for (int steps : sizes.linear) {
        add("create/" + std::to_string(steps), [steps](benchmark::State &state) {
            Editor editor;
            timed(
                state, [&] { editor.reset(); },
                [&] { AppendFlashScript(editor.buffer(), options(steps)); });
        });
    }
    add("widget setText/" + std::to_string(sizes.steps),
        [steps = sizes.steps](benchmark::State &state) {
            Editor editor;
            const QString text = QString::fromStdU16String(script(steps));
            timed(
                state, [&] { editor.reset(); }, [&] { editor.widget().setText(text); });
        });

    const std::u16string megabyte = script(30000).substr(0, 1 << 20);
    add("create onto 1 MB/" + std::to_string(sizes.steps),
        [megabyte, steps = sizes.steps](benchmark::State &state) {
            Editor editor;
            timed(
                state, [&] { editor.reset(megabyte); },
                [&] { AppendFlashScript(editor.buffer(), options(steps)); });
        });
    for (const bool wrap : {false, true}) {
        add(std::string(wrap ? "wrapping " : "") + "widget append onto 1 MB/" +
                std::to_string(sizes.steps),
            [megabyte, wrap, steps = sizes.steps](benchmark::State &state) {
                BareEditor editor(wrap);
                const QString start = QString::fromStdU16String(megabyte);
                const QString block = QString::fromStdU16String(script(steps));
                timed(
                    state, [&] { editor.reset(start); }, [&] { editor.widget().append(block); });
            });
    }

    // Colour names, Wave over every name of the script that Create script has just made, beside
    // that Create script: a 20-character name.
    const ScriptOptions named{u"-=ZOK=-", u"FlashingNameOf20Char",
                              std::u16string(QString::number(sizes.steps).toStdU16String()), u"10"};
    add("create, 20-character name/" + std::to_string(sizes.steps),
        [named](benchmark::State &state) {
            Editor editor;
            timed(
                state, [&] { editor.reset(); }, [&] { AppendFlashScript(editor.buffer(), named); });
        });
    add("colour names, wave/" + std::to_string(sizes.steps), [named](benchmark::State &state) {
        Editor editor;
        timed(
            state,
            [&] {
                editor.reset();
                AppendFlashScript(editor.buffer(), named);
            },
            [&] {
                ColourNames(editor.buffer(), {ColourPattern::Wave, u"1234567", 0});
            });
    });

    // And as the user waits for it: the command with its progress, then the editor until it has
    // nothing left to wrap, or until it has shown the result (painted it once), beside the bare
    // wrapping widget given the same result to set.
    const PatternOptions wave{ColourPattern::Wave, u"1234567", 0};
    for (const bool shown : {false, true}) {
        const std::string until = shown ? "colour names painted, " : "colour names to idle, ";
        const auto settle = [shown](QWidget &viewport) {
            if (shown)
                untilPainted(viewport);
            else
                secondsUntilIdle();
        };
        add(
            until + "wave/" + std::to_string(sizes.steps),
            [named, wave, settle](benchmark::State &state) {
                Editor editor;
                FailingPrompts prompts;
                timed(
                    state,
                    [&] {
                        editor.reset();
                        AppendFlashScript(editor.buffer(), named);
                        secondsUntilIdle();
                    },
                    [&] {
                        ColourScriptNames(editor.buffer(), wave, prompts);
                        settle(*editor.widget().viewport());
                    });
            },
            3);
        add(
            until + "bare wrapping setText/" + std::to_string(sizes.steps),
            [named, wave, settle](benchmark::State &state) {
                MemoryScriptBuffer coloured;
                AppendFlashScript(coloured, named);
                ColourNames(coloured, wave);
                const QString result = QString::fromStdU16String(coloured.Text());
                BareEditor editor(true);
                // Laying out the visible page only, as the script editor does (window_probe's
                // bare-wrap-open).
                editor.widget().setUtf8(true);
                editor.widget().SendScintilla(QsciScintillaBase::SCI_SETLAYOUTCACHE,
                                              QsciScintillaBase::SC_CACHE_PAGE);
                timed(
                    state,
                    [&] {
                        editor.reset();
                        secondsUntilIdle();
                    },
                    [&] {
                        editor.widget().setText(result);
                        settle(*editor.widget().viewport());
                    });
            },
            3);
    }

    // What appending step by step, rebuilding the whole text each time, would cost.
    for (int steps : sizes.literal) {
        // Seconds per run: one run each is enough to show the difference.
        add(
            "literal rebuild/" + std::to_string(steps),
            [steps](benchmark::State &state) {
                Editor editor;
                const std::u16string step = flashStep(options(1));
                timed(
                    state, [&] { editor.reset(); },
                    [&] {
                        for (int i = 0; i < steps; ++i)
                            editor.buffer().SetText(editor.buffer().Text() + step);
                    });
            },
            1);
    }
}

struct ClickKind {
    bool preview = false; // the name's preview shown after the click, as the window does
    bool painted = false; // the paint that follows timed too
};

// One swatch click per run at `caret` of the editor holding `text`, the click taken back outside
// the timed part.
void clickRuns(benchmark::State &state, const std::u16string &text, std::size_t caret,
               ClickKind kind) {
    Editor editor;
    editor.reset(text);
    std::optional<NamePreview> names;
    if (kind.preview)
        names.emplace(&editor.widget());
    for (auto _ : state) {
        state.PauseTiming();
        editor.widget().undo();
        editor.buffer().SetSelStart(caret);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const auto putCode = [&] { InsertCode(editor.buffer(), kPalette[0].code); };
        if (names)
            names->showAfterClick(putCode);
        else
            putCode();
        if (kind.painted)
            QCoreApplication::processEvents();
    }
}

void registerEditing(const Register &add, const Sizes &sizes) {
    const std::u16string longScript = script(sizes.steps);
    for (const bool full : {false, true}) {
        add(full ? "swatch click/end of long script" : "swatch click/empty editor",
            [full, longScript](benchmark::State &state) {
                const std::u16string text = full ? longScript : std::u16string();
                clickRuns(state, text, text.size(), {});
            });
    }
    // The same two characters put in at the end of the same script by the bare widget.
    add("swatch click/bare widget, end of long script", [longScript](benchmark::State &state) {
        BareEditor editor;
        editor.reset(QString::fromStdU16String(longScript));
        const long end = editor.widget().SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        for (auto _ : state) {
            state.PauseTiming();
            editor.widget().undo();
            editor.widget().SendScintilla(QsciScintillaBase::SCI_GOTOPOS, end);
            QCoreApplication::processEvents();
            state.ResumeTiming();
            editor.widget().SendScintilla(QsciScintillaBase::SCI_REPLACESEL, 0UL, "^1");
        }
    });
    // The same click into the last name of the long script, once as the window does it, with
    // the preview of the name at the caret, and once without; between "-=ZOK=-" and "Quillo-".
    const std::size_t intoName = longScript.size() - 34 + 16;
    for (const bool preview : {false, true}) {
        add(preview ? "swatch click into a name/with preview" : "swatch click into a name/without",
            [preview, longScript, intoName](benchmark::State &state) {
                clickRuns(state, longScript, intoName, {preview, false});
            });
    }
    // And with the paint that follows each click, as a user clicking sees it.
    add("swatch click, painted/empty editor", [](benchmark::State &state) {
        clickRuns(state, {}, 0, {false, true});
    });
    add("swatch click, painted/into a name, without",
        [longScript, intoName](benchmark::State &state) {
            clickRuns(state, longScript, intoName, {false, true});
        });
    add("swatch click, painted/into a name, with preview",
        [longScript, intoName](benchmark::State &state) {
            clickRuns(state, longScript, intoName, {true, true});
        });
    add("select all/ours", [longScript](benchmark::State &state) {
        Editor editor;
        editor.reset(longScript);
        timed(
            state, [&] { editor.buffer().SetSelStart(0); }, [&] { editor.buffer().selectAll(); });
    });
    add("select all/widget", [longScript](benchmark::State &state) {
        Editor editor;
        editor.reset(longScript);
        timed(
            state, [&] { editor.buffer().SetSelStart(0); },
            [&] { editor.widget().selectAll(true); });
    });
    for (const bool ours : {true, false}) {
        add(
            ours ? "clear selected/ours" : "clear selected/widget",
            [ours, longScript](benchmark::State &state) {
                Editor editor;
                editor.reset(longScript);
                const auto selectEverything = [&] {
                    editor.widget().undo();
                    editor.buffer().selectAll();
                };
                timed(state, selectEverything, [&] {
                    if (ours)
                        editor.buffer().clearSelected();
                    else
                        editor.widget().removeSelectedText();
                });
            },
            // Each run first undoes the last one, putting the whole script back, which costs
            // more than the run itself: a fixed number keeps the benchmark short.
            20);
    }
}

// The mouse resting on a name line, the preview shown and painted, on the default step's name
// and on a name as long as a large file: the long one must cost what the short one does.
void registerRest(const Register &add, const Sizes &sizes) {
    for (const bool huge : {false, true}) {
        const std::u16string name =
            huge ? std::u16string(std::size_t(sizes.hugeName), u'n') : u"-=ZOK=-^1Quillo-";
        add(huge ? "rest on a name/huge" : "rest on a name/default",
            [name](benchmark::State &state) {
                Editor editor;
                editor.reset(u"set name " + name + u"\r\nwait 10\r\n");
                NamePreview preview(&editor.widget());
                QApplication::setActiveWindow(&editor.widget());
                const QPoint at = editor.widget().pointAt(12).topLeft();
                for (auto _ : state) {
                    state.PauseTiming();
                    preview.hide();
                    QCoreApplication::processEvents();
                    state.ResumeTiming();
                    emit editor.widget().mouseRested(12, at);
                    QCoreApplication::processEvents(); // its paint
                }
                if (!preview.isVisible())
                    state.SkipWithError("the preview did not show");
            });
    }
}

void registerFiles(const Register &add, const Sizes &sizes, const QTemporaryDir &folder) {
    const QString large = folder.filePath("large.cfg");
    {
        const QByteArray step = QString::fromStdU16String(flashStep(options(1))).toUtf8();
        QFile file(large);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        for (qint64 written = 0; written < sizes.openBytes; written += step.size())
            file.write(step);
    }
    add("open/ours", [large](benchmark::State &state) {
        Editor editor;
        FixedDialog dialog(large);
        QtTextFiles files;
        FailingPrompts prompts;
        timed(
            state, [&] { editor.reset(); },
            [&] {
                OpenScriptFile(editor.buffer(), {dialog, files, prompts});
            });
    });
    add("open/plain read, decode, setText", [large](benchmark::State &state) {
        Editor editor;
        timed(
            state, [&] { editor.reset(); },
            [&] {
                QFile file(large);
                if (!file.open(QIODevice::ReadOnly))
                    std::abort();
                editor.widget().setText(QStringDecoder(QStringConverter::System)(file.readAll()));
            });
    });

    // Save As of a script, and a plain QSaveFile of the same bytes; on the default script, and on
    // one of the size Open is measured with, by the CPU it takes.
    const auto addSaves = [&](const std::string &name, std::u16string text, int iterations) {
        add(
            name + "/ours",
            [text, path = folder.filePath(QString::fromStdString(name) + "-ours.cfg")](
                benchmark::State &state) {
                Editor editor;
                editor.reset(text);
                FixedDialog dialog(path);
                QtTextFiles files;
                FailingPrompts prompts;
                for (auto _ : state)
                    SaveScriptFile(editor.buffer(), {dialog, files, prompts});
            },
            iterations);
        add(
            name + "/plain QSaveFile",
            [text, path = folder.filePath(QString::fromStdString(name) + "-plain.cfg")](
                benchmark::State &state) {
                const QByteArray bytes = QString::fromStdU16String(text).toUtf8() + "\r\n";
                for (auto _ : state) {
                    QSaveFile file(path);
                    if (!file.open(QIODevice::WriteOnly))
                        std::abort();
                    file.write(bytes);
                    file.commit();
                }
            },
            iterations);
    };
    addSaves("save as", script(sizes.steps), 0);
    addSaves("save as, large", script(int(sizes.openBytes / qint64(flashStep(options(1)).size()))),
             5);
}

const char16_t *const kStepsTexts[] = {u"10",  u"2.5",   u"-3",    u"1e1", u" 1 2", u"&HA",
                                       u"12x", u"32767", u"40000", u"abc", u""};
const char *const kNumbers[] = {"10", "2.5",   "-3",    "1e1", "12", "10",
                                "12", "32767", "40000", "0",   "0"};

void registerParse(const Register &add) {
    add("parse steps/ours", [](benchmark::State &state) {
        for (auto _ : state)
            for (const char16_t *text : kStepsTexts)
                benchmark::DoNotOptimize(ParseSteps(text));
        state.SetItemsProcessed(state.iterations() * std::ssize(kStepsTexts));
    });
    add("parse steps/from_chars", [](benchmark::State &state) {
        for (auto _ : state)
            for (const char *number : kNumbers) {
                double value = 0;
                std::from_chars(number, number + std::strlen(number), value);
                benchmark::DoNotOptimize(value);
            }
        state.SetItemsProcessed(state.iterations() * std::ssize(kNumbers));
    });
}

// One run of the window probe; its line of output, split at spaces.
QList<QByteArray> probe(const QStringList &arguments, const QString &platform) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WINDOW_PROBE), arguments);
    if (!process.waitForFinished(300'000) || process.exitCode() != 0)
        std::abort();
    return process.readAllStandardOutput().trimmed().split(' ');
}

// Start-up as whole processes, until the main window is mapped and painted, and the CPU it took
// until idle: on the display the benchmark was started on (xvfb-run gives one), offscreen without
// one.
void registerStartup(const Register &add, const QString &platform) {
    for (const char *kind : {"form1", "bare"}) {
        add(
            std::string("start-up/") + kind,
            [kind, platform](benchmark::State &state) {
                long peak = 0;
                for (auto _ : state) {
                    const auto started = std::chrono::steady_clock::now().time_since_epoch();
                    const QList<QByteArray> fields = probe({QString::fromLatin1(kind)}, platform);
                    const double painted = fields.value(0).toDouble();
                    state.SetIterationTime(
                        (painted - double(std::chrono::nanoseconds(started).count())) / 1e9);
                    peak = std::max(peak, fields.value(1).toLong());
                }
                state.counters["peak_kB"] = double(peak);
            },
            5)
            ->UseManualTime();
        // The same start, counted in the CPU time it costs until the window is idle.
        add(
            std::string("start-up CPU to idle/") + kind,
            [kind, platform](benchmark::State &state) {
                for (auto _ : state)
                    state.SetIterationTime(
                        probe({QString::fromLatin1(kind)}, platform).value(2).toDouble());
            },
            5)
            ->UseManualTime();
    }
}

// Play at 60 frames per second on the default script, as whole processes: the CPU time it takes
// beside a window whose one label changes its text at the times the names change.
void registerPlay(const Register &add, const Sizes &sizes, const QString &platform) {
    for (const char *kind : {"play-cpu", "label-cpu"}) {
        add(
            std::string("play/") + kind,
            [kind, platform, seconds = sizes.playSeconds](benchmark::State &state) {
                for (auto _ : state) {
                    const QList<QByteArray> fields =
                        probe({QString::fromLatin1(kind), QString::number(seconds)}, platform);
                    state.SetIterationTime(fields.value(0).toDouble());
                }
            },
            1)
            ->UseManualTime();
    }
}

// Large files opened in a process of their own each, so that its peak memory is theirs: the time
// until the text is in, the time until the editor has nothing left to wrap, and the peak.
void registerOpenToIdle(const Register &add, const Sizes &sizes, const QTemporaryDir &folder) {
    const QString lines = folder.filePath("idle-lines.cfg");
    const QString oneLine = folder.filePath("idle-one-line.txt");
    {
        const QByteArray step = QString::fromStdU16String(flashStep(options(1))).toUtf8();
        QFile file(lines);
        QFile single(oneLine);
        if (!file.open(QIODevice::WriteOnly) || !single.open(QIODevice::WriteOnly))
            std::abort();
        for (qint64 written = 0; written < sizes.openBytes; written += step.size())
            file.write(step);
        single.write(QByteArray(sizes.oneLineBytes, 'x'));
    }
    const auto addRun = [&](const std::string &name, const char *kind, const QString &path) {
        add(
            "open to idle/" + name,
            [kind, path](benchmark::State &state) {
                double set = 0;
                long peak = 0, resident = 0;
                for (auto _ : state) {
                    const QList<QByteArray> fields =
                        probe({QString::fromLatin1(kind), path}, QStringLiteral("offscreen"));
                    set = fields.value(0).toDouble();
                    state.SetIterationTime(fields.value(1).toDouble());
                    peak = fields.value(2).toLong();
                    resident = fields.value(3).toLong();
                }
                state.counters["set_s"] = set;
                state.counters["peak_kB"] = double(peak);
                state.counters["resident_kB"] = double(resident);
            },
            1)
            ->UseManualTime();
    };
    addRun("lines/ours", "open", lines);
    addRun("lines/bare", "bare-open", lines);
    addRun("lines/bare wrapping", "bare-wrap-open", lines);
    addRun("lines/bare wrapping, undo kept", "bare-wrap-append", lines);
    addRun("one line/ours", "open", oneLine);
    addRun("one line/bare wrapping", "bare-wrap-open", oneLine);
}

// The program as a command, a process each run: --create writing a file, --version alone (what
// starting the program costs), and dd writing the same bytes and syncing them, the least a
// process that writes the file safely can take.
void registerCommandLine(const Register &add, const Sizes &sizes, const QTemporaryDir &folder) {
    const QString output = folder.filePath("command.cfg");
    const QString steps = QString::number(sizes.steps);
    const QString bytes = folder.filePath("command-bytes.cfg"); // what --create writes
    {
        QFile file(bytes);
        const QByteArray step = QString::fromStdU16String(flashStep(options(1))).toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(step.repeated(sizes.steps) + "\r\n") < 0)
            std::abort();
    }
    const auto run = [](const QString &program, const QStringList &arguments) {
        return [program, arguments](benchmark::State &state) {
            for (auto _ : state) {
                QProcess process;
                QElapsedTimer clock;
                clock.start();
                process.start(program, arguments);
                if (!process.waitForFinished(60'000) || process.exitCode() != 0)
                    std::abort();
                state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
            }
        };
    };
    add("command line/create",
        run(QStringLiteral(PROGRAM), {QStringLiteral("--create"), QStringLiteral("--steps"), steps,
                                      QStringLiteral("--output"), output}),
        5)
        ->UseManualTime();
    add("command line/version", run(QStringLiteral(PROGRAM), {QStringLiteral("--version")}), 5)
        ->UseManualTime();
    add("command line/dd with fsync",
        run(QStringLiteral("dd"),
            {QStringLiteral("if=") + bytes, QStringLiteral("of=") + folder.filePath("dd.cfg"),
             QStringLiteral("conv=fsync"), QStringLiteral("status=none")}),
        5)
        ->UseManualTime();
}

// Keeps the fastest of each benchmark's repetitions, so that the ratios can be printed at the end.
class Recorder final : public benchmark::ConsoleReporter {
public:
    Recorder()
        : ConsoleReporter(OO_Tabular) {}

    struct Figure {
        double seconds = 0;
        double cpuSeconds = 0;
        double peakKilobytes = 0;
        double setSeconds = 0;
        double residentKilobytes = 0;
    };

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Figure &figure = figures_[run.run_name.function_name];
            if (figure.seconds == 0 || seconds < figure.seconds)
                figure.seconds = seconds;
            const double cpu =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (figure.cpuSeconds == 0 || cpu < figure.cpuSeconds)
                figure.cpuSeconds = cpu;
            if (const auto peak = run.counters.find("peak_kB"); peak != run.counters.end())
                figure.peakKilobytes = std::max(figure.peakKilobytes, double(peak->second));
            if (const auto held = run.counters.find("resident_kB"); held != run.counters.end())
                figure.residentKilobytes = std::max(figure.residentKilobytes, double(held->second));
            if (const auto set = run.counters.find("set_s"); set != run.counters.end())
                figure.setSeconds = figure.setSeconds == 0
                                        ? double(set->second)
                                        : std::min(figure.setSeconds, double(set->second));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const std::map<std::string, Figure> &figures() const { return figures_; }

private:
    std::map<std::string, Figure> figures_;
};

// One figure of the run: a case's fastest time, its time to set the text, its peak memory, or a
// fixed number (a goal stated in seconds).
struct Figure {
    enum Kind { Time, CpuTime, SetTime, PeakMegabytes, ResidentMegabytes, Fixed } kind;
    std::string name;
    double value = 0; // for Fixed
    double per = 1;   // the figure is divided by this: calls per iteration
};

Figure time(std::string name, double per = 1) {
    return {Figure::Time, std::move(name), 0, per};
}
Figure cpuTime(std::string name) {
    return {Figure::CpuTime, std::move(name)};
}
Figure setTime(std::string name) {
    return {Figure::SetTime, std::move(name)};
}
Figure peak(std::string name) {
    return {Figure::PeakMegabytes, std::move(name)};
}
Figure resident(std::string name) {
    return {Figure::ResidentMegabytes, std::move(name)};
}
Figure fixed(double value) {
    return {Figure::Fixed, {}, value};
}

// A line of the report: a case against its baseline, with its goal for the ratio (0: shown only).
struct Ratio {
    std::string label;
    Figure ours;
    Figure baseline;
    double goal;
    const char *unit = "ms";
    double scale = 1e3; // from seconds (or megabytes) to the unit
};

std::string megabytes(qint64 bytes) {
    return QString::number(double(bytes) / (1 << 20), 'g', 3).toStdString() + " MB";
}

// Every ratio the report prints, with the cases it takes its figures from.
std::vector<Ratio> ratios(const Sizes &sizes, const QString &platform) {
    const std::string full = std::to_string(sizes.steps);
    std::vector<Ratio> table{
        {"Create script " + full + " steps, empty editor / widget setText", time("create/" + full),
         time("widget setText/" + full), 1.25},
        {"Create script " + full + " steps onto 1 MB / bare wrapping widget append",
         time("create onto 1 MB/" + full), time("wrapping widget append onto 1 MB/" + full), 0.5},
        {"Create script " + full + " steps onto 1 MB / bare widget append, no wrap",
         time("create onto 1 MB/" + full), time("widget append onto 1 MB/" + full), 0},
    };
    for (std::size_t i = 1; i < sizes.linear.size(); ++i) {
        const std::string from = std::to_string(sizes.linear[i - 1]);
        const std::string to = std::to_string(sizes.linear[i]);
        table.push_back({"Create script " + to + " / " + from + " steps", time("create/" + to),
                         time("create/" + from),
                         1.25 * double(sizes.linear[i]) / double(sizes.linear[i - 1])});
    }
    for (int steps : sizes.literal) {
        const std::string count = std::to_string(steps);
        table.push_back({"rebuild per step, " + count + " steps / our Create script",
                         time("literal rebuild/" + count), time("create/" + count), 0});
    }
    const std::string open = megabytes(sizes.openBytes);
    const std::vector<Ratio> rest{
        {"Colour names, wave over " + full + " steps / the Create script that made them",
         time("colour names, wave/" + full), time("create, 20-character name/" + full), 2},
        {"Colour names to idle, wave over " + full + " steps / bare wrapping widget setText",
         time("colour names to idle, wave/" + full),
         time("colour names to idle, bare wrapping setText/" + full), 1},
        {"Colour names until shown, wave over " + full + " steps / bare wrapping widget setText",
         time("colour names painted, wave/" + full),
         time("colour names painted, bare wrapping setText/" + full), 1},
        {"swatch click, end of long script / empty editor", time("swatch click/end of long script"),
         time("swatch click/empty editor"), 2, "us", 1e6},
        {"swatch click, end of long script / bare widget, same edit",
         time("swatch click/end of long script"),
         time("swatch click/bare widget, end of long script"), 1, "us", 1e6},
        // The goal of 1.5 for these two is read from outside (bench/from_outside.sh), where both
        // clicks also pay the window system's part; here they show what the preview itself costs.
        {"swatch click into the last name, with preview / empty editor",
         time("swatch click into a name/with preview"), time("swatch click/empty editor"), 0, "us",
         1e6},
        {"swatch click and its paint: into the last name, with preview / empty editor",
         time("swatch click, painted/into a name, with preview"),
         time("swatch click, painted/empty editor"), 0, "us", 1e6},
        {"swatch click and its paint: into the last name, with preview / without",
         time("swatch click, painted/into a name, with preview"),
         time("swatch click, painted/into a name, without"), 0, "us", 1e6},
        {"swatch click into a name, with preview / without",
         time("swatch click into a name/with preview"), time("swatch click into a name/without"), 0,
         "us", 1e6},
        {"rest on a name of " + std::to_string(sizes.hugeName) + " characters / the default one",
         time("rest on a name/huge"), time("rest on a name/default"), 1.5, "us", 1e6},
        {"Select all / widget selectAll", time("select all/ours"), time("select all/widget"), 1.25,
         "us", 1e6},
        {"Clear selected / widget removeSelectedText", time("clear selected/ours"),
         time("clear selected/widget"), 1.25},
        {"Open, " + open + " / plain read, decode, setText", time("open/ours"),
         time("open/plain read, decode, setText"), 1.5},
        {"Save As, " + full + " steps / plain QSaveFile", time("save as/ours"),
         time("save as/plain QSaveFile"), 1.5},
        {"Save As, " + open + ", CPU / plain QSaveFile", cpuTime("save as, large/ours"),
         cpuTime("save as, large/plain QSaveFile"), 1.2},
        {"ParseSteps, " + std::to_string(std::size(kStepsTexts)) +
             " texts / from_chars, ns per call",
         time("parse steps/ours", double(std::size(kStepsTexts))),
         time("parse steps/from_chars", double(std::size(kNumbers))), 0, "ns", 1e9},
        {"Open " + open + ", time to idle / time to set the text", time("open to idle/lines/ours"),
         setTime("open to idle/lines/ours"), 2},
        {"Open " + open + ", peak memory / bare widget holding it (MB)",
         peak("open to idle/lines/ours"), peak("open to idle/lines/bare"), 1, "MB", 1},
        {"Open " + open + ", time to idle / bare wrapping widget", time("open to idle/lines/ours"),
         time("open to idle/lines/bare wrapping"), 1},
        {"Open " + open + ", resident once idle / bare wrapping widget (MB)",
         resident("open to idle/lines/ours"), resident("open to idle/lines/bare wrapping"), 1.1,
         "MB", 1},
        {"Open " + open + ", resident once idle / bare wrapping, undo kept (MB)",
         resident("open to idle/lines/ours"),
         resident("open to idle/lines/bare wrapping, undo kept"), 0, "MB", 1},
        {"Open " + open + ", bare widget: time to idle / to set the text",
         time("open to idle/lines/bare"), setTime("open to idle/lines/bare"), 0},
        {"Open " + megabytes(sizes.oneLineBytes) + " of one line, time to idle / 1 s",
         time("open to idle/one line/ours"), fixed(1), 2, "s", 1},
        {"Open " + megabytes(sizes.oneLineBytes) +
             " of one line, time to idle / bare wrapping widget",
         time("open to idle/one line/ours"), time("open to idle/one line/bare wrapping"), 1, "s",
         1},
        {"start-up to Form1 painted (" + platform.toStdString() + ") / bare window",
         time("start-up/form1"), time("start-up/bare"), 1.1},
        {"start-up peak memory / bare window (MB)", peak("start-up/form1"), peak("start-up/bare"),
         1.2, "MB", 1},
        {"start-up CPU to idle (" + platform.toStdString() + ") / bare window",
         time("start-up CPU to idle/form1"), time("start-up CPU to idle/bare"), 1.2},
        {"Play, CPU over " + QString::number(sizes.playSeconds).toStdString() + " s at 60 fps (" +
             platform.toStdString() + ") / a label changing at the same times",
         time("play/play-cpu"), time("play/label-cpu"), 1.2},
        {"--create " + full + " steps --output, process / dd conv=fsync of its bytes",
         time("command line/create"), time("command line/dd with fsync"), 0},
        {"--create " + full + " steps --output / --version, process", time("command line/create"),
         time("command line/version"), 0},
    };
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

// A figure of the run, or nothing when its case did not run (or did not measure it).
std::optional<double> measured(const Recorder &recorder, const Figure &figure) {
    if (figure.kind == Figure::Fixed)
        return figure.value;
    const auto found = recorder.figures().find(figure.name);
    if (found == recorder.figures().end())
        return std::nullopt;
    const Recorder::Figure &run = found->second;
    const double value = figure.kind == Figure::Time                ? run.seconds
                         : figure.kind == Figure::CpuTime           ? run.cpuSeconds
                         : figure.kind == Figure::SetTime           ? run.setSeconds
                         : figure.kind == Figure::ResidentMegabytes ? run.residentKilobytes / 1024
                                                                    : run.peakKilobytes / 1024;
    if (value <= 0)
        return std::nullopt;
    return value / figure.per;
}

// Prints each ratio beside its goal, MISSING where a figure was not measured; returns how many
// were missing.
int printRatios(const Recorder &recorder, const std::vector<Ratio> &table) {
    std::printf("\n%-58s %12s %12s %7s %6s\n", "case (against its baseline)", "ours", "baseline",
                "ratio", "goal");
    int missing = 0;
    for (const Ratio &row : table) {
        const std::optional<double> ours = measured(recorder, row.ours);
        const std::optional<double> base = measured(recorder, row.baseline);
        if (!ours || !base) {
            std::printf("%-58s MISSING: %s not measured\n", row.label.c_str(),
                        (ours ? row.baseline : row.ours).name.c_str());
            ++missing;
            continue;
        }
        const double ratio = *ours / *base;
        const std::string goal = row.goal > 0 ? (ratio <= row.goal ? "<= " : "MISSED ") +
                                                    QString::number(row.goal, 'g', 3).toStdString()
                                              : "shown";
        std::printf("%-58s %10.3f %s %10.3f %s %7.2f %s\n", row.label.c_str(), *ours * row.scale,
                    row.unit, *base * row.scale, row.unit, ratio, goal.c_str());
    }
    return missing;
}

} // namespace

int main(int argc, char **argv) {
    const QString platform = qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("offscreen")
                                                                    : QStringLiteral("xcb");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Sizes sizes;
    std::vector<char *> arguments(argv, argv + argc);
    const bool smoke =
        std::erase_if(arguments, [](const char *a) { return std::strcmp(a, "--smoke") == 0; }) > 0;
    if (smoke) {
        sizes = {200, {50, 200, 800, 1600}, {50, 200}, 64 << 10, 4 << 10, 1, 32 << 10, 0.5};
    }
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    const Register add{
        [&](const std::string &name, std::function<void(benchmark::State &)> body, int iterations) {
            auto *benchmark = benchmark::RegisterBenchmark(
                name.c_str(), [body](benchmark::State &state) { body(state); });
            benchmark->Unit(benchmark::kMillisecond)->Repetitions(sizes.repetitions);
            if (smoke || iterations > 0)
                benchmark->Iterations(smoke ? 1 : iterations);
            else
                benchmark->MinWarmUpTime(0.5); // first runs pay for growing the heap
            return benchmark;
        }};
    const QTemporaryDir folder;
    registerCreate(add, sizes);
    registerEditing(add, sizes);
    registerRest(add, sizes);
    registerFiles(add, sizes, folder);
    registerParse(add);
    registerOpenToIdle(add, sizes, folder);
    registerStartup(add, platform);
    registerPlay(add, sizes, platform);
    registerCommandLine(add, sizes, folder);

    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const int missing = printRatios(recorder, ratios(sizes, platform));
    benchmark::Shutdown();
    // The smoke run checks that every figure of the report is measured.
    return smoke && missing > 0 ? 1 : 0;
}
