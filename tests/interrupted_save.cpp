// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a save over the file named by the first argument and is ended by the signal named by the
// second (TERM, INT, HUP or KILL) before the save is done:
//   interrupted_save FILE SIGNAL                   after writing part of the new file;
//   interrupted_save FILE SIGNAL backup            of a file of several names, once its old text
//       is copied to the backup, before anything goes over it;
//   interrupted_save FILE SIGNAL in-place [failing] once the first write over the old text of a
//       file of several names has taken half of what it was given; with failing, every write
//       after that one fails with an I/O error.
#include "platform/text_files_qt.h"
#include "tests/fault_injection.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The writes of a save of "set name new" over a file of several names: the new file (the text, a
// line end), the backup, then the first over the old text.
constexpr int kBackupWrite = 3;
constexpr int kInPlaceWrite = 4;

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3 || argc > 5)
        return 2;
    const int signal = std::strcmp(argv[2], "TERM") == 0   ? SIGTERM
                       : std::strcmp(argv[2], "INT") == 0  ? SIGINT
                       : std::strcmp(argv[2], "KILL") == 0 ? SIGKILL
                                                           : SIGHUP;
    const bool backup = argc == 4 && std::strcmp(argv[3], "backup") == 0;
    const bool inPlace = backup || (argc >= 4 && std::strcmp(argv[3], "in-place") == 0);
    const bool failing = argc == 5 && std::strcmp(argv[4], "failing") == 0;
    vexlume::QtTextFiles files;
    const std::string path = argv[1];
    std::optional<faults::Injection> injection;
    if (inPlace) {
        faults::Plan plan{0, kInPlaceWrite, EIO, true, 0, failing ? 0 : 1, kInPlaceWrite};
        if (backup) {
            plan = {};
            plan.hookAfter = kBackupWrite;
        }
        plan.hook = [signal] { std::raise(signal); };
        injection.emplace(path.substr(0, path.rfind('/')), plan);
    }
    auto opened = files.openOutput(std::u16string(path.begin(), path.end()));
    if (opened.index() != 0)
        return 3;
    const auto &file = std::get<0>(opened);
    if (!inPlace) {
        if (file->write(u"set name half a script\r\n"))
            return 4;
        std::raise(signal);
    } else if (!file->write(u"set name new") && !file->write(u"\r\n")) {
        file->close();
    }
    return 5; // the signal ends the program first
}
