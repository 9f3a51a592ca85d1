// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QProxyStyle>

#include <optional>

namespace vexlume {

// The style the user's platform chose, drawn the same, without the two pictures it would read
// at start-up with their format guessed. Guessing makes Qt load every image plugin (JPEG, GIF,
// SVG with its library...) to ask each whether it reads PNG, a sixteenth of the main window's
// start-up (bench/README.md), for pictures Qt reads itself once told.
class AppStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // key names the style to draw as, as QStyleFactory knows it.
    explicit AppStyle(const QString &key);

    // The extension button of a menu bar or tool bar, shown only when its menus do not fit, gets
    // the style's own icon, made the first time it is drawn.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    // Fusion draws a group box's frame from a picture of its own, read here with its format named.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    const QPixmap &fusionGroupBoxFrame() const;
    void drawFusionGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const;

    bool fusion_;
    mutable std::optional<QPixmap> groupBoxFrame_;
};

} // namespace vexlume
