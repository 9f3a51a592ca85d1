// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' safe save: the new file is written beside the old one, flushed to disk and put in its
// place by ReplaceFileW, which keeps the old file's attributes, security, streams and creation
// time, and leaves it as it was when it fails.
#include "platform/file_replacement.h"

#include "platform/windows_names.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <windows.h>

namespace vexlume {

namespace {

FileError systemError(DWORD code) {
    return {FileError::Kind::System, qt_error_string(int(code)).toStdU16String()};
}

FileError lastError() {
    return systemError(GetLastError());
}

std::wstring wide(const QString &name) {
    return windowsSystemName(name).toStdWString();
}

// A handle closed when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE)
        : handle_(handle) {}
    ~Handle() { reset(); }
    Handle(Handle &&other) noexcept
        : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    Handle &operator=(Handle &&other) noexcept {
        reset(std::exchange(other.handle_, INVALID_HANDLE_VALUE));
        return *this;
    }

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes it, with the reason when closing fails.
    FileStatus close() {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return handle != INVALID_HANDLE_VALUE && !CloseHandle(handle) ? FileStatus(lastError())
                                                                      : std::nullopt;
    }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (valid())
            CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_;
};

// What the name is now: nothing yet, a regular file (and whether it is read-only), or why it is
// refused. Opened without access, so that opening a device has no effect on it.
struct Existing {
    bool exists = false;
    DWORD attributes = 0;
};

// What the new file takes of the old one's attributes, which ReplaceFileW does not always keep
// (Wine's does not): the others are the file system's (compressed, sparse...) or refused before.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

FileResult<Existing> look(const QString &path, const std::wstring &name) {
    // Opened, some devices answer as no file would ("CON": an invalid handle).
    if (!windowsDeviceName(path).isEmpty())
        return FileError{FileError::Kind::Device, {}};
    const Handle file(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return Existing{};
        return systemError(error);
    }
    // NUL, CON, COM1 and the like: a device, which a file must not replace.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return FileError{FileError::Kind::Device, {}};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info))
        return lastError();
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileError{FileError::Kind::Folder, {}};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)
        return FileError{FileError::Kind::Device, {}};
    return Existing{true, info.dwFileAttributes};
}

// A new file in the folder under a short name of its own. Returns 0, or the system's error code.
DWORD createBeside(const QString &folder, Handle &handle, std::wstring &path) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = folder + QStringLiteral("/.vexlume-");
        for (int i = 0; i < 8; ++i)
            name += QLatin1Char(
                kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        std::wstring candidate = wide(name);
        handle.reset(CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
        if (handle.valid()) {
            path = std::move(candidate);
            return 0;
        }
        if (const DWORD error = GetLastError(); error != ERROR_FILE_EXISTS)
            return error;
    }
    return ERROR_FILE_EXISTS;
}

// A name beside the target that no file has, for ReplaceFileW's backup of the old file.
std::wstring unusedNameBeside(const QString &folder) {
    for (;;) {
        std::wstring name = wide(
            folder + QStringLiteral("/.vexlume-%1.old")
                         .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES)
            return name;
    }
}

class WindowsReplacement final : public FileReplacement {
public:
    WindowsReplacement(std::wstring target, Existing existing, QString folder, Handle handle,
                       std::wstring path)
        : target_(std::move(target))
        , existing_(existing)
        , folder_(std::move(folder))
        , handle_(std::move(handle))
        , path_(std::move(path)) {}
    ~WindowsReplacement() override {
        handle_.reset();
        if (!path_.empty())
            DeleteFileW(path_.c_str());
    }

    FileStatus write(QByteArrayView bytes) override {
        while (!bytes.isEmpty()) {
            DWORD written = 0;
            const auto chunk = DWORD(std::min<qsizetype>(bytes.size(), qsizetype{1} << 30));
            if (!WriteFile(handle_.get(), bytes.data(), chunk, &written, nullptr))
                return lastError();
            if (written == 0)
                return FileError{FileError::Kind::NoRoom, {}};
            bytes = bytes.sliced(written);
        }
        return std::nullopt;
    }

    FileStatus commit() override {
        if (const DWORD kept = existing_.attributes & kKeptAttributes) {
            FILE_BASIC_INFO info{}; // times of zero stay as they are
            info.FileAttributes = kept;
            if (!SetFileInformationByHandle(handle_.get(), FileBasicInfo, &info, sizeof info))
                return lastError();
        }
        if (!FlushFileBuffers(handle_.get()))
            return lastError();
        if (FileStatus failure = handle_.close())
            return failure;
        if (!existing_.exists) {
            // Not over a file made in the meantime: that one is the user's.
            if (!MoveFileExW(path_.c_str(), target_.c_str(), MOVEFILE_WRITE_THROUGH))
                return lastError();
            path_.clear();
            return std::nullopt;
        }
        // With a backup name, a failure leaves both files under their own names, or the old one
        // under the backup's, from where it is put back.
        const std::wstring backup = unusedNameBeside(folder_);
        if (ReplaceFileW(target_.c_str(), path_.c_str(), backup.c_str(),
                         REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            path_.clear();
            DeleteFileW(backup.c_str());
            return std::nullopt;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            MoveFileExW(backup.c_str(), target_.c_str(), MOVEFILE_WRITE_THROUGH);
        return systemError(error);
    }

private:
    const std::wstring target_;
    const Existing existing_;
    const QString folder_;
    Handle handle_;
    std::wstring path_; // the new file, until it takes the target's place
};

} // namespace

FileResult<std::unique_ptr<FileReplacement>> FileReplacement::open(const QByteArray &name,
                                                                   const TextCodec &) {
    // The name as given: the system takes a device's name (NUL, CON) in any folder as the device.
    const QString target = QString::fromUtf8(name); // UTF-16 names, carried as UTF-8
    const std::wstring wideTarget = wide(target);
    FileResult<Existing> looked = look(target, wideTarget);
    if (auto *error = std::get_if<FileError>(&looked))
        return std::move(*error);
    const Existing existing = std::get<Existing>(looked);
    // A file its owner made read-only is refused, not replaced.
    if (existing.attributes & FILE_ATTRIBUTE_READONLY)
        return systemError(ERROR_ACCESS_DENIED);

    const QString folder = QFileInfo(target).absolutePath();
    Handle handle;
    std::wstring path;
    if (const DWORD error = createBeside(folder, handle, path)) {
        if (!existing.exists)
            return FileError{FileError::Kind::NotCreated, systemError(error).reason};
        if (error != ERROR_ACCESS_DENIED)
            return systemError(error);
        // The file itself may be written: it is its folder that takes no new file beside it.
        return FileError{FileError::Kind::FolderRefused,
                         folder.toStdU16String() + u"\n" + systemError(error).reason};
    }
    return std::make_unique<WindowsReplacement>(wideTarget, existing, folder, std::move(handle),
                                                std::move(path));
}

} // namespace vexlume
