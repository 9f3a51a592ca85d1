// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: a Form1 over stand-ins.
#include "platform/script_editor.h"
#include "platform/text_files_qt.h"
#include "tests/fakes.h"
#include "tests/modal_dialog.h"
#include "ui/form1.h"

#include <QtTest>

#include <memory>

namespace vexlume {

// A main window whose file dialog answers from a script and whose prompts are recorded; it reads
// and writes real files unless handed others.
class Form1Fixture {
public:
    void make(std::unique_ptr<TextFiles> files = std::make_unique<QtTextFiles>()) {
        auto ownedDialog = std::make_unique<ScriptedDialog>();
        auto ownedPrompts = std::make_unique<RecordingPrompts>();
        dialog = ownedDialog.get();
        prompts = ownedPrompts.get();
        OwnedFileServices services{std::move(ownedDialog), std::move(files),
                                   std::move(ownedPrompts)};
        form = std::make_unique<Form1>([&services](QWidget *) { return std::move(services); });
    }
    void destroy() { form.reset(); }

    ScriptEditor *editor() const {
        return form->findChild<ScriptEditor *>(QStringLiteral("Text1"));
    }
    QString text() const { return QString::fromStdU16String(editor()->buffer().Text()); }
    void trigger(const char *action) const {
        QAction *item = form->findChild<QAction *>(QString::fromLatin1(action));
        QVERIFY2(item, action);
        item->trigger();
    }

    std::unique_ptr<Form1> form;
    ScriptedDialog *dialog = nullptr;    // owned by the window
    RecordingPrompts *prompts = nullptr; // owned by the window
};

} // namespace vexlume
