// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/coloured_name.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace vexlume {

class ScriptEditor;

// Shows a "set name" line's name as the game will colour it, beside the line: while the mouse
// rests on the line, and for a few seconds after a swatch click. It is one window, made once and
// moved; it takes no mouse input, so a click goes through to what is under it. A press anywhere
// in the window hides it, as do a key or a scroll in the editor, the pointer leaving the editor,
// the window going inactive, hidden or minimised, and any change of the text but the code it
// shows. It never reaches past the screen: a name too long for it ends in "…". While it is
// hidden it costs nothing.
class NamePreview : public QWidget {
    Q_OBJECT

public:
    explicit NamePreview(ScriptEditor *editor);

    // After a swatch click: `putCode` puts the code in, and the caret's line shows beside the
    // caret. When the line where the code went (the start of the selection) was a set name line
    // before and is no longer one, or was a wait line and no longer waits as it did, a warning
    // stands in place of the name.
    void showAfterClick(const std::function<void()> &putCode);
    // A press anywhere in the window hides it, and goes on to what was pressed, but for a press
    // on these, whose click shows it again (the swatches).
    void keepThroughPressesOn(const QList<QWidget *> &widgets);
    // A short note beside the caret, for as long as a swatch click's name shows: that a command
    // beyond the menus has done its work.
    void tell(const QString &note);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The warning a code just put in deserves, if any: one that went into the command of its
    // line, into "set name" itself or into the word or the number of a wait line. A code after
    // the wait's number changes nothing the game reads there.
    bool pressGoesThrough(QObject *watched) const;
    std::u16string codeWarning(const std::u16string &lineBefore) const;
    void mouseRested(std::size_t position, QPoint at);
    void showName(const NameStart &name, QRect line, QPoint at);
    void showWarning(const QString &warning, QRect line, QPoint at);
    // Beside the line, just above it and right of the point, so that it covers neither the line
    // nor the lines below it, where the next click is likely to go. The line's rectangle is
    // pointAt() of a position in it.
    void place(QRect line, QPoint at, QSize size);
    // The widest a name may be drawn, so that the box stays on the screen.
    qreal widest() const;

    ScriptEditor *editor_;
    // Kept, as the events of every object pass by while it shows, those of an editor being
    // destroyed too.
    QWidget *viewport_;
    QFont nameFont_; // kept, so that each name finds the font's glyphs already loaded
    std::optional<ColouredName> name_;
    ColouredName::Shapes shapes_; // of the names shown, for the next change of one
    QString warning_;
    bool fromRest_ = false;
    bool puttingCode_ = false;    // the change of text it is about to show
    int placedOver_ = 0;          // the top of the line it was placed over, on the screen
    QTimer *hideTimer_ = nullptr; // "afterClick": hides what a swatch click showed
    QList<QWidget *> keptThrough_;
};

} // namespace vexlume
