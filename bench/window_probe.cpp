// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmark measures as a whole process, one run per start, each printing one line:
//   window_probe form1 | bare
//       shows the program's main window, or a plain main window holding a QsciScintilla (the least
//       such a program can be), and prints when its first paint was done (steady clock,
//       nanoseconds), the peak memory then (kB) and the CPU seconds the process used until it was
//       idle after that paint;
//   window_probe play
//       plays the default script for ten loops and prints how long each loop took;
//   window_probe play-cpu | label-cpu SECONDS
//       plays the default script at 60 frames per second for SECONDS, or changes a label's text at
//       the times its names start, and prints the process's CPU seconds meanwhile;
//   window_probe open | bare-open | bare-wrap-open | bare-wrap-append FILE
//       opens FILE into the script editor as File > Open does, or sets it into a bare
//       QsciScintilla (or one that wraps words and lays out the visible page only, as the script
//       editor does; or such a one that appends it, keeping it for undo as Open does), and prints
//       the seconds until the text was in, the seconds until the editor had no background work left
//       (wrapping), the peak memory and the memory resident once idle (kB).
#include "bench/stand_ins.h"
#include "bench/until_idle.h"
#include "files/script_files.h"
#include "platform/desktop_services.h"
#include "platform/freed_memory.h"
#include "platform/script_editor.h"
#include "platform/text_files_qt.h"
#include "script/flash_script.h"
#include "script/script_options.h"
#include "script/timeline.h"
#include "ui/form1.h"
#include "ui/play_window.h"
#include "ui/start_up.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QStringDecoder>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

using namespace vexlume;

namespace {

// A figure of /proc/self/status, in kB: VmHWM is the peak, VmRSS what is resident now.
long statusKilobytes(const QByteArray &field = "VmHWM:") {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line; !(line = status.readLine()).isEmpty();)
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

long peakKilobytes() {
    return statusKilobytes();
}

// The CPU time of the process so far, all its threads.
double cpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// Reports the end of the window's first paint, which on X11 comes after it is mapped.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget *window)
        : window_(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (!reported_ && event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget *>(object)->window() == window_) {
            reported_ = true;
            // The next turn of the event loop, once this paint is done.
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                const long peak = peakKilobytes();
                // What starting cost the machine, all threads, until nothing is left to do.
                secondsUntilIdle();
                std::printf("%lld %ld %.6f\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()), peak,
                            cpuSeconds());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *window_;
    bool reported_ = false;
};

int open(const QByteArray &kind, const QString &path) {
    const bool bare = kind != "open";
    std::unique_ptr<QsciScintilla> editor =
        bare ? std::make_unique<QsciScintilla>() : std::make_unique<ScriptEditor>();
    if (kind.startsWith("bare-wrap")) {
        editor->setUtf8(true);
        editor->setWrapMode(QsciScintilla::WrapWord);
        editor->SendScintilla(QsciScintillaBase::SCI_SETLAYOUTCACHE,
                              QsciScintillaBase::SC_CACHE_PAGE);
    }
    editor->resize(385, 305); // the script editor's size in the window
    editor->show();
    secondsUntilIdle();
    QElapsedTimer set;
    set.start();
    if (bare) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QString text = QStringDecoder(QStringConverter::System)(file.readAll());
        if (kind == "bare-wrap-append") {
            const QByteArray bytes = text.toUtf8();
            editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, uintptr_t(bytes.size()),
                                  bytes.constData());
        } else {
            editor->setText(text); // which forgets the undo history
        }
    } else {
        FixedDialog dialog(path);
        QtTextFiles files;
        FailingPrompts prompts;
        OpenScriptFile(static_cast<ScriptEditor &>(*editor).buffer(), {dialog, files, prompts});
        returnFreedMemory(); // as the window's Open does
    }
    const double setSeconds = double(set.nsecsElapsed()) / 1e9;
    const double idleSeconds = setSeconds + secondsUntilIdle();
    std::printf("%.6f %.6f %ld %ld\n", setSeconds, idleSeconds, peakKilobytes(),
                statusKilobytes("VmRSS:"));
    return 0;
}

// The default script as Play plays it by default: ten steps.
std::u16string defaultScript() {
    std::u16string script;
    for (int i = 0; i < 10; ++i)
        script += flashStep(defaultOptions());
    return script;
}

// Plays the default script at 60 frames per second on the real clock for ten loops and prints
// the seconds each loop took, from the first name's start to its next start, with the total the
// timeline gives.
int play() {
    PlayWindow window;
    window.show();
    const std::u16string script = defaultScript();
    auto *step = window.findChild<QLabel *>(QStringLiteral("step"));
    window.play(script);
    QElapsedTimer clock;
    clock.start();
    QString last = step->text();
    std::vector<double> starts{0};
    while (starts.size() < 11 && clock.elapsed() < 60'000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        const QString now = step->text();
        if (now != last && now.startsWith(QStringLiteral("Step 1 ")))
            starts.push_back(double(clock.nsecsElapsed()) / 1e9);
        last = now;
    }
    for (std::size_t i = 1; i < starts.size(); ++i)
        std::printf("%.4f ", starts[i] - starts[i - 1]);
    std::printf("| %.4f s the ten loops, %.4f s computed\n", starts.back(), 10 * 100.0 / 60);
    return 0;
}

// A window of Play's size whose one label says which step is due, changed when Play would show
// the step's name: the least a window that follows the script's times can cost.
class StepLabel final : public QLabel {
public:
    explicit StepLabel(const Timeline &timeline)
        : timeline_(timeline) {
        resize(PlayWindow().size());
        setAlignment(Qt::AlignCenter);
        next_.setSingleShot(true);
        next_.setTimerType(Qt::PreciseTimer);
        connect(&next_, &QTimer::timeout, this, &StepLabel::step);
        clock_.start();
        step();
    }

private:
    void step() {
        const qint64 frame = clock_.nsecsElapsed() * kRate / kSecond;
        const auto loop = qint64(timeline_.frames);
        qint64 start = frame - frame % loop; // of the loop
        std::size_t index = 0;
        while (start + qint64(timeline_.names[index].frames) <= frame)
            start += qint64(timeline_.names[index++].frames);
        setText(QStringLiteral("Step %1 of %2").arg(index + 1).arg(timeline_.names.size()));
        const qint64 endsAt = (start + qint64(timeline_.names[index].frames)) * kSecond / kRate;
        next_.start(
            int(std::max<qint64>(1, (endsAt - clock_.nsecsElapsed() + 999'999) / 1'000'000)));
    }

    static constexpr qint64 kRate = 60;
    static constexpr qint64 kSecond = 1'000'000'000;
    const Timeline &timeline_;
    QElapsedTimer clock_;
    QTimer next_;
};

// The CPU seconds that SECONDS of Play (or of its stand-in) cost once shown and painted.
int playCpu(const QByteArray &kind, double seconds) {
    const std::u16string script = defaultScript();
    const Timeline timeline = scriptTimeline(script);
    std::unique_ptr<QWidget> window;
    if (kind == "play-cpu") {
        auto play = std::make_unique<PlayWindow>();
        play->show();
        play->play(script);
        window = std::move(play);
    } else {
        window = std::make_unique<StepLabel>(timeline);
        window->show();
    }
    // Half a second first, for the window's first paint and the fonts' loading.
    double before = 0;
    QTimer::singleShot(500, qApp, [&] {
        before = cpuSeconds();
        QTimer::singleShot(int(seconds * 1000), qApp, &QCoreApplication::quit);
    });
    QCoreApplication::exec();
    std::printf("%.6f\n", cpuSeconds() - before);
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QByteArray kind = argc > 1 ? argv[1] : "form1";
    // The program's own windows start as the program starts them; the bare ones as Qt does.
    if (kind == "form1" || kind == "play" || kind == "play-cpu" || kind == "open")
        setUpWindowedApplication();
    if (kind == "play")
        return play();
    if (kind == "play-cpu" || kind == "label-cpu")
        return argc > 2 ? playCpu(kind, QByteArray(argv[2]).toDouble()) : 2;
    if (kind == "open" || (kind.startsWith("bare-") && kind.endsWith("-open")) ||
        kind == "bare-wrap-append")
        return argc > 2 ? open(kind, QString::fromLocal8Bit(argv[2])) : 2;

    std::unique_ptr<QWidget> window;
    if (kind == "bare") {
        auto bare = std::make_unique<QMainWindow>();
        bare->setCentralWidget(new QsciScintilla);
        window = std::move(bare);
    } else {
        window = std::make_unique<Form1>(desktopFileServices);
    }
    const FirstPaint painted(window.get());
    window->show();
    return app.exec();
}
