// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_files_qt.h"

#include "files/line_reader.h"
#include "platform/windows_names.h"
#include "platform/file_replacement.h"
#include "platform/posix_io.h"
#include "platform/qt_strings.h"
#include "script/utf8.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <climits>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace vexlume {

namespace {

FileError reasonOf(const QFileDevice &file) {
    return {FileError::Kind::System, file.errorString().toStdU16String()};
}

#ifdef Q_OS_UNIX
// Looked at before it is opened, so that opening a device has no effect on it, and opened without
// blocking and looked at again, in case it was swapped for a pipe in between.
FileStatus openRegularFile(const QByteArray &name, QFile &file) {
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
#else
FileStatus openRegularFile(const QByteArray &name, QFile &file) {
    file.setFileName(QString::fromUtf8(name)); // systemName()'s UTF-8
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return FileError{FileError::Kind::Folder, {}};
    if (info.exists() && !info.isFile())
        return FileError{FileError::Kind::Special, {}};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return reasonOf(file);
    return std::nullopt;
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

// A file read whole. Valid UTF-8 in a UTF-8 system that already is its lines is kept as its
// bytes; anything else is decoded.
TextFileIn fileIn(QByteArray bytes, const TextCodec &codec) {
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    if (codec.isUtf8() && isItsLines(view))
        if (const std::optional<std::size_t> units = utf16LengthOfUtf8(view)) {
            auto kept = std::make_shared<const QByteArray>(std::move(bytes));
            return {Utf8Text{{kept->constData(), std::size_t(kept->size())}, *units}, false,
                    std::move(kept)};
        }
    TextCodec::Decoded decoded = codec.decode(bytes);
    bytes = {}; // not kept beside its text
    auto kept = std::make_shared<const QString>(std::move(decoded.text));
    return {std::u16string_view(QStringView(*kept).utf16(), std::size_t(kept->size())),
            decoded.lost, std::move(kept)};
}

class FileOut final : public TextFileOut {
public:
    FileOut(std::unique_ptr<FileReplacement> file, TextCodec codec)
        : file_(std::move(file))
        , codec_(std::move(codec)) {}

    FileStatus write(std::u16string_view text) override {
        const TextCodec::Encoded encoded = codec_.encode(qtView(text));
        lost_ = lost_ || encoded.lost;
        if (!error_)
            error_ = file_->write(encoded.bytes);
        return error_;
    }
    FileStatus writeUtf8(std::string_view utf8) override {
        if (!codec_.isUtf8())
            return TextFileOut::writeUtf8(utf8);
        if (!error_)
            error_ = file_->write(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
        return error_;
    }
    bool lostCharacters() const override { return lost_; }
    FileStatus close() override {
        if (!error_)
            error_ = file_->commit();
        return error_;
    }

private:
    std::unique_ptr<FileReplacement> file_; // the old file as it was unless committed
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
    FileStatus close() override { return writeAll(fd_, bytes_); }

private:
    const TextCodec codec_;
    const int fd_;
    const bool owned_;
    QByteArray bytes_;
    bool lost_ = false;
};

#ifdef Q_OS_LINUX
// The descriptor of this process that a name stands for: /dev/stdout, /dev/fd/N, /proc/self/fd/N
// and the like lead, through the system's links, into the process's own folder of descriptors.
// Followed to the file behind it, such a name would have that file replaced.
std::optional<int> descriptorNamed(QByteArray path) {
    const QByteArray own = "/proc/" + QByteArray::number(::getpid()) + "/fd";
    for (int links = 0; links < 40; ++links) {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray last = path.mid(slash + 1);
        const QByteArray folder = slash < 0    ? QByteArray(".")
                                  : slash == 0 ? QByteArray("/")
                                               : path.left(slash);
        char real[PATH_MAX];
        if (!last.isEmpty() && last.size() < 10 &&
            std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            ::realpath(folder.constData(), real) && own == real)
            return last.toInt();
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return std::nullopt;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), PATH_MAX);
        if (length < 0)
            return std::nullopt;
        target.resize(length);
        if (!target.startsWith('/'))
            target.prepend(path.left(slash + 1));
        path = std::move(target);
    }
    return std::nullopt;
}
#endif

} // namespace

FileResult<QByteArray> QtTextFiles::systemName(const std::u16string &path) const {
#ifdef Q_OS_UNIX
    TextCodec::Encoded name = codec_.encode(qtView(path));
#else
    // Windows names files in UTF-16, which UTF-8 carries whole to the file routines.
    TextCodec::Encoded name{qtView(path).toUtf8(), false};
#endif
    // U+FFFD stands for bytes lost on the way in (platform/file_names.h): the name it was is
    // unknown, and the one it spells would be another file.
    if (name.lost || name.bytes.contains('\0') ||
        qtView(path).contains(QChar::ReplacementCharacter))
        return FileError{FileError::Kind::NameNotExact, codec_.name().toStdU16String()};
    return std::move(name.bytes);
}

FileResult<TextFileIn> QtTextFiles::openInput(const std::u16string &path) {
    const FileResult<QByteArray> name = systemName(path);
    if (const auto *error = std::get_if<FileError>(&name))
        return *error;
    QFile file;
    if (auto error = openRegularFile(std::get<QByteArray>(name), file))
        return *error;
    FileResult<QByteArray> bytes = readAtMostTheLimit(file);
    if (auto *error = std::get_if<FileError>(&bytes))
        return std::move(*error);
    return fileIn(std::move(std::get<QByteArray>(bytes)), codec_);
}

FileResult<std::unique_ptr<TextFileOut>> QtTextFiles::openOutput(const std::u16string &path) {
    const FileResult<QByteArray> name = systemName(path);
    if (const auto *error = std::get_if<FileError>(&name))
        return *error;
    FileResult<std::unique_ptr<FileReplacement>> file =
        FileReplacement::open(std::get<QByteArray>(name), codec_);
    if (auto *error = std::get_if<FileError>(&file))
        return std::move(*error);
    return std::make_unique<FileOut>(std::get<std::unique_ptr<FileReplacement>>(std::move(file)),
                                     codec_);
}

FileResult<std::unique_ptr<TextFileOut>>
QtTextFiles::openCommandOutput(const std::u16string &path) {
#ifdef Q_OS_UNIX
    const FileResult<QByteArray> systemPath = systemName(path);
    if (const auto *error = std::get_if<FileError>(&systemPath))
        return *error;
    const QByteArray &name = std::get<QByteArray>(systemPath);
#ifdef Q_OS_LINUX
    // Written as it stands, as "-" is: at its offset, or at the end where it appends. Elsewhere
    // /dev/fd/N is a device, opened below as it is.
    if (const std::optional<int> fd = descriptorNamed(name)) {
        // Any other is the program's own, or none.
        if (std::find(started_.begin(), started_.end(), *fd) == started_.end())
            return FileError{FileError::Kind::DescriptorNotGiven,
                             QString::number(*fd).toStdU16String()};
        if (::fcntl(*fd, F_GETFL) < 0)
            return systemError(errno);
        return std::make_unique<StreamOutput>(codec_, *fd, false);
    }
#endif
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
#else
    // NUL takes the script as /dev/null does; any other device is refused as Save As refuses it.
    if (windowsDeviceName(qtView(path).toString()) == QLatin1String("NUL")) {
        const int fd = ::_wopen(L"NUL", _O_WRONLY | _O_BINARY);
        if (fd < 0)
            return systemError(errno);
        return std::make_unique<StreamOutput>(codec_, fd, true);
    }
#endif
    return openOutput(path);
}

std::vector<int> openDescriptors() {
    std::vector<int> open;
#ifdef Q_OS_UNIX
    // Asked of each number, so that the asking opens none; up to the usual limit of a process's
    // descriptors (ulimit -n).
    for (int fd = 0; fd < 1024; ++fd)
        if (::fcntl(fd, F_GETFD) >= 0)
            open.push_back(fd);
#endif
    return open;
}

std::unique_ptr<TextFileOut> QtTextFiles::openStandardOutput() {
#ifdef Q_OS_UNIX
    return std::make_unique<StreamOutput>(codec_, STDOUT_FILENO, false);
#else
    // Binary, so that the script's CR LF is not made CR CR LF. Its descriptor, which is not 1 once
    // standard output was opened on the console (platform/console.h).
    const int fd = ::_fileno(stdout);
    ::_setmode(fd, _O_BINARY);
    return std::make_unique<StreamOutput>(codec_, fd, false);
#endif
}

std::u16string QtTextFiles::encodingName() const {
    return codec_.name().toStdU16String();
}

} // namespace vexlume
