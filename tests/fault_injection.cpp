// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fault_injection.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// One plan at a time, as a syscall stand-in can only have.
enum Call { kOpen, kRead, kWrite, kSync, kCallKinds };

struct State {
    bool armed = false;
    std::string folder;
    faults::Plan plan;
    // Counted from 1 by `write` before the plan is applied, so failed and shortened writes take a
    // number too.
    int writes = 0;
    // Set while the plan's hook or a raised signal runs, so that every call they make passes
    // straight to the system, unnumbered and unlogged.
    bool inHook = false;
    bool interrupted[kCallKinds] = {}; // the last call of the kind was interrupted
    std::vector<std::string> calls;
    std::vector<std::string> probed;
    bool renamed = false; // a rename has started
};

State &state() {
    static State instance;
    return instance;
}

template <typename Function> Function *real(const char *name) {
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}

// What a descriptor is open on, as the system names it; empty when that cannot be told.
std::string pathOf(int fd) {
    // 32 bytes hold "/proc/self/fd/" plus any int and the terminating NUL.
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    // `readlink` adds no NUL, so the string is built from `length`; a failure returns -1 and gives
    // the empty string.
    const ssize_t length = readlink(link, target, sizeof target);
    return length > 0 ? std::string(target, std::size_t(length)) : std::string();
}

// The name in the armed folder of what path names, or nothing when it is not below the folder.
// The folder itself counts, as its name "" (an unnamed file is made there).
std::optional<std::string> nameBelow(const std::string &path) {
    const State &s = state();
    // A prefix match alone is not enough: with folder "/tmp/x", "/tmp/xy/a" passes here but fails
    // the '/' check below, while "/tmp/x/a" gives "a" and "/tmp/x" gives "".
    if (!s.armed || s.inHook || path.compare(0, s.folder.size(), s.folder) != 0)
        return std::nullopt;
    if (path.size() == s.folder.size())
        return std::string();
    if (path[s.folder.size()] != '/')
        return std::nullopt;
    return path.substr(s.folder.size() + 1);
}

// Whether fd is a file below the armed folder (an unnamed temporary file there too, which the
// system names "folder/#inode (deleted)").
std::optional<std::string> targeted(int fd) {
    const State &s = state();
    if (!s.armed || s.inHook)
        return std::nullopt;
    std::optional<std::string> name = nameBelow(pathOf(fd));
    // A descriptor on the folder itself is refused, so reads and writes on it pass through;
    // `plannedSync` calls `nameBelow` directly so that a sync of the folder is still caught.
    if (name && name->empty())
        return std::nullopt;
    return name;
}

// The name in the armed folder of a path relative to a folder's descriptor, or nothing when it is
// not below the armed folder.
std::optional<std::string> nameAt(int folder, const char *path) {
    if (!state().armed || state().inHook)
        return std::nullopt;
    // As with the *at calls, an absolute path ignores the folder descriptor.
    if (path[0] == '/')
        return nameBelow(path);
    std::string base;
    if (folder == AT_FDCWD) {
        char cwd[PATH_MAX];
        if (!getcwd(cwd, sizeof cwd))
            return std::nullopt;
        base = cwd;
    } else {
        base = pathOf(folder);
    }
    // "." names the base folder itself, so it maps to ""; with a folder descriptor on "/tmp/x" and
    // path "a", the name is "a".
    return nameBelow(std::strcmp(path, ".") == 0 ? base : base + "/" + path);
}

// Notes a call that went through on the folder or below it, and raises the plan's signal as the
// call it names returns.
void probe(const char *call, const std::string &name) {
    State &s = state();
    s.probed.push_back(std::string(call) + " " + name);
    // The count includes this call: with `signalAfter` 3, the signal is raised as the third logged
    // call returns; `errno` is kept so the caller still sees the real call's error.
    if (s.plan.signalAfter != 0 && int(s.probed.size()) == s.plan.signalAfter) {
        const int error = errno;
        // Calls made by a signal handler pass through unlogged.
        s.inHook = true;
        std::raise(s.plan.signal);
        s.inHook = false;
        errno = error;
    }
}

// Runs the plan's hook as the first rename starts.
void atRename() {
    State &s = state();
    // `renamed` makes the hook run at most once, even across several renames.
    if (!s.plan.hookAtRename || s.renamed || !s.plan.hook)
        return;
    s.renamed = true;
    s.inHook = true;
    s.plan.hook();
    s.inHook = false;
}

// Every other call of a kind is interrupted when the plan says so: each is tried again once.
bool interrupt(Call call) {
    State &s = state();
    if (!s.plan.interruptEach)
        return false;
    // The flag flips on each call of the kind: the first call is refused with EINTR, its retry
    // goes through, the third is refused again, and so on.
    s.interrupted[call] = !s.interrupted[call];
    if (!s.interrupted[call])
        return false;
    errno = EINTR;
    return true;
}

// The real call is passed in so that `fsync` and `fdatasync` share the same plan.
template <typename System> int plannedSync(int fd, System *system) {
    const std::optional<std::string> name =
        state().armed && !state().inHook ? nameBelow(pathOf(fd)) : std::optional<std::string>();
    // A sync of the folder itself is never interrupted, uses `folderSyncError` rather than
    // `syncError`, and is logged only in `probed`.
    if (name && name->empty()) {
        if (state().plan.folderSyncError != 0) {
            errno = state().plan.folderSyncError;
            return -1;
        }
        const int result = system(fd);
        probe("fsync", "");
        return result;
    }
    if (!name)
        return system(fd);
    if (interrupt(kSync))
        return -1;
    if (state().plan.syncError != 0) {
        errno = state().plan.syncError;
        return -1;
    }
    const int result = system(fd);
    // Only syncs the system completed go into `calls`, while `probed` also gets those the system
    // failed; an injected error returns before either log.
    if (result == 0)
        state().calls.push_back("sync " + *name);
    probe("fsync", *name);
    return result;
}

// `call` is the 1-based number that `write` gave this write.
ssize_t plannedWrite(int fd, const void *data, size_t size, int call) {
    static auto *const system = real<ssize_t(int, const void *, size_t)>("write");
    State &s = state();
    // The cap applies before any failure, so `shortFirst` halves the capped size: with chunk 8 and
    // size 20, the failing write writes 4 bytes.
    if (s.plan.chunk != 0 && size > s.plan.chunk)
        size = s.plan.chunk;
    // With `failFrom` 4 and `failCount` 1, only write 4 fails; with `failCount` 0, write 4 and
    // every later one fails.
    const bool failing = s.plan.failFrom != 0 && call >= s.plan.failFrom &&
                         (s.plan.failCount == 0 || call < s.plan.failFrom + s.plan.failCount);
    if (failing) {
        // `size > 1` keeps the half from being 0, which a caller would not read as a short write.
        const bool writesHalf = s.plan.shortFirst && call == s.plan.failFrom && size > 1;
        if (writesHalf)
            return system(fd, data, size / 2);
        errno = s.plan.writeError;
        return -1;
    }
    return system(fd, data, size);
}

} // namespace

extern "C" ssize_t write(int fd, const void *data, size_t size) {
    static auto *const system = real<ssize_t(int, const void *, size_t)>("write");
    const std::optional<std::string> name = targeted(fd);
    if (!name)
        return system(fd, data, size);
    if (interrupt(kWrite))
        return -1;
    State &s = state();
    // The number is taken after the interruption check, so a refused attempt is not counted and
    // its retry is.
    const int call = ++s.writes;
    const ssize_t written = plannedWrite(fd, data, size, call);
    if (written > 0)
        s.calls.push_back("write " + *name);
    // `hookAfter` 0 never matches, since `call` starts at 1; the hook runs whether the write
    // succeeded or not, and `errno` is restored for the caller.
    if (call == s.plan.hookAfter && s.plan.hook) {
        const int error = errno;
        s.inHook = true;
        s.plan.hook();
        s.inHook = false;
        errno = error;
    }
    probe("write", *name);
    return written;
}

extern "C" ssize_t read(int fd, void *data, size_t size) {
    static auto *const system = real<ssize_t(int, void *, size_t)>("read");
    if (!targeted(fd))
        return system(fd, data, size);
    if (interrupt(kRead))
        return -1;
    const std::size_t chunk = state().plan.readChunk;
    // `readChunk` caps the size as `chunk` does for writes, so the caller must loop for the rest.
    const ssize_t result = system(fd, data, chunk != 0 && size > chunk ? chunk : size);
    probe("read", *targeted(fd));
    return result;
}

// The mode is there only for a file that open may create.
mode_t modeOf(int flags, va_list arguments) {
    // `O_TMPFILE` spans several flag bits, including those of `O_DIRECTORY`, so every one of them
    // must be set; the mode argument is read only when one was passed.
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t)
                                                                      : 0;
}

extern "C" int openat(int folder, const char *path, int flags, ...) {
    static auto *const system = real<int(int, const char *, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    // The variadic mode is read once here and passed on explicitly to the real call.
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    const std::optional<std::string> name = nameAt(folder, path);
    if (!name)
        return system(folder, path, flags, mode);
    if (interrupt(kOpen))
        return -1;
    // Only an open that asks for an unnamed file is refused, and only after the interruption
    // check.
    if ((flags & O_TMPFILE) == O_TMPFILE && state().plan.unnamedError != 0) {
        errno = state().plan.unnamedError;
        return -1;
    }
    const int result = system(folder, path, flags, mode);
    probe("openat", *name);
    return result;
}

// open is openat from the working folder.
extern "C" int open(const char *path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    // Goes through this program's `openat`, not the system's, so `open` gets the same plan.
    return openat(AT_FDCWD, path, flags, mode);
}

extern "C" int fsync(int fd) {
    static auto *const system = real<int(int)>("fsync");
    return plannedSync(fd, system);
}

extern "C" int fdatasync(int fd) {
    static auto *const system = real<int(int)>("fdatasync");
    return plannedSync(fd, system);
}

extern "C" int fsetxattr(int fd, const char *name, const void *value, size_t size, int flags) {
    static auto *const system =
        real<int(int, const char *, const void *, size_t, int)>("fsetxattr");
    const std::optional<std::string> file = targeted(fd);
    if (!file)
        return system(fd, name, value, size, flags);
    if (state().plan.attributeError != 0) {
        errno = state().plan.attributeError;
        return -1;
    }
    const int result = system(fd, name, value, size, flags);
    probe("fsetxattr", *file);
    return result;
}

extern "C" ssize_t flistxattr(int fd, char *names, size_t size) {
    static auto *const system = real<ssize_t(int, char *, size_t)>("flistxattr");
    const std::optional<std::string> file = targeted(fd);
    if (!file)
        return system(fd, names, size);
    if (state().plan.listError != 0) {
        errno = state().plan.listError;
        return -1;
    }
    const ssize_t result = system(fd, names, size);
    probe("flistxattr", *file);
    return result;
}

extern "C" ssize_t listxattr(const char *path, char *names, size_t size) {
    static auto *const system = real<ssize_t(const char *, char *, size_t)>("listxattr");
    const std::optional<std::string> file = nameAt(AT_FDCWD, path);
    if (!file)
        return system(path, names, size);
    if (state().plan.listError != 0) {
        errno = state().plan.listError;
        return -1;
    }
    const ssize_t result = system(path, names, size);
    probe("listxattr", *file);
    return result;
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) {
    static auto *const system = real<int(int, const char *, int, const char *, int)>("linkat");
    // Named by the destination, looked up before the call; a link is only logged, never failed.
    const std::optional<std::string> name = nameAt(toFolder, to);
    const int result = system(fromFolder, from, toFolder, to, flags);
    if (name)
        probe("linkat", *name);
    return result;
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to,
                         unsigned int flags) {
    static auto *const system =
        real<int(int, const char *, int, const char *, unsigned int)>("renameat2");
    // A rename is named by its source, the name it takes away.
    const std::optional<std::string> name = nameAt(fromFolder, from);
    if (!name)
        return system(fromFolder, from, toFolder, to, flags);
    // The hook runs before any injected error or the real rename.
    atRename();
    // Only renameat2 with flags is refused; with flags 0 it behaves like `renameat`.
    if (flags != 0 && state().plan.renameFlagsError != 0) {
        errno = state().plan.renameFlagsError;
        return -1;
    }
    const int result = system(fromFolder, from, toFolder, to, flags);
    probe("renameat2", *name);
    return result;
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to) {
    static auto *const system = real<int(int, const char *, int, const char *)>("renameat");
    const std::optional<std::string> name = nameAt(fromFolder, from);
    if (!name)
        return system(fromFolder, from, toFolder, to);
    atRename();
    const int result = system(fromFolder, from, toFolder, to);
    probe("renameat", *name);
    return result;
}

extern "C" int unlinkat(int folder, const char *path, int flags) {
    static auto *const system = real<int(int, const char *, int)>("unlinkat");
    const std::optional<std::string> name = nameAt(folder, path);
    if (!name)
        return system(folder, path, flags);
    if (state().plan.removeError != 0) {
        errno = state().plan.removeError;
        return -1;
    }
    const int result = system(folder, path, flags);
    probe("unlinkat", *name);
    return result;
}

namespace faults {

Injection::Injection(const std::string &folder, const Plan &plan) {
    // Every field is reset in `State`'s order, so counts, logs, interruption flags and `renamed`
    // start afresh for each plan.
    state() = {true, folder, plan, 0, false, {}, {}, {}, false};
}

Injection::~Injection() {
    // Only disarming happens here: the logs remain, and calls from now on go straight through.
    state().armed = false;
}

int Injection::writes() const {
    return state().writes;
}

// A copy, so a later call on the folder does not change what the caller holds.
std::vector<std::string> Injection::calls() const {
    return state().calls;
}

std::vector<std::string> Injection::probed() const {
    return state().probed;
}

} // namespace faults
