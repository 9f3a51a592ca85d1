// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Switches the program to one of the locales the build generates into LOCPATH, and back when it
// goes. Where the locale is missing the test is skipped, except in CI, where it fails; a test
// goes on only while loaded() holds.
#include <QtTest>

#include <clocale>
#include <string>

class TestLocale {
public:
    explicit TestLocale(const char *name)
        : previous_(std::setlocale(LC_ALL, nullptr))
        , loaded_(std::setlocale(LC_ALL, name) != nullptr) {
        if (loaded_)
            return;
        const std::string why = std::string("the locale ") + name + " is not installed";
        if (qEnvironmentVariableIsSet("CI"))
            QTest::qFail(why.c_str(), __FILE__, __LINE__);
        else
            QTest::qSkip(why.c_str(), __FILE__, __LINE__);
    }
    ~TestLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    TestLocale(const TestLocale &) = delete;
    TestLocale &operator=(const TestLocale &) = delete;

    bool loaded() const { return loaded_; }

private:
    const std::string previous_;
    const bool loaded_;
};
