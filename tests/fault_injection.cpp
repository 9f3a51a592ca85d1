// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fault_injection.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// One plan at a time, as a syscall stand-in can only have.
struct State {
    bool armed = false;
    std::string folder;
    faults::Plan plan;
    int writes = 0;
    bool inHook = false;
};

State &state() {
    static State instance;
    return instance;
}

template <typename Function> Function *real(const char *name) {
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}

// Whether fd is a file below the armed folder (an unnamed temporary file there too, which the
// system names "folder/#inode (deleted)").
bool targeted(int fd) {
    const State &s = state();
    if (!s.armed || s.inHook)
        return false;
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = readlink(link, target, sizeof target);
    return length > ssize_t(s.folder.size()) &&
           std::memcmp(target, s.folder.data(), s.folder.size()) == 0 &&
           target[s.folder.size()] == '/';
}

int failedSync(int fd) {
    if (targeted(fd) && state().plan.syncError != 0) {
        errno = state().plan.syncError;
        return -1;
    }
    return 0;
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
    if (!targeted(fd))
        return system(fd, data, size);
    State &s = state();
    const int call = ++s.writes;
    const ssize_t written = plannedWrite(fd, data, size, call);
    if (call == s.plan.hookAfter && s.plan.hook) {
        const int error = errno;
        s.inHook = true;
        s.plan.hook();
        s.inHook = false;
        errno = error;
    }
    return written;
}

extern "C" int fsync(int fd) {
    static auto *const system = real<int(int)>("fsync");
    return failedSync(fd) != 0 ? -1 : system(fd);
}

extern "C" int fdatasync(int fd) {
    static auto *const system = real<int(int)>("fdatasync");
    return failedSync(fd) != 0 ? -1 : system(fd);
}

namespace faults {

Injection::Injection(const std::string &folder, const Plan &plan) {
    state() = {true, folder, plan, 0, false};
}

Injection::~Injection() {
    state().armed = false;
}

int Injection::writes() const {
    return state().writes;
}

} // namespace faults
