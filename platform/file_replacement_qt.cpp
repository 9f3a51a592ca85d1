// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the system is neither Linux nor Windows: Qt's own safe save, without the links, identity
// and signal rules.
#include "platform/file_replacement.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vexlume {

namespace {

// Saves through Qt's QSaveFile where the system is neither Linux nor Windows. open() refuses a
// folder, opens the save file for unbuffered writing and returns it as a FileReplacement. write()
// keeps writing until every byte has gone, and commit() flushes and lets QSaveFile put the new
// file in place. Every system failure becomes a System error with Qt's message, taken by reasonOf.
FileError reasonOf(const QFileDevice &file) {
    return {FileError::Kind::System, file.errorString().toStdU16String()};
}

class SavedFile final : public FileReplacement {
public:
    explicit SavedFile(const QString &name)
        : file_(name) {}
    bool open() { return file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    FileError reason() const { return reasonOf(file_); }

    FileStatus write(QByteArrayView bytes) override {
        while (!bytes.isEmpty()) {
            const qint64 written = file_.write(bytes.data(), bytes.size());
            if (written < 0)
                return reason();
            // A write that takes no bytes would loop forever, so it counts as a full disk.
            if (written == 0)
                return FileError{FileError::Kind::NoRoom, {}};
            // For example, with 10 bytes and 4 written, the remaining 6 go on the next pass.
            bytes = bytes.sliced(written);
        }
        return std::nullopt;
    }
    FileStatus commit() override {
        // The && means commit() runs only after a successful flush.
        return file_.flush() && file_.commit() ? std::nullopt : FileStatus(reason());
    }

private:
    QSaveFile file_;
};

} // namespace

FileResult<std::unique_ptr<FileReplacement>> FileReplacement::open(const QByteArray &target,
                                                                   const TextCodec &) {
    const QString name = QFile::decodeName(target);
    // A name that is a folder is refused before a save file is opened for it.
    if (QFileInfo(name).isDir())
        return FileError{FileError::Kind::Folder, {}};
    auto file = std::make_unique<SavedFile>(name);
    if (!file->open())
        return file->reason();
    return file;
}

} // namespace vexlume
