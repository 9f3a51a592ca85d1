// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace vexlume {

// A file that exists only while a save is under way: removed when the program is ended by SIGTERM,
// SIGINT or SIGHUP before it is released, so that an interrupted save leaves nothing beside the
// file it was to replace. A signal the program was started to ignore stays ignored.
class PendingFile {
public:
    explicit PendingFile(const QByteArray &path);
    ~PendingFile() { release(); }
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // The file stays from now on, whatever ends the program.
    void release();

private:
    int slot_ = -1; // none free: the file is not removed on a signal
};

// While it lives, SIGTERM, SIGINT and SIGHUP do not end the program at once: one that comes is
// noted, so that work that must not stop halfway (writing over the only copy of a text but for its
// backup) can put things back first. When it goes, a signal noted meanwhile ends the program as it
// would have, pending files removed. One may live inside another: the outermost ends it.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld &) = delete;
    SignalsHeld &operator=(const SignalsHeld &) = delete;

    // The signal that came meanwhile, or 0.
    int arrived() const;
};

} // namespace vexlume
