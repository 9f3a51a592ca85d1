// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace vexlume {

class ScriptEditor;

// The Help window: how to use the program, in a text box the reader may scribble in until the
// window is closed.
class Form3 : public QWidget {
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);

private:
    void Load();

    ScriptEditor *Text1 = nullptr;
};

} // namespace vexlume
