// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace vexlume {

// A picture that can be clicked: it shows its pixmap from the top-left corner, cut off by its own
// size, and raises clicked() from the mouse or, once it has the focus, from the space bar.
class PictureBox : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureBox(const QPixmap &picture, QWidget *parent = nullptr);

    QSize sizeHint() const override { return picture_.deviceIndependentSize().toSize(); }
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

} // namespace vexlume
