// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace vexlume {

// What a work not yet saved may become, as the user answers.
enum class SaveChoice { Save, Discard, Cancel };

// What the file commands tell the user, and the questions they may ask.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void error(std::u16string_view title, std::u16string_view message) = 0;
    virtual void warning(std::u16string_view title, std::u16string_view message) = 0;
    // Returns true when the user chooses to go on (Save), false on Cancel, the default.
    virtual bool confirm(std::u16string_view title, std::u16string_view message) = 0;
    // The same for a question answered Yes or Cancel, Cancel the default.
    virtual bool confirmYes(std::u16string_view title, std::u16string_view message) = 0;
    // Asks whether work that is not saved is saved first, thrown away, or kept as it is.
    virtual SaveChoice askToSave(std::u16string_view title, std::u16string_view message) = 0;
    // Shows that work which may take seconds (a large file, a long script) is under way, or no
    // longer. Never on while a message is shown.
    virtual void setBusy(bool busy) = 0;
    // While busy: how far the work told of has come, done of total. The desktop shows a progress
    // window with Cancel, titled by the command, once the work has taken half a second. Returns
    // false once the user has cancelled; the work then stops and leaves everything as it was.
    virtual bool progress(std::u16string_view title, std::u16string_view what, std::int64_t done,
                          std::int64_t total) = 0;
};

// Busy for as long as it lives.
class BusyWhile {
public:
    explicit BusyWhile(Prompts &prompts)
        : prompts_(prompts) {
        prompts_.setBusy(true);
    }
    ~BusyWhile() { prompts_.setBusy(false); }
    BusyWhile(const BusyWhile &) = delete;
    BusyWhile &operator=(const BusyWhile &) = delete;

private:
    Prompts &prompts_;
};

} // namespace vexlume
