// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a save over the file named by the first argument and is ended by the signal named by the
// second (TERM, INT, HUP or KILL) before the save is done:
//   interrupted_save FILE SIGNAL                   after writing part of the new file;
//   interrupted_save FILE SIGNAL backup            of a file of several names, once its old text
//       is copied to the backup, before anything goes over it;
//   interrupted_save FILE SIGNAL in-place [failing] once the first write over the old text of a
//       file of several names has taken half of what it was given; with failing, every write
//       after that one fails with an I/O error;
//   interrupted_save FILE SIGNAL at N [no-unnamed]  as the call N of a save of "set name new"
//       returns, counted as `calls` lists them; with no-unnamed, the file system makes no
//       unnamed file.
//   interrupted_save FILE - calls [no-unnamed]     saves "set name new" and lists the calls of
//       the save on the folder and below it, one a line, on standard output.
#include "platform/text_files_qt.h"
#include "tests/fault_injection.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The writes of a save of "set name new" over a file of several names: the new file (the text, a
// line end), the backup, then the first over the old text.
constexpr int kBackupWrite = 3;
constexpr int kInPlaceWrite = 4;

bool is(int argc, char *argv[], int index, const char *word) {
    return argc > index && std::strcmp(argv[index], word) == 0;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3 || argc > 6)
        return 2;
    const int signal = std::strcmp(argv[2], "TERM") == 0   ? SIGTERM
                       : std::strcmp(argv[2], "INT") == 0  ? SIGINT
                       : std::strcmp(argv[2], "KILL") == 0 ? SIGKILL
                                                           : SIGHUP;
    const bool backup = is(argc, argv, 3, "backup");
    const bool inPlace = backup || is(argc, argv, 3, "in-place");
    const bool failing = is(argc, argv, 4, "failing");
    const bool listing = is(argc, argv, 3, "calls");
    const bool atCall = is(argc, argv, 3, "at") && argc >= 5;
    const bool noUnnamed = is(argc, argv, listing ? 4 : 5, "no-unnamed");
    vexlume::QtTextFiles files;
    const std::string path = argv[1];
    const std::string folder = path.substr(0, path.rfind('/'));
    std::optional<faults::Injection> injection;
    if (inPlace) {
        faults::Plan plan{0, kInPlaceWrite, EIO, true, 0, failing ? 0 : 1, kInPlaceWrite};
        if (backup) {
            plan = {};
            plan.hookAfter = kBackupWrite;
        }
        plan.hook = [signal] { std::raise(signal); };
        injection.emplace(folder, plan);
    } else if (listing || atCall) {
        faults::Plan plan;
        if (noUnnamed)
            plan.unnamedError = EOPNOTSUPP;
        if (atCall) {
            plan.signalAfter = std::atoi(argv[4]);
            plan.signal = signal;
        }
        injection.emplace(folder, plan);
    }
    auto opened = files.openOutput(std::u16string(path.begin(), path.end()));
    if (opened.index() != 0)
        return 3;
    auto &file = std::get<0>(opened);
    if (listing || atCall) {
        const bool saved = !file->write(u"set name new") && !file->write(u"\r\n") && !file->close();
        file.reset(); // the last calls of the save
        if (listing)
            for (const std::string &call : injection->probed())
                std::printf("%s\n", call.c_str());
        return saved && listing ? 0 : 5;
    }
    if (!inPlace) {
        if (file->write(u"set name half a script\r\n"))
            return 4;
        std::raise(signal);
    } else if (!file->write(u"set name new") && !file->write(u"\r\n")) {
        file->close();
    }
    return 5; // the signal ends the program first
}
