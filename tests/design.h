// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Facts of the program's design that many tests check the program against, written here once and
// literally from the design, never taken from the code under test.
namespace design {

// One step of the script that the default options make: a "set name" line and a "wait" line.
inline constexpr char16_t kDefaultStep[] = u"set name -=ZOK=-Quillo-\r\nwait 10\r\n";
// The same step as a saved file holds it.
inline constexpr char kDefaultStepBytes[] = "set name -=ZOK=-Quillo-\r\nwait 10\r\n";

} // namespace design
