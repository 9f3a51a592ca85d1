// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace vexlume {

// Runs events until the editor is idle: fifty turns of the event loop in a row that each did
// almost nothing. Scintilla wraps in slices of idle time, each of them milliseconds long.
inline double secondsUntilIdle() {
    QElapsedTimer total;
    total.start();
    for (int quiet = 0; quiet < 50;) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        quiet = turn.nsecsElapsed() < 300'000 ? quiet + 1 : 0;
    }
    return double(total.nsecsElapsed()) / 1e9;
}

// Runs events until the widget has been painted once more: when a user sees what a change made.
inline void untilPainted(QWidget &widget) {
    class PaintSeen final : public QObject {
    public:
        bool seen = false;

    private:
        bool eventFilter(QObject *, QEvent *event) override {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } paint;
    widget.installEventFilter(&paint);
    while (!paint.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    widget.removeEventFilter(&paint);
}

} // namespace vexlume
