#include "PlainTextSave.h"

#include "DescriptorWrites.h"
#include "FileContent.h"
#include "InPlaceWrite.h"
#include "PathName.h"
#include "SystemError.h"
#include "errors/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Without any write bit the file is read-only, even to a user the system would let write it.
bool IsReadOnly(const QFileInfo& info) {
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || (info.permissions() & anyWrite) == 0;
}

// A descriptor with one owner, as writing in place needs it.
class DescriptorFile : public RawFile {
public:
    explicit DescriptorFile(int fd)
        : fd_(fd) {}
    ~DescriptorFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    DescriptorFile(const DescriptorFile&) = delete;
    DescriptorFile& operator=(const DescriptorFile&) = delete;

    bool Rewind() override { return ::lseek(fd_, 0, SEEK_SET) == 0; }
    long long Read(char* block, std::size_t size) override {
        ssize_t got = 0;
        while ((got = ::read(fd_, block, size)) < 0 && errno == EINTR) {
        }
        return got;
    }
    bool Write(std::string_view bytes) override { return WriteAllTo(fd_, bytes); }
    bool EndHere() override {
        const off_t end = ::lseek(fd_, 0, SEEK_CUR);
        return end >= 0 && ::ftruncate(fd_, end) == 0;
    }
    bool Sync() override { return ::fsync(fd_) == 0; }
    std::string LastError() const override { return LastSystemError(); }

private:
    int fd_;
};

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

// A descriptor to write the file in place.
int OpenInPlace(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        throw EFCreateError(path, LastSystemError());
    }
    return fd;
}

// Committing waits for the disk; waited for here, a stop asked for meanwhile still counts.
void SyncBeforeCommit(const std::string& path, QSaveFile& file, const SaveProgress& progress) {
    if (!progress.replacing) {
        return;
    }
    if (!file.flush()) {
        throw EWriteError(path, file.errorString().toStdString());
    }
    if (!SyncToDisk(file)) {
        throw EWriteError(path, LastSystemError());
    }
    progress.replacing();
}

// The disk takes what is written already while the rest is written, rather than all of it at the
// sync before the commit.
bool StartWriteBack(QSaveFile& file) {
    if (!file.flush()) {
        return false;
    }
#if defined(__linux__)
    ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    return true;
}

// Returns false, leaving everything as it was, when `keep` cannot give the new file what the
// old one had. A new file left unfinished, also by a progress that raises, is removed.
bool ReplaceWithNewFile(const std::string& path, const FileContent& content,
                        const SaveProgress& progress,
                        const std::function<bool(QSaveFile& file)>& keep) {
    QSaveFile file(PathName(path));
    if (!file.open(QIODevice::WriteOnly)) {
        throw EFCreateError(path, file.errorString().toStdString());
    }
    if (keep && !keep(file)) {
        file.cancelWriting();
        return false;
    }
    const bool written = content.WriteInPieces(
        [&file](std::string_view piece) { return WriteAll(file, piece) && StartWriteBack(file); });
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

bool SyncToDisk(QFileDevice& file) {
    return ::fsync(file.handle()) == 0;
}

void SyncFolderOf(const std::string& path) {
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void PutBackOldContent(const std::string& copy, const std::string& path) {
    DescriptorFile file(OpenInPlace(Target(path)));
    PutBack(copy, path, file);
}

void SavePlainTextFile(const std::string& path, std::string_view text, FileEncoding encoding,
                       const SaveProgress& progress, const std::string& keptCopy) {
    const FileContent content(path, text, encoding, progress);
    const QFileInfo info(PathName(path));
    if (info.exists() && IsReadOnly(info)) {
        throw EFCreateError(path, std::make_error_code(std::errc::permission_denied).message());
    }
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
        DescriptorFile file(OpenInPlace(target));
        WriteInPlace(target, file, content, keptCopy);
    }
}
