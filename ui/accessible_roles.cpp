// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_roles.h"

#include "ui/name_preview.h"
#include "ui/name_view.h"
#include "ui/secondary_window.h"

#include <QAccessibleWidget>

namespace vexlume {

namespace {

QAccessibleInterface *roleOf(const QString &, QObject *object) {
    if (qobject_cast<SecondaryWindow *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (qobject_cast<NamePreview *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::ToolTip);
    if (qobject_cast<NameView *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(roleOf);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceAsPicture(QWidget *widget) {
    // Registered for the widget, the toolkit uses this one instead of making its own; it goes with
    // the widget.
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(widget, QAccessible::Graphic));
}

void announceAsText(QWidget *widget) {
    QAccessible::registerAccessibleInterface(
        new QAccessibleWidget(widget, QAccessible::StaticText));
}

} // namespace vexlume
