#pragma once

#include <QIcon>

// The star-in-a-ring icon every window of the program carries.
inline QIcon AppIcon() {
    QIcon icon(QStringLiteral(":/assets/icon.png"));
    icon.addFile(QStringLiteral(":/assets/icon@2x.png"));
    return icon;
}
