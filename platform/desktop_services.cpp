// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop_services.h"

#include "platform/common_dialog.h"
#include "platform/message_prompts.h"
#include "platform/text_files_qt.h"

namespace vexlume {

OwnedFileServices desktopFileServices(QWidget *window) {
    // Each service is newly made and owned by the result. The dialog and the message boxes take
    // the window as their parent.
    return {std::make_unique<CommonDialog>(window), std::make_unique<QtTextFiles>(),
            std::make_unique<MessagePrompts>(window)};
}

} // namespace vexlume
