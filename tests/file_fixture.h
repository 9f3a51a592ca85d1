// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of Open and Save As share: the real file routines on a fresh folder with a
// scripted user, and helpers for files on disk.
#include "files/script_files.h"
#include "platform/text_files_qt.h"
#include "script/memory_script_buffer.h"
#include "tests/fakes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace vexlume {

// The system's own words for a file that is not there, as a message gives them: a sentence.
inline QString noSuchFile() {
#ifdef Q_OS_WIN
    return qt_error_string(2); // ERROR_FILE_NOT_FOUND, in words that end in a period there
#else
    return QStringLiteral("No such file or directory.");
#endif
}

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
