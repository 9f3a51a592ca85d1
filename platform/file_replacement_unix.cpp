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
#include <cstdio>
#include <memory>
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

// Whether renameat2() failed only for its flags, which the file system (or an old kernel) does not
// take.
bool takesNoRenameFlags(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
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

// The opened folder of the target, and the target's name in it: the name is looked up there each
// time, so that the folder cannot be swapped for another under the save.
struct Place {
    Descriptor folder;
    QByteArray folderPath; // for messages, and for removal on a signal
    QByteArray name;

    QByteArray pathOf(const QByteArray &entry) const {
        return folderPath == "/" ? "/" + entry : folderPath + "/" + entry;
    }
};

// A new file in the folder: unnamed while it is written where the file system allows it, so that
// a save ended by anything, kill -9 and a power cut among them, leaves nothing beside the target;
// else, and once it is named, under a short name of its own whatever the target's is, so that the
// path stays within the system's limits as long as the target's does.
struct Created {
    Descriptor fd;
    QByteArray name; // in the folder; empty while it has none
    QByteArray path;
    std::unique_ptr<PendingFile> pending; // from the moment it has a name
};

QByteArray procPathOf(int fd) {
    return "/proc/self/fd/" + QByteArray::number(fd);
}

// Tries names until one is free: make(name) returns 0, or the system's error number.
template <typename Make> int underAFreeName(const Place &place, Created &created, Make make) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = ".vexlume-";
        for (int i = 0; i < 8; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        // A signal waits until the name is known to the handler that removes it: one that came
        // as the file got its name would leave the file beside the target.
        const SignalsHeld held;
        const int error = make(name);
        if (error == 0) {
            created.path = place.pathOf(name);
            created.name = std::move(name);
            created.pending = std::make_unique<PendingFile>(created.path);
            return 0;
        }
        if (error != EEXIST && error != EINTR)
            return error;
    }
    return EEXIST;
}

// Gives an unnamed file its name in the folder. Returns 0, or the system's error number.
int nameBeside(const Place &place, Created &created) {
    const QByteArray link = procPathOf(created.fd.get());
    return underAFreeName(place, created, [&](const QByteArray &name) {
        return ::linkat(AT_FDCWD, link.constData(), place.folder.get(), name.constData(),
                        AT_SYMLINK_FOLLOW) == 0
                   ? 0
                   : errno;
    });
}

// Returns 0, or the system's error number.
int createBeside(const Place &place, mode_t mode, Created &created) {
    int fd;
    do
        fd = ::openat(place.folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    // Naming it later takes /proc: without it, or where the file system makes no unnamed file,
    // the file is named from the start.
    if (fd >= 0 && ::access(procPathOf(fd).constData(), F_OK) == 0) {
        created.fd.reset(fd);
        return 0;
    }
    if (fd >= 0)
        ::close(fd);
    return underAFreeName(place, created, [&](const QByteArray &name) {
        const int named =
            ::openat(place.folder.get(), name.constData(),
                     O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (named < 0)
            return errno;
        created.fd.reset(named);
        return 0;
    });
}

// The file a save replaces, as it was opened: the save reads it and compares it only through
// this descriptor, never through its name again.
struct Opened {
    Descriptor fd;
    struct stat info {};
    bool readable = true; // false: opened only to know it (a file that may be written, not read)
};

// Gives the new file the owner, group, permissions and extended attributes (access lists among
// them) of the file it is about to replace. What cannot be kept makes the save fail, rather than
// lose it.
FileStatus keepIdentity(int fd, const Opened &old, const QByteArray &oldPath) {
    const struct stat &info = old.info;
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
    // A descriptor opened only to know the file takes no attribute calls: its name does.
    const auto list = [&](char *names, std::size_t size) {
        return old.readable ? ::flistxattr(old.fd.get(), names, size)
                            : ::listxattr(oldPath.constData(), names, size);
    };
    const auto get = [&](const char *name, void *value, std::size_t size) {
        return old.readable ? ::fgetxattr(old.fd.get(), name, value, size)
                            : ::getxattr(oldPath.constData(), name, value, size);
    };
    const ssize_t size = list(nullptr, 0);
    if (size == 0 || (size < 0 && errno == ENOTSUP))
        return std::nullopt; // none, or a file system without them
    // A list that cannot be read is not an empty one.
    if (size < 0)
        return notKept();
    QByteArray names(size, Qt::Uninitialized);
    const ssize_t listed = list(names.data(), std::size_t(size));
    if (listed < 0)
        return notKept();
    for (const QByteArray &name : names.left(listed).split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = get(name.constData(), nullptr, 0);
        QByteArray value(std::max<ssize_t>(length, 0), Qt::Uninitialized);
        if (length < 0 || get(name.constData(), value.data(), std::size_t(value.size())) < 0 ||
            ::fsetxattr(fd, name.constData(), value.constData(), std::size_t(value.size()), 0) != 0)
            return notKept();
    }
    return std::nullopt;
}

class UnixReplacement final : public FileReplacement {
public:
    UnixReplacement(Place place, std::optional<Opened> old, Created created, TextCodec codec)
        : place_(std::move(place))
        , old_(std::move(old))
        , fd_(created.fd.release())
        , name_(std::move(created.name))
        , pending_(std::move(created.pending))
        , codec_(std::move(codec)) {}
    ~UnixReplacement() override {
        if (!name_.isEmpty())
            ::unlinkat(place_.folder.get(), name_.constData(), 0);
    }

    FileStatus write(QByteArrayView bytes) override { return writeAll(fd_.get(), bytes); }

    FileStatus commit() override {
        return old_ && old_->info.st_nlink > 1 ? writeInPlace() : putInPlace();
    }

private:
    // Whether the target's name still leads to the file opened (or still to none): a file, a
    // link or a pipe put in its place meanwhile is not the file the save was asked to replace.
    FileStatus stillTheSame() const {
        struct stat now {};
        if (::fstatat(place_.folder.get(), place_.name.constData(), &now, AT_SYMLINK_NOFOLLOW) !=
            0) {
            if (errno == ENOENT && !old_)
                return std::nullopt;
            return errno == ENOENT ? FileStatus(FileError{FileError::Kind::Replaced, {}})
                                   : FileStatus(systemError(errno));
        }
        if (!old_ || now.st_dev != old_->info.st_dev || now.st_ino != old_->info.st_ino ||
            !S_ISREG(now.st_mode))
            return FileError{FileError::Kind::Replaced, {}};
        return std::nullopt;
    }

    // The new file takes the old one's name: no moment without one or the other.
    FileStatus putInPlace() {
        if (old_)
            if (FileStatus failure = keepIdentity(fd_.get(), *old_, place_.pathOf(place_.name)))
                return failure;
        if (FileStatus failure = syncToDisk(fd_.get()))
            return failure;
        if (name_.isEmpty()) {
            // Named only now that it is whole: the rename takes the name at once.
            Created named;
            named.fd.reset(fd_.release());
            if (const int error = nameBeside(place_, named))
                return systemError(error);
            fd_.reset(named.fd.release());
            name_ = named.name;
            pending_ = std::move(named.pending);
        }
        if (FileStatus failure = fd_.close())
            return failure;
        if (FileStatus failure = stillTheSame())
            return failure;
        FileStatus taken = old_ ? swapWithTheOld() : takeTheFreeName();
        if (taken && !taken->saved())
            return taken;
        FileStatus synced = syncFolder();
        return taken ? taken : synced;
    }

    // The old file is swapped for the new one in one step, and what came out is checked: should
    // another program have put a file, a link or a pipe under the name since stillTheSame(), it
    // is swapped back untouched and the save refused.
    FileStatus swapWithTheOld() {
        const int folder = place_.folder.get();
        {
            // Until the check, the new file's name may hold another program's file: a signal then
            // must not remove it.
            const SignalsHeld held;
            if (::renameat2(folder, name_.constData(), folder, place_.name.constData(),
                            RENAME_EXCHANGE) != 0) {
                const int error = errno;
                if (takesNoRenameFlags(error))
                    return replaceByName();
                return error == ENOENT ? FileStatus(FileError{FileError::Kind::Replaced, {}})
                                       : FileStatus(systemError(error));
            }
            struct stat out {};
            const bool checked =
                ::fstatat(folder, name_.constData(), &out, AT_SYMLINK_NOFOLLOW) == 0 &&
                out.st_dev == old_->info.st_dev && out.st_ino == old_->info.st_ino;
            if (!checked) {
                if (::renameat2(folder, name_.constData(), folder, place_.name.constData(),
                                RENAME_EXCHANGE) != 0) {
                    // Put back over the new file, which the editor still holds; should even that
                    // fail, each stays where it is.
                    ::renameat(folder, name_.constData(), folder, place_.name.constData());
                    name_.clear();
                    pending_.reset();
                }
                return FileError{FileError::Kind::Replaced, {}};
            }
        }
        // The old file has the new one's name now, and goes with it.
        const QByteArray left = place_.pathOf(name_);
        const int removed = ::unlinkat(folder, name_.constData(), 0) == 0 ? 0 : errno;
        name_.clear();
        pending_.reset();
        if (removed != 0)
            return FileError{FileError::Kind::BackupNotRemoved,
                             codec_.decode(left).text.toStdU16String() + u"\n" +
                                 systemError(removed).reason};
        return std::nullopt;
    }

    // No file had the name when the save began: one put there since is not replaced.
    FileStatus takeTheFreeName() {
        const int folder = place_.folder.get();
        if (::renameat2(folder, name_.constData(), folder, place_.name.constData(),
                        RENAME_NOREPLACE) != 0) {
            const int error = errno;
            if (takesNoRenameFlags(error))
                return replaceByName();
            return error == EEXIST ? FileStatus(FileError{FileError::Kind::Replaced, {}})
                                   : FileStatus(systemError(error));
        }
        name_.clear();
        pending_.reset();
        return std::nullopt;
    }

    // Where the file system can neither swap nor refuse to replace, a plain rename: what is put
    // under the name between stillTheSame() and the rename is replaced.
    FileStatus replaceByName() {
        if (::renameat(place_.folder.get(), name_.constData(), place_.folder.get(),
                       place_.name.constData()) != 0)
            return systemError(errno);
        name_.clear();
        pending_.reset();
        return std::nullopt;
    }

    // So that the new name, too, survives a power cut. Some file systems cannot sync a folder;
    // one that fails to is told.
    FileStatus syncFolder() const {
        const Descriptor folder(
            ::openat(place_.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() < 0)
            return std::nullopt;
        int result;
        do
            result = ::fsync(folder.get());
        while (result != 0 && errno == EINTR);
        if (result == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP)
            return std::nullopt;
        return FileError{FileError::Kind::FolderNotSynced, systemError(errno).reason};
    }

    // Every name of the file sees the new text: the old bytes go to a backup, synced, before the
    // new ones go over them; a failure on the way puts the old bytes back.
    FileStatus writeInPlace() {
        if (!old_->readable)
            return systemError(EACCES);
        if (FileStatus failure = syncToDisk(fd_.get()))
            return failure;
        if (FileStatus failure = stillTheSame())
            return failure;
        const int target = old_->fd.get();
        Created backup;
        if (const int error = createBeside(place_, 0600, backup))
            return systemError(error);
        // Returns 0, or the system's error number.
        const auto dropBackup = [&] {
            return backup.name.isEmpty() ||
                           ::unlinkat(place_.folder.get(), backup.name.constData(), 0) == 0
                       ? 0
                       : errno;
        };
        const auto backupName = [&] { return codec_.decode(backup.path).text.toStdU16String(); };
        FileStatus saved = rewind(target);
        if (!saved)
            saved = copyRest(target, backup.fd.get());
        if (!saved)
            saved = syncToDisk(backup.fd.get());
        // The backup is named before the first byte goes over the old text, so that whatever ends
        // the program then, the old text stays beside the file.
        if (!saved && backup.name.isEmpty())
            if (const int error = nameBeside(place_, backup))
                saved = systemError(error);
        if (saved) {
            dropBackup();
            return saved;
        }
        // From here until the new text is whole and on disk, or the old one is back, a signal
        // waits: ending the program halfway would leave a file of both texts.
        const SignalsHeld held;
        FileStatus failure = rewind(target);
        if (!failure)
            failure = rewind(fd_.get());
        if (!failure)
            failure = copyRest(fd_.get(), target, &held);
        if (!failure)
            failure = syncToDisk(target);
        if (!failure) {
            if (const int error = dropBackup()) {
                backup.pending.reset();
                return FileError{FileError::Kind::BackupNotRemoved,
                                 backupName() + u"\n" + systemError(error).reason};
            }
            return std::nullopt;
        }
        FileStatus restored = rewind(target);
        if (!restored)
            restored = rewind(backup.fd.get());
        if (!restored)
            restored = copyRest(backup.fd.get(), target);
        if (!restored)
            restored = syncToDisk(target);
        if (!restored) {
            dropBackup();
            return failure;
        }
        // The old text is in the backup alone now: it stays, and the message names it.
        backup.pending.reset();
        if (const int signal = held.arrived())
            tellBeforeTheEnd(codec_,
                             messages::endedWithBackupKept(
                                 codec_.decode(place_.pathOf(place_.name)).text.toStdU16String(),
                                 signalName(signal), backupName()));
        return FileError{FileError::Kind::BackupKept, backupName() + u"\n" + failure->reason};
    }

    const Place place_;
    const std::optional<Opened> old_;
    Descriptor fd_;
    QByteArray name_; // the new file's, once it has one, until it takes the target's place
    std::unique_ptr<PendingFile> pending_;
    const TextCodec codec_;
};

// Opens the file a save is to replace, if there is one, and makes sure it is a regular file: what
// the name led to a moment ago, not something put there since.
FileStatus openOld(const Place &place, std::optional<Opened> &old) {
    struct stat info {};
    if (::fstatat(place.folder.get(), place.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::nullopt : FileStatus(systemError(errno));
    if (S_ISLNK(info.st_mode)) // a link put there since the links were followed
        return FileError{FileError::Kind::Replaced, {}};
    if (FileStatus error = notAFile(info.st_mode))
        return error;
    // A file its owner made read-only is refused, not replaced.
    if (::faccessat(place.folder.get(), place.name.constData(), W_OK, 0) != 0)
        return systemError(errno);
    Opened opened;
    // Not blocking, so that a pipe put there meanwhile cannot hold the save; it is refused below.
    constexpr int kFlags = O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
    int fd;
    do
        fd = ::openat(place.folder.get(), place.name.constData(), O_RDWR | kFlags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EACCES) {
        opened.readable = false;
        fd = ::openat(place.folder.get(), place.name.constData(), O_PATH | kFlags);
    }
    if (fd < 0)
        return errno == ELOOP ? FileStatus(FileError{FileError::Kind::Replaced, {}})
                              : FileStatus(systemError(errno));
    opened.fd.reset(fd);
    if (::fstat(fd, &opened.info) != 0)
        return systemError(errno);
    if (opened.info.st_dev != info.st_dev || opened.info.st_ino != info.st_ino)
        return FileError{FileError::Kind::Replaced, {}};
    if (FileStatus error = notAFile(opened.info.st_mode))
        return error;
    if (opened.readable && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        return systemError(errno);
    old = std::move(opened);
    return std::nullopt;
}

// The folder as the user reads it in a message: absolute and clean.
std::u16string shownFolder(const QByteArray &folder, const TextCodec &codec) {
    return QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(codec.decode(folder).text))
        .toStdU16String();
}

} // namespace

FileResult<std::unique_ptr<FileReplacement>> FileReplacement::open(const QByteArray &name,
                                                                   const TextCodec &codec) {
    FileResult<QByteArray> followed = followLinks(name);
    if (auto *error = std::get_if<FileError>(&followed))
        return std::move(*error);
    const QByteArray target = std::get<QByteArray>(std::move(followed));

    Place place;
    place.folderPath = folderOf(target);
    place.name = target.mid(target.lastIndexOf('/') + 1);
    if (place.name.isEmpty()) // "folder/": a folder, whatever follows
        return FileError{FileError::Kind::Folder, {}};
    int folder;
    do
        folder = ::open(place.folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    while (folder < 0 && errno == EINTR);
    if (folder < 0) {
        const int error = errno;
        if (error == ENOENT)
            return FileError{FileError::Kind::FolderMissing, shownFolder(place.folderPath, codec)};
        return systemError(error);
    }
    place.folder.reset(folder);

    std::optional<Opened> old;
    if (FileStatus error = openOld(place, old))
        return *error;

    Created created;
    // A file that replaces another gets that one's permissions; until then it is the user's alone.
    if (const int error = createBeside(place, old ? 0600 : 0666, created)) {
        if (!old)
            return FileError{FileError::Kind::NotCreated, systemError(error).reason};
        // The file itself may be written: it is its folder that takes no new file beside it
        // (one of the system's own, as /proc, answers that there is no such file).
        if (error != EACCES && error != EPERM && error != EROFS && error != ENOENT)
            return systemError(error);
        return FileError{FileError::Kind::FolderRefused,
                         shownFolder(place.folderPath, codec) + u"\n" + systemError(error).reason};
    }
    return std::make_unique<UnixReplacement>(std::move(place), std::move(old), std::move(created),
                                             codec);
}

} // namespace vexlume
