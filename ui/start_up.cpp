// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include "platform/running_mark.h"
#include "ui/app_style.h"

#include <QApplication>
#include <QThreadPool>

namespace vexlume {

void setUpWindowedApplication() {
    markProgramRunning();
    // The style Qt chose (the platform's, or the one named by -style), drawn by the program's.
    QApplication::setStyle(new AppStyle(QApplication::style()->name()));
    // Qt's painter hands every fill of 96 rows or more to the application's thread pool in
    // slices. The windows here are small: starting the threads (five for the script editor's
    // scroll bar) cost start-up more than the slices gain, and the program has no other use for
    // the pool. One thread is the fewest Qt allows.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace vexlume
