// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/coloured_name.h"

#include <QWidget>

#include <optional>

namespace vexlume {

// A name shown large, centred, in its colours on the preview's grey, cut with "…" where it is
// wider than the view; or a line of plain text in its place. Screen readers read it as text.
class NameView : public QWidget {
    Q_OBJECT

public:
    explicit NameView(QWidget *parent = nullptr);

    void showName(const NameStart &name);
    void showText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    std::optional<NameStart> shown_;
    std::optional<ColouredName> name_;
    ColouredName::Shapes shapes_; // of the names shown lately, for the names that follow
    QString text_;
};

} // namespace vexlume
