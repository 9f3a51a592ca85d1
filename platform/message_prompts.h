// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/prompts.h"

class QWidget;

// Tells the user in message boxes over the window.
class MessagePrompts final : public Prompts {
public:
    explicit MessagePrompts(QWidget *parent)
        : parent_(parent) {}

    void Error(std::u16string_view title, std::u16string_view message) override;
    void Warning(std::u16string_view title, std::u16string_view message) override;
    bool Confirm(std::u16string_view title, std::u16string_view message) override;

private:
    QWidget *parent_;
};
