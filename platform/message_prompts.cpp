// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_prompts.h"

#include "platform/qt_strings.h"

#include <QApplication>
#include <QProgressDialog>

#include <QMessageBox>
#include <algorithm>

namespace vexlume {

void MessagePrompts::error(std::u16string_view title, std::u16string_view message) {
    QMessageBox::critical(parent_, qtString(title), qtString(message));
}

void MessagePrompts::warning(std::u16string_view title, std::u16string_view message) {
    QMessageBox::warning(parent_, qtString(title), qtString(message));
}

void MessagePrompts::setBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    progress_.reset();
    QApplication::restoreOverrideCursor();
}

bool MessagePrompts::progress(std::u16string_view title, std::u16string_view what,
                              std::int64_t done, std::int64_t total) {
    constexpr int kSteps = 1000;
    if (!progress_) {
        // The toolkit's own word, from its own translations.
        const char *context = "QProgressDialog";
        progress_ = std::make_unique<QProgressDialog>(
            qtString(what), QCoreApplication::translate(context, "Cancel"), 0, kSteps, parent_);
        progress_->setWindowTitle(qtString(title));
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(500);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        progress_->setValue(0); // the half second starts now
    }
    const bool wasShown = progress_->isVisible();
    // Once shown, the dialog handles every event, Cancel among them; the window takes no input.
    // It shows once the work, at its rate so far, looks set to take more than half a second.
    progress_->setValue(
        int(std::clamp<std::int64_t>(done * kSteps / std::max<std::int64_t>(total, 1), 0, kSteps)));
    // Until then the window repaints what changed, and nothing else runs: no input, no queued
    // call that could start another command in the middle of this one.
    if (!progress_->isVisible())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (progress_->isVisible() && !wasShown) // an arrow to reach Cancel with, still busy
        QApplication::changeOverrideCursor(Qt::BusyCursor);
    return !progress_->wasCanceled();
}

bool MessagePrompts::confirm(std::u16string_view title, std::u16string_view message) {
    return QMessageBox::question(parent_, qtString(title), qtString(message),
                                 QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Save;
}

bool MessagePrompts::confirmYes(std::u16string_view title, std::u16string_view message) {
    return QMessageBox::question(parent_, qtString(title), qtString(message),
                                 QMessageBox::Yes | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Yes;
}

SaveChoice MessagePrompts::askToSave(std::u16string_view title, std::u16string_view message) {
    switch (QMessageBox::warning(parent_, qtString(title), qtString(message),
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                 QMessageBox::Save)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

} // namespace vexlume
