// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/coloured_name.h"

#include <QTimer>
#include <QWidget>

#include <optional>

namespace vexlume {

class ScriptEditor;

// Shows a "set name" line's name as the game will colour it, beside the line: while the mouse
// rests on the line, and for a few seconds after a swatch click. It is one window, made once and
// moved; it takes no mouse input, so a click goes through to the editor, and any click, key or
// scroll there hides it. While it is hidden it costs nothing.
class NamePreview : public QWidget {
    Q_OBJECT

public:
    explicit NamePreview(ScriptEditor *editor);

    // Whether the line where a code would go (the start of the selection) is a set name line.
    bool codeLineIsNamed() const;
    // After a swatch click: the caret's line beside the caret. When that line was a set name line
    // before the click and is no longer one, a warning stands in place of the name.
    void showAfterClick(bool lineWasNamed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mouseRested(long position, QPoint at);
    // The line's rectangle is pointAt() of a position in it.
    void showName(ColouredName name, QRect line, QPoint at);
    void showWarning(QRect line, QPoint at);
    // Beside the line, just above it and right of the point, so that it covers neither the line
    // nor the lines below it, where the next click is likely to go.
    void place(QRect line, QPoint at, QSize size);

    ScriptEditor *editor_;
    QFont nameFont_; // kept, so that each name finds the font's glyphs already loaded
    std::optional<ColouredName> name_;
    ColouredName::Shapes shapes_; // of the names shown, for the next change of one
    QString warning_;
    bool fromRest_ = false;
    int placedOver_ = 0; // the top of the line it was placed over, on the screen
    QTimer hideTimer_;
};

} // namespace vexlume
