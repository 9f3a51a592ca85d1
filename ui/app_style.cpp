// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_style.h"

#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>

namespace vexlume {

namespace {

// An icon that asks its style for the real one when first drawn or measured. The style may be
// gone by then (the application's style replaced): the icon is empty after that.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(QStyle *style, QStyle::StandardPixmap which)
        : style_(style)
        , which_(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // Not known to be empty until made: a button asks this before anything is drawn.
    bool isNull() override { return made_ && icon_.isNull(); }
    QIconEngine *clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon &icon() {
        if (!std::exchange(made_, true) && style_)
            icon_ = style_->standardIcon(which_);
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool made_ = false;
    QIcon icon_;
};

} // namespace

AppStyle::AppStyle(const QString &key)
    : QProxyStyle(key)
    , fusion_(baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0) {}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                             const QWidget *widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredStandardIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                             QPainter *painter, const QWidget *widget) const {
    if (element == PE_FrameGroupBox && fusion_ && !fusionGroupBoxFrame().isNull())
        drawFusionGroupBoxFrame(option, painter, widget);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Read once, when first drawn. Should a Qt not have it, Fusion draws its frame its own way.
const QPixmap &AppStyle::fusionGroupBoxFrame() const {
    if (!groupBoxFrame_) {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
            "png");
        reader.setAutoDetectImageFormat(false);
        groupBoxFrame_ = QPixmap::fromImage(reader.read());
    }
    return *groupBoxFrame_;
}

// As Fusion draws it: its picture stretched between 6-pixel corners, below the title's line.
void AppStyle::drawFusionGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                                       const QWidget *widget) const {
    constexpr int belowTitle = 3;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? belowTitle
                        : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                   option->fontMetrics.height()) +
                              belowTitle;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                      fusionGroupBoxFrame());
}

} // namespace vexlume
