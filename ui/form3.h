// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/secondary_window.h"

namespace vexlume {

class ScriptEditor;

// The Help window: how to use the program, in a text box the reader may scribble in until the
// window is closed.
class Form3 : public SecondaryWindow {
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);

private:
    void Load();

    ScriptEditor *Text1 = nullptr;
};

} // namespace vexlume
