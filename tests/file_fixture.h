// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of Open and Save As share: stand-ins for the user at the file dialog and the
// message boxes, the real file routines on a fresh folder, and helpers for files on disk.
#include "files/file_dialog.h"
#include "files/prompts.h"
#include "files/script_files.h"
#include "platform/text_files_qt.h"
#include "script/memory_script_buffer.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vexlume {

// A dialog whose user answers from a script: a path to choose, or cancel. It records what the
// program had set when each dialog was shown.
class ScriptedDialog final : public FileDialog {
public:
    struct Shown {
        std::u16string title, filter, fileName;
        bool save;
    };

    void choose(const QString &path) { answers_.push_back(path.toStdU16String()); }
    void cancel() { answers_.push_back(std::nullopt); }

    bool ShowOpen() override { return show(false); }
    bool ShowSave() override { return show(true); }

    std::vector<Shown> shown;

private:
    bool show(bool save) {
        shown.push_back({DialogTitle, Filter, FileName, save});
        QTEST_ASSERT(!answers_.empty());
        const std::optional<std::u16string> answer = answers_.front();
        answers_.pop_front();
        if (answer)
            FileName = *answer;
        return answer.has_value();
    }

    std::deque<std::optional<std::u16string>> answers_;
};

class RecordingPrompts final : public Prompts {
public:
    void error(std::u16string_view, std::u16string_view message) override { errors << qt(message); }
    void warning(std::u16string_view, std::u16string_view message) override {
        warnings << qt(message);
    }
    bool confirm(std::u16string_view, std::u16string_view message) override {
        questions << qt(message);
        return goOn;
    }

    QStringList errors, warnings, questions;
    bool goOn = false; // the answer to every question

private:
    static QString qt(std::u16string_view text) {
        return QString::fromStdU16String(std::u16string(text));
    }
};

inline QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file of size NUL bytes that takes no room on disk.
inline void writeSparse(const QString &path, qint64 size) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

// The file commands with a scripted user, the real file routines and an editor in memory.
struct FileFixture {
    // A fresh folder, a user who has not been asked anything yet and an empty editor.
    void reset() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        dialog.shown.clear();
        prompts = RecordingPrompts();
        editor.SetText({});
    }
    QString path(const QString &name) const { return folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder;
    ScriptedDialog dialog;
    QtTextFiles files;
    RecordingPrompts prompts;
    MemoryScriptBuffer editor;
    FileServices services{dialog, files, prompts};
};

} // namespace vexlume
