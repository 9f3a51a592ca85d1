// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QPoint;

namespace vexlume {

class ScriptEditor;

// Shows a "set name" line's name as the game will colour it: in a tooltip while the mouse rests
// on the line, and at the caret for a few seconds after a swatch click. It does nothing while
// nothing is shown, so editing costs the same with it.
class NamePreview : public QObject {
    Q_OBJECT

public:
    explicit NamePreview(ScriptEditor *editor);

    // The caret's line, shown just below the caret, if it is a set name line.
    void showAtCaret();

private:
    void dwellStarted(int position, int x, int y);
    // Shows the name of the editor line holding position at a point of the editor's viewport, for
    // the given time (-1: until the mouse moves); hides any preview when the line has no name.
    void show(long position, QPoint where, int milliseconds);

    ScriptEditor *editor_;
};

} // namespace vexlume
