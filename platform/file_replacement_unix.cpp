// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_replacement.h"

#include "files/messages.h"
#include "platform/pending_files.h"
#include "platform/posix_io.h"
#include "platform/text_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace vexlume {

using namespace Qt::StringLiterals;

namespace {

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor &&other) noexcept
        : fd_(other.release()) {}
    Descriptor &operator=(Descriptor &&other) noexcept {
        reset(other.release());
        return *this;
    }

    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    // Closes it, with the reason when closing fails (a write may be reported only here).
    FileStatus close() {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) != 0 ? FileStatus(systemError(errno)) : std::nullopt;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

FileStatus syncToDisk(int fd) {
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 ? std::nullopt : FileStatus(systemError(errno));
}

// Copies what is left of one file from its offset into another from its own, then cuts the other
// to that end. A signal held meanwhile stops it after the piece under way.
FileStatus copyRest(int from, int to, const SignalsHeld *held = nullptr) {
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        if (held && held->arrived())
            return systemError(EINTR);
        const ssize_t read = ::read(from, buffer.data(), std::size_t(buffer.size()));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return systemError(errno);
        if (read == 0)
            break;
        if (FileStatus failure = writeAll(to, QByteArrayView(buffer).first(read)))
            return failure;
    }
    const off_t end = ::lseek(to, 0, SEEK_CUR);
    if (end < 0 || ::ftruncate(to, end) != 0)
        return systemError(errno);
    return std::nullopt;
}

std::u16string_view signalName(int signal) {
    switch (signal) {
    case SIGINT:
        return u"SIGINT";
    case SIGHUP:
        return u"SIGHUP";
    default:
        return u"SIGTERM";
    }
}

// What the user must know before a signal ends the program, where a message box would come
// too late: on standard error.
void tellBeforeTheEnd(const TextCodec &codec, const std::u16string &message) {
    writeAll(STDERR_FILENO, codec
                                .encode(QCoreApplication::applicationName() + u": "_s +
                                        QString::fromStdU16String(message) + u'\n')
                                .bytes);
}

FileStatus rewind(int fd) {
    return ::lseek(fd, 0, SEEK_SET) == 0 ? std::nullopt : FileStatus(systemError(errno));
}

// The file a path names through any symbolic links, as ln -f and editors save: the link stays, and
// the file it names gets the text (even one that does not exist yet).
FileResult<QByteArray> followLinks(QByteArray path) {
    for (int links = 0; links < 40; ++links) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), PATH_MAX);
        if (length < 0)
            return systemError(errno);
        target.resize(length);
        if (!target.startsWith('/'))
            target.prepend(path.left(path.lastIndexOf('/') + 1));
        path = std::move(target);
    }
    return systemError(ELOOP);
}

QByteArray folderOf(const QByteArray &path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// A new file in the folder under a name of its own, short whatever the target's is: the path
// stays within the system's limits as long as the target's does.
struct Created {
    Descriptor fd;
    QByteArray path;
};

// Returns 0, or the system's error number.
int createBeside(const QByteArray &folder, mode_t mode, Created &created) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = folder + "/.vexlume-";
        for (int i = 0; i < 8; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        const int fd = ::open(name.constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0) {
            created.fd.reset(fd);
            created.path = std::move(name);
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

// Gives the new file the owner, group, permissions and extended attributes (access lists among
// them) of the file it is about to replace. What cannot be kept makes the save fail, rather than
// lose it.
FileStatus keepIdentity(int fd, const QByteArray &target, const struct stat &info) {
    if ((info.st_uid != ::geteuid() || info.st_gid != ::getegid()) &&
        ::fchown(fd, info.st_uid, info.st_gid) != 0)
        return FileError{FileError::Kind::OwnerNotKept, qt_error_string(errno).toStdU16String()};
    // After the owner, which may clear the set-user and set-group bits.
    if (::fchmod(fd, info.st_mode & 07777) != 0)
        return systemError(errno);
    const auto notKept = [] {
        return FileError{FileError::Kind::AttributesNotKept,
                         qt_error_string(errno).toStdU16String()};
    };
    const ssize_t size = ::listxattr(target.constData(), nullptr, 0);
    if (size <= 0)
        return std::nullopt; // none, or a file system without them
    QByteArray names(size, Qt::Uninitialized);
    const ssize_t listed = ::listxattr(target.constData(), names.data(), std::size_t(size));
    if (listed < 0)
        return notKept();
    for (const QByteArray &name : names.left(listed).split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = ::getxattr(target.constData(), name.constData(), nullptr, 0);
        QByteArray value(std::max<ssize_t>(length, 0), Qt::Uninitialized);
        if (length < 0 ||
            ::getxattr(target.constData(), name.constData(), value.data(), value.size()) < 0 ||
            ::fsetxattr(fd, name.constData(), value.constData(), value.size(), 0) != 0)
            return notKept();
    }
    return std::nullopt;
}

class UnixReplacement final : public FileReplacement {
public:
    UnixReplacement(QByteArray target, std::optional<struct stat> old, Created created,
                    TextCodec codec)
        : target_(std::move(target))
        , old_(old)
        , fd_(created.fd.release())
        , path_(std::move(created.path))
        , pending_(path_)
        , codec_(std::move(codec)) {}
    ~UnixReplacement() override {
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }

    FileStatus write(QByteArrayView bytes) override { return writeAll(fd_.get(), bytes); }

    FileStatus commit() override {
        return old_ && old_->st_nlink > 1 ? writeInPlace() : putInPlace();
    }

private:
    // The new file takes the old one's name: no moment without one or the other.
    FileStatus putInPlace() {
        if (old_)
            if (FileStatus failure = keepIdentity(fd_.get(), target_, *old_))
                return failure;
        if (FileStatus failure = syncToDisk(fd_.get()))
            return failure;
        if (FileStatus failure = fd_.close())
            return failure;
        if (::rename(path_.constData(), target_.constData()) != 0)
            return systemError(errno);
        path_.clear();
        pending_.release();
        // So that the new name, too, survives a power cut; some file systems cannot sync a folder.
        const Descriptor folder(
            ::open(folderOf(target_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() >= 0)
            ::fsync(folder.get());
        return std::nullopt;
    }

    // Every name of the file sees the new text: the old bytes go to a backup, synced, before the
    // new ones go over them; a failure on the way puts the old bytes back.
    FileStatus writeInPlace() {
        if (FileStatus failure = syncToDisk(fd_.get()))
            return failure;
        const Descriptor target(::open(target_.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC));
        if (target.get() < 0)
            return systemError(errno);
        Created backup;
        if (const int error = createBeside(folderOf(target_), 0600, backup))
            return systemError(error);
        PendingFile pendingBackup(backup.path);
        const auto dropBackup = [&] { ::unlink(backup.path.constData()); };
        if (FileStatus failure = copyRest(target.get(), backup.fd.get())) {
            dropBackup();
            return failure;
        }
        if (FileStatus failure = syncToDisk(backup.fd.get())) {
            dropBackup();
            return failure;
        }
        // From here until the new text is whole and on disk, or the old one is back, a signal
        // waits: ending the program halfway would leave a file of both texts.
        const SignalsHeld held;
        FileStatus failure = rewind(target.get());
        if (!failure)
            failure = rewind(fd_.get());
        if (!failure)
            failure = copyRest(fd_.get(), target.get(), &held);
        if (!failure)
            failure = syncToDisk(target.get());
        if (!failure) {
            dropBackup();
            return std::nullopt;
        }
        FileStatus restored = rewind(target.get());
        if (!restored)
            restored = rewind(backup.fd.get());
        if (!restored)
            restored = copyRest(backup.fd.get(), target.get());
        if (!restored)
            restored = syncToDisk(target.get());
        if (!restored) {
            dropBackup();
            return failure;
        }
        // The old text is in the backup alone now: it stays, and the message names it.
        pendingBackup.release();
        const std::u16string backupName = codec_.decode(backup.path).text.toStdU16String();
        if (const int signal = held.arrived())
            tellBeforeTheEnd(
                codec_, messages::endedWithBackupKept(codec_.decode(target_).text.toStdU16String(),
                                                      signalName(signal), backupName));
        return FileError{FileError::Kind::BackupKept, backupName + u"\n" + failure->reason};
    }

    const QByteArray target_;
    const std::optional<struct stat> old_;
    Descriptor fd_;
    QByteArray path_; // the new file, until it takes the target's place
    PendingFile pending_;
    const TextCodec codec_;
};

} // namespace

FileResult<std::unique_ptr<FileReplacement>> FileReplacement::open(const QByteArray &name,
                                                                   const TextCodec &codec) {
    FileResult<QByteArray> followed = followLinks(name);
    if (auto *error = std::get_if<FileError>(&followed))
        return std::move(*error);
    const QByteArray target = std::get<QByteArray>(std::move(followed));

    std::optional<struct stat> old;
    if (struct stat info{}; ::stat(target.constData(), &info) == 0) {
        if (FileStatus error = notAFile(info.st_mode))
            return *error;
        // A file its owner made read-only is refused, not replaced.
        if (::access(target.constData(), W_OK) != 0)
            return systemError(errno);
        old = info;
    } else if (errno != ENOENT) {
        return systemError(errno);
    }

    Created created;
    // A file that replaces another gets that one's permissions; until then it is the user's alone.
    const QByteArray folder = folderOf(target);
    if (const int error = createBeside(folder, old ? 0600 : 0666, created)) {
        const std::u16string shown =
            QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(codec.decode(folder).text))
                .toStdU16String();
        if (!old && error == ENOENT)
            return FileError{FileError::Kind::FolderMissing, shown};
        if (!old || (error != EACCES && error != EPERM && error != EROFS))
            return systemError(error);
        // The file itself may be written: it is its folder that takes no new file beside it.
        return FileError{FileError::Kind::FolderRefused, shown + u"\n" + systemError(error).reason};
    }
    return std::make_unique<UnixReplacement>(target, old, std::move(created), codec);
}

} // namespace vexlume
