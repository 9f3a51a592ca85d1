// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a save over the file named by the first argument, writes part of it, and is ended by the
// signal named by the second (TERM, INT or HUP) before the save is done.
#include "platform/text_files_qt.h"

#include <csignal>
#include <cstring>
#include <string>

int main(int argc, char *argv[]) {
    if (argc != 3)
        return 2;
    const int signal = std::strcmp(argv[2], "TERM") == 0  ? SIGTERM
                       : std::strcmp(argv[2], "INT") == 0 ? SIGINT
                                                          : SIGHUP;
    vexlume::QtTextFiles files;
    const std::string path = argv[1];
    auto opened = files.openOutput(std::u16string(path.begin(), path.end()));
    if (opened.index() != 0)
        return 3;
    const auto &file = std::get<0>(opened);
    if (file->write(u"set name half a script\r\n"))
        return 4;
    std::raise(signal);
    return 5; // the signal ends the program first
}
