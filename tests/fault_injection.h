// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Faults injected into the system calls that open, read, write and sync files below one folder, to
// show what a save does when the disk fails under it. The test program itself stands in for open,
// openat, read, write, fsync, fdatasync, fsetxattr, flistxattr, listxattr, linkat, renameat,
// renameat2 and unlinkat; calls on any other file, and all calls while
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
    // Listing a file's extended attributes fails with this error; 0: it succeeds.
    int listError = 0;
    // Removing a file below the folder fails with this error; 0: it succeeds.
    int removeError = 0;
    // Syncing the folder itself fails with this error; 0: it succeeds.
    int folderSyncError = 0;
    // A rename with flags (a swap, or one that may replace nothing) fails with this error, as on
    // a file system that takes none; 0: it goes through.
    int renameFlagsError = 0;
    // Runs hook as the first rename in the folder starts, before it goes through.
    bool hookAtRename = false;
    // Raises this signal as the call counted from 1 as signalAfter returns, of all the calls on
    // the folder and below it that the program stands in for (probed() lists them); 0: none.
    int signalAfter = 0;
    int signal = 0;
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
    // Every call on the folder or below it so far, in order, as "linkat NAME": the call and the
    // name in the folder it named ("" for the folder itself; for a rename, the name it took away).
    std::vector<std::string> probed() const;
};

} // namespace faults
