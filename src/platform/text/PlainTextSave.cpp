#include "PlainTextSave.h"

#include "SystemError.h"
#include "TextPieces.h"
#include "Utf16.h"
#include "errors/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Without any write bit the file is read-only, even to a user the system would let write it.
bool IsReadOnly(const QFileInfo& info) {
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || (info.permissions() & anyWrite) == 0;
}

// The text as the file's bytes, handed on in pieces until `write` fails, the progress told
// after each piece of the text.
class FileContent {
public:
    FileContent(std::string_view text, FileEncoding encoding, const SaveProgress& progress)
        : text_(text)
        , encoding_(encoding)
        , progress_(progress) {}

    bool WriteInPieces(const std::function<bool(std::string_view piece)>& write) const {
        if (!write(ByteOrderMark(encoding_))) {
            return false;
        }
        std::optional<Utf16Encoder> utf16;
        if (IsUtf16(encoding_)) {
            utf16.emplace(Utf16Order(encoding_));
        }
        std::string encoded;
        return ForEachTextPiece(text_, [&](std::string_view piece) {
            if (!(utf16 ? WriteEncoded(piece, *utf16, encoded, write) : write(piece))) {
                return false;
            }
            if (progress_) {
                progress_(piece.size());
            }
            return true;
        });
    }

private:
    // A megabyte at a time, so the encoded copy stays small.
    static bool WriteEncoded(std::string_view piece, Utf16Encoder& encoder, std::string& encoded,
                             const std::function<bool(std::string_view piece)>& write) {
        constexpr std::size_t kChunk = 1 << 20;
        for (std::size_t at = 0; at < piece.size(); at += kChunk) {
            encoded.clear();
            encoder.Append(piece.substr(at, kChunk), encoded);
            if (!write(encoded)) {
                return false;
            }
        }
        return true;
    }

    std::string_view text_;
    FileEncoding encoding_;
    const SaveProgress& progress_;
};

// Qt gives no reason for a write the system cut short (a disk that fills up part-way): the rest
// is written again, and the call that then fails tells why.
bool WriteAll(QFileDevice& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

#if defined(Q_OS_UNIX)

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the open file hold exactly this content.
bool Overwrite(int fd, const FileContent& content) {
    if (::lseek(fd, 0, SEEK_SET) != 0 ||
        !content.WriteInPieces([fd](std::string_view piece) { return WriteAll(fd, piece); })) {
        return false;
    }
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    return end >= 0 && ::ftruncate(fd, end) == 0 && ::fsync(fd) == 0;
}

// The file a name leads to, through any symbolic links.
std::string Target(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : file.substr(0, slash);
}

// A new file put in place of this one would lose its other names, or could not be made at all.
bool NeedsWritingInPlace(const std::string& target, const struct stat& status) {
    const uid_t user = ::geteuid();
    return status.st_nlink > 1 || (user != 0 && user != status.st_uid) ||
           ::access(FolderOf(target).c_str(), W_OK) != 0;
}

// The user's cache folder, or the temporary one where there is none.
QString CopyFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const bool usable = !cache.isEmpty() && QDir().mkpath(cache) && QFileInfo(cache).isWritable();
    return usable ? cache : QDir::tempPath();
}

// The old content kept in the cache folder while the file is written in place, copied a block
// at a time.
class OldContentCopy {
public:
    OldContentCopy(int fd, const std::string& path)
        : copy_(CopyFolder() + QStringLiteral("/quirlpad-old-XXXXXX")) {
        if (!copy_.open()) {
            throw EWriteError(path, "cannot keep a copy of the old content: " +
                                        copy_.errorString().toStdString());
        }
        char block[1 << 16];
        ssize_t got = 0;
        while ((got = ::read(fd, block, sizeof block)) > 0) {
            if (!WriteAll(copy_, {block, static_cast<std::size_t>(got)})) {
                throw EWriteError(path, "cannot keep a copy of the old content: " +
                                            copy_.errorString().toStdString());
            }
        }
        if (got < 0 || !copy_.flush()) {
            throw EWriteError(path, "cannot read the old content first: " + LastSystemError());
        }
    }

    // Puts the old content back; if even that fails, the copy stays for the user, and what is
    // returned says where.
    std::optional<std::string> Restore(int fd) {
        if (PutBack(fd)) {
            return {};
        }
        copy_.setAutoRemove(false);
        return "the old content is kept in " + QFile::encodeName(copy_.fileName()).toStdString();
    }

private:
    bool PutBack(int fd) {
        if (!copy_.seek(0) || ::lseek(fd, 0, SEEK_SET) != 0) {
            return false;
        }
        char block[1 << 16];
        qint64 got = 0;
        while ((got = copy_.read(block, sizeof block)) > 0) {
            if (!WriteAll(fd, {block, static_cast<std::size_t>(got)})) {
                return false;
            }
        }
        return got == 0 && ::ftruncate(fd, static_cast<off_t>(copy_.size())) == 0 &&
               ::fsync(fd) == 0;
    }

    QTemporaryFile copy_;
};

void WriteInPlace(const std::string& path, const FileContent& content) {
    const FileDescriptor file(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    if (file.get() < 0) {
        throw EFCreateError(path, LastSystemError());
    }
    OldContentCopy old(file.get(), path);
    bool written = false;
    try {
        written = Overwrite(file.get(), content);
    } catch (const EAbort&) {
        if (const auto kept = old.Restore(file.get())) {
            throw EWriteError(path, "cancelled; " + *kept);
        }
        throw;
    } catch (const std::bad_alloc&) {
        throw EWriteError(path, "out of memory; " +
                                    old.Restore(file.get()).value_or("the old content is back"));
    }
    if (!written) {
        const std::string reason = LastSystemError();
        throw EWriteError(path, reason + "; " +
                                    old.Restore(file.get()).value_or("the old content is back"));
    }
}

#endif

// Committing waits for the disk; waited for here, a stop asked for meanwhile still counts.
void SyncBeforeCommit(const std::string& path, QSaveFile& file, const SaveProgress& progress) {
    if (!progress) {
        return;
    }
    if (!file.flush()) {
        throw EWriteError(path, file.errorString().toStdString());
    }
#if defined(Q_OS_UNIX)
    if (::fsync(file.handle()) != 0) {
        throw EWriteError(path, LastSystemError());
    }
#endif
    progress(0);
}

// Returns false, leaving everything as it was, when `keep` cannot give the new file what the
// old one had. A new file left unfinished, also by a progress that raises, is removed.
bool ReplaceWithNewFile(const std::string& path, const FileContent& content,
                        const SaveProgress& progress,
                        const std::function<bool(QSaveFile& file)>& keep) {
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly)) {
        throw EFCreateError(path, file.errorString().toStdString());
    }
    if (keep && !keep(file)) {
        file.cancelWriting();
        return false;
    }
    const bool written =
        content.WriteInPieces([&file](std::string_view piece) { return WriteAll(file, piece); });
    if (!written) {
        throw EWriteError(path, file.errorString().toStdString());
    }
    SyncBeforeCommit(path, file, progress);
    if (!file.commit()) {
        throw EWriteError(path, file.errorString().toStdString());
    }
    return true;
}

} // namespace

void SavePlainTextFile(const std::string& path, std::string_view text, FileEncoding encoding,
                       const SaveProgress& progress) {
    const FileContent content(text, encoding, progress);
    const QFileInfo info(QFile::decodeName(path.c_str()));
    if (info.exists() && IsReadOnly(info)) {
        throw EFCreateError(path, std::make_error_code(std::errc::permission_denied).message());
    }
#if defined(Q_OS_UNIX)
    const std::string target = Target(path);
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        ReplaceWithNewFile(path, content, progress, {});
        return;
    }
    const auto keepOwner = [&status](QSaveFile& file) {
        return ::fchown(file.handle(), status.st_uid, status.st_gid) == 0;
    };
    if (NeedsWritingInPlace(target, status) ||
        !ReplaceWithNewFile(target, content, progress, keepOwner)) {
        WriteInPlace(target, content);
    }
#else
    ReplaceWithNewFile(path, content, progress, {});
#endif
}
