// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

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

} // namespace vexlume
