// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process_defaults.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>

namespace vexlume {

void ignoreTheFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void chooseWindowSystemDefaults() {
#ifdef Q_OS_WIN
    // Qt's GDI font engine, its default here, was seen to draw nothing inside the option fields;
    // DirectWrite draws them, as it does everything else. A platform the user names stays theirs.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=directwrite"));
#endif
}

} // namespace vexlume
