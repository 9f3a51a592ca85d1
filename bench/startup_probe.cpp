// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Shows a window, then prints when it was shown (steady clock, nanoseconds) and the process's
// peak memory (kB), and quits. "form1" shows the program's main window; "bare" a plain main
// window holding a QsciScintilla, the least such a program can be.
#include "platform/desktop_services.h"
#include "ui/form1.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace vexlume;

namespace {

long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line; !(line = status.readLine()).isEmpty();)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (argc > 1 && qstrcmp(argv[1], "bare") == 0) {
        auto bare = std::make_unique<QMainWindow>();
        bare->setCentralWidget(new QsciScintilla);
        window = std::move(bare);
    } else {
        window = std::make_unique<Form1>(desktopFileServices);
    }
    window->show();
    QTimer::singleShot(0, &app, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %ld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()),
                    peakKilobytes());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}
