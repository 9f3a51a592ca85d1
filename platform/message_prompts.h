// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/prompts.h"

#include <QProgressDialog>

#include <memory>

class QWidget;

namespace vexlume {

// Tells the user in message boxes over the window.
class MessagePrompts final : public Prompts {
public:
    explicit MessagePrompts(QWidget *parent)
        : parent_(parent) {}

    void error(std::u16string_view title, std::u16string_view message) override;
    void warning(std::u16string_view title, std::u16string_view message) override;
    bool confirm(std::u16string_view title, std::u16string_view message) override;
    bool confirmYes(std::u16string_view title, std::u16string_view message) override;
    // Save is the default, and Escape cancels.
    SaveChoice askToSave(std::u16string_view title, std::u16string_view message) override;
    // The wait cursor over the whole program.
    void setBusy(bool busy) override;
    // A progress window over the parent, once the work has taken half a second; until then the
    // window repaints but takes no input.
    bool progress(std::u16string_view title, std::u16string_view what, std::int64_t done,
                  std::int64_t total) override;

private:
    QWidget *parent_;
    std::unique_ptr<QProgressDialog> progress_;
};

} // namespace vexlume
