// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pending_files.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace vexlume {

namespace {

// A signal handler can reach nothing but process-wide state, and may call only what is safe in
// one: the names are kept in fixed slots, each marked in use once its name is written.
struct Slot {
    std::atomic<bool> used{false};
    char path[PATH_MAX];
};

constexpr int kSlots = 8; // a save uses two at most: the new file and a backup
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

struct Pending {
    Slot entries[kSlots];
    std::mutex claiming;
    struct sigaction previous[NSIG];
    std::atomic<int> holding{0}; // how many SignalsHeld live
    std::atomic<int> held{0};    // the first signal that came meanwhile
};

Pending &pending() {
    static Pending instance;
    return instance;
}

void endProgram(int signal) {
    Pending &state = pending();
    for (Slot &slot : state.entries)
        if (slot.used.load())
            ::unlink(slot.path);
    // Ends the program as the signal would have, through whatever handled it before.
    ::sigaction(signal, &state.previous[signal], nullptr);
    ::raise(signal);
}

extern "C" void removePendingFiles(int signal) {
    Pending &state = pending();
    if (state.holding.load() > 0) {
        int none = 0;
        state.held.compare_exchange_strong(none, signal);
        return;
    }
    endProgram(signal);
}

void installHandlers() {
    Pending &state = pending();
    for (const int signal : kSignals) {
        struct sigaction current {};
        ::sigaction(signal, nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;
        state.previous[signal] = current;
        struct sigaction handler {};
        handler.sa_handler = removePendingFiles;
        sigemptyset(&handler.sa_mask);
        ::sigaction(signal, &handler, nullptr);
    }
}

} // namespace

void installHandlersOnce() {
    static std::once_flag installed;
    std::call_once(installed, installHandlers);
}

PendingFile::PendingFile(const QByteArray &path) {
    installHandlersOnce();
    if (path.size() >= PATH_MAX)
        return;
    Pending &state = pending();
    const std::lock_guard lock(state.claiming);
    for (int i = 0; i < kSlots; ++i) {
        Slot &slot = state.entries[i];
        if (slot.used.load())
            continue;
        std::memcpy(slot.path, path.constData(), std::size_t(path.size()) + 1);
        slot.used.store(true);
        slot_ = i;
        return;
    }
}

void PendingFile::release() {
    if (slot_ < 0)
        return;
    const std::lock_guard lock(pending().claiming);
    pending().entries[slot_].used.store(false);
    slot_ = -1;
}

SignalsHeld::SignalsHeld() {
    installHandlersOnce();
    Pending &state = pending();
    if (state.holding.load() == 0)
        state.held.store(0);
    state.holding.fetch_add(1);
}

SignalsHeld::~SignalsHeld() {
    Pending &state = pending();
    // An outer one still holds what came.
    if (state.holding.fetch_sub(1) != 1)
        return;
    if (const int signal = state.held.exchange(0))
        endProgram(signal);
}

int SignalsHeld::arrived() const {
    return pending().held.load();
}

} // namespace vexlume
