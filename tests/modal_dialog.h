// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace vexlume {

// Once a modal dialog of the given kind is up, hands it to the user's part, which must close it.
template <typename Dialog> void whenModal(QObject *context, std::function<void(Dialog *)> user) {
    QTimer::singleShot(0, context, [user] {
        Dialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())));
        user(dialog);
    });
}

} // namespace vexlume
