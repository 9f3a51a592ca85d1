// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vexlume {

// Tells assistive tools what the program's own windows are, which the toolkit would expose as
// plain panes: Help, About and Play as windows, the name preview as a tooltip, a name shown
// large as text. Safe to call again.
void installAccessibleRoles();

// Has assistive tools announce the widget as a picture to look at, with no action to offer: the
// banner is a picture box, which they would otherwise offer as a button to press. Call it before
// the widget is named or shown.
void announceAsPicture(QWidget *widget);
// Has assistive tools read a widget of the program's own drawing as text, by its accessible name,
// not as an empty pane. Call it as announceAsPicture.
void announceAsText(QWidget *widget);

} // namespace vexlume
