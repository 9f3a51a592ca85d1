// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_files_qt.h"

#include "files/line_reader.h"
#include "platform/qt_strings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#else
#include <io.h>
#endif

namespace vexlume {

namespace {

FileError reasonOf(const QFileDevice &file) {
    return {FileError::Kind::System, file.errorString().toStdU16String()};
}

FileError systemError(int code) {
    return {FileError::Kind::System, qt_error_string(code).toStdU16String()};
}

// The reasons the system gives for a folder are vague; name the real one.
const FileError kFolder{FileError::Kind::Folder, {}};

#ifdef Q_OS_UNIX
// Only a regular file holds a script: a device such as /dev/zero never ends, and a named pipe that
// nothing writes to would hold the window for good.
FileStatus notAFile(mode_t mode) {
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return kFolder;
    if (S_ISFIFO(mode))
        return FileError{FileError::Kind::NamedPipe, {}};
    if (S_ISSOCK(mode))
        return FileError{FileError::Kind::Socket, {}};
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileError{FileError::Kind::Device, {}};
    return FileError{FileError::Kind::Special, {}};
}

// Looked at before it is opened, so that opening a device has no effect on it, and opened without
// blocking and looked at again, in case it was swapped for a pipe in between.
FileStatus openRegularFile(QFile &file) {
    const QByteArray name = QFile::encodeName(file.fileName());
    struct stat info {};
    if (::stat(name.constData(), &info) == 0)
        if (auto error = notAFile(info.st_mode))
            return error;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    FileStatus error = ::fstat(fd, &info) == 0 ? notAFile(info.st_mode) : systemError(errno);
    if (!error && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = systemError(errno);
    if (!error &&
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        error = reasonOf(file);
    if (error)
        ::close(fd);
    return error;
}

// Gives the new file the owner, group, permissions and extended attributes (access lists among
// them) of the file it is about to replace, so that the file stays as its owner set it up. What
// cannot be kept makes the save fail, rather than lose it.
FileStatus keepIdentity(int fd, const QByteArray &target) {
    struct stat info {};
    if (::stat(target.constData(), &info) != 0)
        return std::nullopt; // a new file
    if ((info.st_uid != ::geteuid() || info.st_gid != ::getegid()) &&
        ::fchown(fd, info.st_uid, info.st_gid) != 0)
        return FileError{FileError::Kind::OwnerNotKept, qt_error_string(errno).toStdU16String()};
    // After the owner, which may clear the set-user and set-group bits.
    if (::fchmod(fd, info.st_mode & 07777) != 0)
        return systemError(errno);
    const ssize_t size = ::listxattr(target.constData(), nullptr, 0);
    if (size <= 0)
        return std::nullopt; // none, or a file system without them
    QByteArray names(size, Qt::Uninitialized);
    const ssize_t listed = ::listxattr(target.constData(), names.data(), std::size_t(size));
    if (listed < 0)
        return FileError{FileError::Kind::AttributesNotKept,
                         qt_error_string(errno).toStdU16String()};
    for (const QByteArray &name : names.left(listed).split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = ::getxattr(target.constData(), name.constData(), nullptr, 0);
        QByteArray value(std::max<ssize_t>(length, 0), Qt::Uninitialized);
        if (length < 0 ||
            ::getxattr(target.constData(), name.constData(), value.data(), value.size()) < 0 ||
            ::fsetxattr(fd, name.constData(), value.constData(), value.size(), 0) != 0)
            return FileError{FileError::Kind::AttributesNotKept,
                             qt_error_string(errno).toStdU16String()};
    }
    return std::nullopt;
}

int syncToDisk(int fd) {
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result;
}
#else
FileStatus openRegularFile(QFile &file) {
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return kFolder;
    if (info.exists() && !info.isFile())
        return FileError{FileError::Kind::Special, {}};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return reasonOf(file);
    return std::nullopt;
}

int syncToDisk(int fd) {
    return ::_commit(fd);
}
#endif

// The limit holds for the bytes read, not for the size the system reports: files under /proc
// report 0 and hold text.
FileResult<QByteArray> readAtMostTheLimit(QFile &file) {
    constexpr qint64 kChunk = qint64{1} << 20;
    QByteArray bytes;
    bytes.reserve(std::clamp<qint64>(file.size(), 0, kMaxTextFileBytes) + 1);
    for (;;) {
        const qint64 before = bytes.size();
        const qint64 spare = bytes.capacity() - before;
        const qint64 room = std::min(kMaxTextFileBytes + 1 - before, spare > 0 ? spare : kChunk);
        bytes.resize(before + room);
        const qint64 read = file.read(bytes.data() + before, room);
        if (read < 0)
            return reasonOf(file);
        bytes.resize(before + read);
        if (read == 0)
            return bytes;
        if (bytes.size() > kMaxTextFileBytes)
            return FileError{FileError::Kind::TooLarge, {}};
    }
}

class FileIn final : public TextFileIn {
public:
    explicit FileIn(TextCodec::Decoded decoded)
        : text_(std::move(decoded.text))
        , reader_({QStringView(text_).utf16(), std::size_t(text_.size())})
        , lost_(decoded.lost) {}
    bool atEnd() const override { return reader_.atEnd(); }
    std::u16string_view readLine() override { return reader_.readLine(); }
    bool lostCharacters() const override { return lost_; }

private:
    const QString text_;
    LineReader reader_;
    const bool lost_;
};

class FileOut final : public TextFileOut {
public:
    FileOut(const QString &path, TextCodec codec)
        : file_(path)
        , codec_(std::move(codec)) {}
    // Unbuffered, so that each write reaches the system and its failure is seen at once.
    bool open() { return file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    FileError reason() const { return reasonOf(file_); }

    FileStatus write(std::u16string_view text) override {
        const TextCodec::Encoded encoded = codec_.encode(qtView(text));
        lost_ = lost_ || encoded.lost;
        writeAll(encoded.bytes);
        return error_;
    }
    bool lostCharacters() const override { return lost_; }
    FileStatus close() override {
#ifdef Q_OS_UNIX
        if (!error_)
            if (FileStatus lost = keepIdentity(file_.handle(), QFile::encodeName(file_.fileName())))
                fail(std::move(*lost));
#endif
        if (!error_ && syncToDisk(file_.handle()) != 0)
            fail(systemError(errno));
        if (!error_ && !file_.commit())
            error_ = reason();
        return error_;
    }

private:
    // A short count is followed up rather than taken as done: the next write then fails with the
    // reason that cut the first one short, such as a full disk.
    void writeAll(QByteArrayView bytes) {
        while (!error_ && !bytes.isEmpty()) {
            const qint64 written = file_.write(bytes.data(), bytes.size());
            if (written > 0)
                bytes = bytes.sliced(written);
            else
                fail(written < 0 ? reason() : FileError{FileError::Kind::NoRoom, {}});
        }
    }
    void fail(FileError error) {
        error_ = std::move(error);
        file_.cancelWriting();
    }

    QSaveFile file_; // discards what was written unless committed
    const TextCodec codec_;
    FileStatus error_;
    bool lost_ = false;
};

// Standard output, a character device or a named pipe, written in place. Holds the whole text
// until close(), so that a failure on the way writes nothing at all.
class StreamOutput final : public TextFileOut {
public:
    // Closes the descriptor at the end when it owns it.
    StreamOutput(TextCodec codec, int fd, bool owned)
        : codec_(std::move(codec))
        , fd_(fd)
        , owned_(owned) {}
    ~StreamOutput() override {
        if (owned_)
            ::close(fd_);
    }
    StreamOutput(const StreamOutput &) = delete;
    StreamOutput &operator=(const StreamOutput &) = delete;

    FileStatus write(std::u16string_view text) override {
        const TextCodec::Encoded encoded = codec_.encode(qtView(text));
        lost_ = lost_ || encoded.lost;
        bytes_ += encoded.bytes;
        return std::nullopt;
    }
    bool lostCharacters() const override { return lost_; }
    FileStatus close() override {
        QByteArrayView rest = bytes_;
        while (!rest.isEmpty()) {
            const auto written = writeOut(rest);
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return systemError(errno);
            if (written == 0)
                return FileError{FileError::Kind::NoRoom, {}};
            rest = rest.sliced(written);
        }
        return std::nullopt;
    }

private:
    qint64 writeOut(QByteArrayView bytes) const {
#ifdef Q_OS_UNIX
        return ::write(fd_, bytes.data(), std::size_t(bytes.size()));
#else
        return ::_write(fd_, bytes.data(), unsigned(std::min<qsizetype>(bytes.size(), 1 << 30)));
#endif
    }

    const TextCodec codec_;
    const int fd_;
    const bool owned_;
    QByteArray bytes_;
    bool lost_ = false;
};

} // namespace

FileResult<std::unique_ptr<TextFileIn>> QtTextFiles::openInput(const std::u16string &path) {
    QFile file(QString::fromStdU16String(path));
    if (auto error = openRegularFile(file))
        return *error;
    FileResult<QByteArray> bytes = readAtMostTheLimit(file);
    if (auto *error = std::get_if<FileError>(&bytes))
        return std::move(*error);
    return std::make_unique<FileIn>(codec_.decode(std::get<QByteArray>(bytes)));
}

FileResult<std::unique_ptr<TextFileOut>> QtTextFiles::openOutput(const std::u16string &path) {
    const QString name = QString::fromStdU16String(path);
    // What is there is replaced only if it is a file: a device node or a pipe replaced by a
    // regular file would break whatever uses it.
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(name).constData(), &info) == 0)
        if (auto error = notAFile(info.st_mode))
            return *error;
#else
    if (QFileInfo(name).isDir())
        return kFolder;
#endif
    auto file = std::make_unique<FileOut>(name, codec_);
    if (!file->open()) {
#ifdef Q_OS_UNIX
        // The file itself may be written: it is its folder that takes no new file beside it.
        if (::access(QFile::encodeName(name).constData(), W_OK) == 0)
            return FileError{FileError::Kind::FolderRefused,
                             QFileInfo(name).absolutePath().toStdU16String() + u"\n" +
                                 file->reason().reason};
#endif
        return file->reason();
    }
    return file;
}

FileResult<std::unique_ptr<TextFileOut>>
QtTextFiles::openCommandOutput(const std::u16string &path) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(QString::fromStdU16String(path));
    struct stat info {};
    if (::stat(name.constData(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        // Opened as it is, neither created nor emptied; a pipe waits for its reader, as with cp.
        const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return systemError(errno);
        if (::fstat(fd, &info) != 0 || !(S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
            const FileError error = notAFile(info.st_mode).value_or(systemError(errno));
            ::close(fd);
            return error;
        }
        return std::make_unique<StreamOutput>(codec_, fd, true);
    }
#endif
    return openOutput(path);
}

std::unique_ptr<TextFileOut> QtTextFiles::openStandardOutput() {
#ifdef Q_OS_UNIX
    return std::make_unique<StreamOutput>(codec_, STDOUT_FILENO, false);
#else
    return std::make_unique<StreamOutput>(codec_, 1, false);
#endif
}

std::u16string QtTextFiles::encodingName() const {
    return codec_.name().toStdU16String();
}

} // namespace vexlume
