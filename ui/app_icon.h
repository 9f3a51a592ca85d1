#pragma once

#include <QIcon>

// The star-in-a-ring icon every window of the program carries.
inline QIcon AppIcon() {
    return QIcon(QStringLiteral(":/assets/icon.svg"));
}
