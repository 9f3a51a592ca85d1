// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user of the measured file commands: always chooses the one file, and is never asked
// anything (a message would mean the case went wrong, so it stops the run).
#include "files/file_dialog.h"
#include "files/prompts.h"

#include <QString>

#include <cstdlib>
#include <string>

namespace vexlume {

class FixedDialog final : public FileDialog {
public:
    explicit FixedDialog(const QString &path)
        : path_(path.toStdU16String()) {}
    bool ShowOpen() override { return choose(); }
    bool ShowSave() override { return choose(); }

private:
    bool choose() {
        FileName = path_;
        return true;
    }
    const std::u16string path_;
};

class FailingPrompts final : public Prompts {
public:
    void error(std::u16string_view, std::u16string_view) override { std::abort(); }
    void warning(std::u16string_view, std::u16string_view) override { std::abort(); }
    bool confirm(std::u16string_view, std::u16string_view) override { std::abort(); }
    bool confirmYes(std::u16string_view, std::u16string_view) override { std::abort(); }
    SaveChoice askToSave(std::u16string_view, std::u16string_view) override { std::abort(); }
    void setBusy(bool) override {}
    bool progress(std::u16string_view, std::u16string_view, std::int64_t, std::int64_t) override {
        return true;
    }
};

} // namespace vexlume
