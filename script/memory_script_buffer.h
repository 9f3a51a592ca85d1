// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/script_buffer.h"

namespace vexlume {

// A script buffer held in memory: the reference model of the tests, and the buffer of the
// command line's --create, which runs without a window.
class MemoryScriptBuffer final : public ScriptBuffer {
public:
    MemoryScriptBuffer() = default;
    bool hasFocus() const { return focused_; }
    std::u16string Text() const override { return text_; }
    std::size_t length() const override { return text_.size(); }
    void SetFocus() override { focused_ = true; }

private:
    std::u16string units(std::size_t start, std::size_t count) const override;
    Selection selection() const override { return selection_; }
    void replaceWhole(std::u16string_view text) override { text_ = text; }
    void appendUnits(std::u16string_view piece) override { text_.append(piece); }
    void replaceUnits(std::size_t start, std::size_t count, std::u16string_view s) override;
    void select(Selection selection) override { selection_ = selection; }
    void scrollToTop() override {}

    std::u16string text_;
    Selection selection_;
    bool focused_ = false;
};

} // namespace vexlume
