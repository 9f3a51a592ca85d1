// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Faults injected into the system calls that open, read, write and sync files below one folder, to
// show what a save does when the disk fails under it. The test program itself stands in for open,
// openat, read, write, fsync, fdatasync and fsetxattr; calls on any other file, and all calls while
// nothing is armed, go straight through to the system.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace faults {

struct Plan {
    // Each write takes at most this many bytes (a file system may write less than asked); 0: all.
    std::size_t chunk = 0;
    // The write, counted from 1, from which on writes fail with writeError; 0: none fails.
    int failFrom = 0;
    int writeError = 0;
    // The failing write first writes half of what it is given and returns that count, as a write
    // that runs into the end of the free space does; only the writes after it fail.
    bool shortFirst = false;
    // Every sync fails with this error; 0: syncs succeed.
    int syncError = 0;
    // How many writes fail from failFrom on; 0: every one (a full disk stays full).
    int failCount = 0;
    // Runs once the write counted from 1 as hookAfter is done (what happens at that moment: a
    // signal, the file swapped for another); 0: never. Its own calls go straight through.
    int hookAfter = 0;
    std::function<void()> hook = {};
    // Every open, read, write and sync of a file below the folder is first interrupted by a signal
    // (EINTR) and goes through when tried again, as under a stream of signals.
    bool interruptEach = false;
    // Each read takes at most this many bytes; 0: all it is asked for.
    std::size_t readChunk = 0;
    // Setting an extended attribute fails with this error; 0: it succeeds.
    int attributeError = 0;
    // Making an unnamed file in the folder fails with this error (a file system without them);
    // 0: it succeeds.
    int unnamedError = 0;
};

// Arms a plan for the files below a folder for as long as it lives.
class Injection {
public:
    Injection(const std::string &folder, const Plan &plan);
    ~Injection();
    Injection(const Injection &) = delete;
    Injection &operator=(const Injection &) = delete;

    // The writes to files below the folder so far, failed ones included.
    int writes() const;
    // The writes and syncs that went through so far, in order, as "write NAME" or "sync NAME",
    // NAME being the file's name in the folder (a temporary one's too).
    std::vector<std::string> calls() const;
};

} // namespace faults
