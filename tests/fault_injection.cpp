// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fault_injection.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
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
    int writes = 0;
    bool inHook = false;
    bool interrupted[kCallKinds] = {}; // the last call of the kind was interrupted
    std::vector<std::string> calls;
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
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = readlink(link, target, sizeof target);
    return length > 0 ? std::string(target, std::size_t(length)) : std::string();
}

// The name in the armed folder of what path names, or nothing when it is not below the folder.
// The folder itself counts, as its name "" (an unnamed file is made there).
std::optional<std::string> nameBelow(const std::string &path) {
    const State &s = state();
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
    if (name && name->empty())
        return std::nullopt;
    return name;
}

// Whether a path opened relative to a folder's descriptor is below the armed folder.
bool targeted(int folder, const char *path) {
    if (!state().armed || state().inHook)
        return false;
    if (path[0] == '/')
        return nameBelow(path).has_value();
    std::string base;
    if (folder == AT_FDCWD) {
        char cwd[PATH_MAX];
        if (!getcwd(cwd, sizeof cwd))
            return false;
        base = cwd;
    } else {
        base = pathOf(folder);
    }
    const std::string full = std::strcmp(path, ".") == 0 ? base : base + "/" + path;
    return nameBelow(full).has_value();
}

// Every other call of a kind is interrupted when the plan says so: each is tried again once.
bool interrupt(Call call) {
    State &s = state();
    if (!s.plan.interruptEach)
        return false;
    s.interrupted[call] = !s.interrupted[call];
    if (!s.interrupted[call])
        return false;
    errno = EINTR;
    return true;
}

template <typename System> int plannedSync(int fd, System *system) {
    const std::optional<std::string> name = targeted(fd);
    if (!name)
        return system(fd);
    if (interrupt(kSync))
        return -1;
    if (state().plan.syncError != 0) {
        errno = state().plan.syncError;
        return -1;
    }
    const int result = system(fd);
    if (result == 0)
        state().calls.push_back("sync " + *name);
    return result;
}

ssize_t plannedWrite(int fd, const void *data, size_t size, int call) {
    static auto *const system = real<ssize_t(int, const void *, size_t)>("write");
    State &s = state();
    if (s.plan.chunk != 0 && size > s.plan.chunk)
        size = s.plan.chunk;
    const bool failing = s.plan.failFrom != 0 && call >= s.plan.failFrom &&
                         (s.plan.failCount == 0 || call < s.plan.failFrom + s.plan.failCount);
    if (failing) {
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
    const int call = ++s.writes;
    const ssize_t written = plannedWrite(fd, data, size, call);
    if (written > 0)
        s.calls.push_back("write " + *name);
    if (call == s.plan.hookAfter && s.plan.hook) {
        const int error = errno;
        s.inHook = true;
        s.plan.hook();
        s.inHook = false;
        errno = error;
    }
    return written;
}

extern "C" ssize_t read(int fd, void *data, size_t size) {
    static auto *const system = real<ssize_t(int, void *, size_t)>("read");
    if (!targeted(fd))
        return system(fd, data, size);
    if (interrupt(kRead))
        return -1;
    const std::size_t chunk = state().plan.readChunk;
    return system(fd, data, chunk != 0 && size > chunk ? chunk : size);
}

// The mode is there only for a file that open may create.
mode_t modeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t)
                                                                      : 0;
}

extern "C" int openat(int folder, const char *path, int flags, ...) {
    static auto *const system = real<int(int, const char *, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (targeted(folder, path)) {
        if (interrupt(kOpen))
            return -1;
        if ((flags & O_TMPFILE) == O_TMPFILE && state().plan.unnamedError != 0) {
            errno = state().plan.unnamedError;
            return -1;
        }
    }
    return system(folder, path, flags, mode);
}

// open is openat from the working folder.
extern "C" int open(const char *path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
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
    if (targeted(fd) && state().plan.attributeError != 0) {
        errno = state().plan.attributeError;
        return -1;
    }
    return system(fd, name, value, size, flags);
}

namespace faults {

Injection::Injection(const std::string &folder, const Plan &plan) {
    state() = {true, folder, plan, 0, false, {}, {}};
}

Injection::~Injection() {
    state().armed = false;
}

int Injection::writes() const {
    return state().writes;
}

std::vector<std::string> Injection::calls() const {
    return state().calls;
}

} // namespace faults
