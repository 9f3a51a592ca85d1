// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace vexlume {

// A picture that can be clicked: it shows its pixmap from the top-left corner, cut off by its own
// size, and raises clicked() from the mouse or, once it has the focus, from Space or Enter. With a
// ring colour, a ring two pixels wide shows the focus and one pixel wide the mouse; without, the
// style's focus frame shows the focus.
class PictureBox : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureBox(const QPixmap &picture, QWidget *parent = nullptr);

    QSize sizeHint() const override { return picture_.deviceIndependentSize().toSize(); }
    const QPixmap &picture() const { return picture_; }
    void setRingColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap picture_;
    QColor ring_;
};

} // namespace vexlume
