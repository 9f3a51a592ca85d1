// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: a Form1 over stand-ins.
#include "platform/script_editor.h"
#include "platform/text_files_qt.h"
#include "tests/fakes.h"
#include "tests/modal_dialog.h"
#include "ui/form1.h"

#include <QLineEdit>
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

// The base of a test class whose every case starts from a fresh main window, shown and active:
// its init() calls showWindow() and its cleanup() closeWindow().
class Form1Cases : public QObject {
protected:
    void showWindow() {
        window.make();
        form = window.form.get();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void closeWindow() {
        window.destroy();
        form = nullptr;
    }

    QString text() const { return window.text(); }
    ScriptEditor *editor() const { return window.editor(); }
    QLineEdit *field(const char *name) const { return form->findChild<QLineEdit *>(name); }
    void trigger(const char *action) const { window.trigger(action); }

    Form1Fixture window;
    Form1 *form = nullptr;
};

} // namespace vexlume
