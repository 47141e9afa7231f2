/*
 * Files are held with flock, whose lock the system drops when the process ends, so what a crashed
 * program held can be taken afterwards. Create and Take ask for the lock without waiting and make
 * an object only once they have it. Durability has two parts: Sync flushes a file's content, and
 * SyncFolderOf flushes the folder entry that a new or renamed file is found by.
 */
#include "LockedFile.h"

#include "errors/Exceptions.h"
#include "errors/Translated.h"
#include "files/DescriptorWrites.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int Descriptor(std::intptr_t file) {
    return static_cast<int>(file);
}

void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "/tmp/j/a.journal" gives "/tmp/j"; a bare "a.journal" gives the current folder.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
}
} // namespace

LockedFile LockedFile::Create(const std::string& path) {
    // O_EXCL makes the call fail on a name that exists, so no other file's content is touched.
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) {
        throw Exception(path + ": " + std::strerror(errno));
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Kept because close and unlink may change errno.
        const int error = errno;
        ::close(file);
        ::unlink(path.c_str());
        throw Exception(path + ": " + std::strerror(error));
    }
    SyncFolderOf(path);
    return LockedFile(path, file);
}

// Only a regular file of its own name is a journal: a link to a device or a FIFO put in the
// folder would be read without end, or wait for ever.
std::optional<LockedFile> LockedFile::Take(const std::string& path) {
    // O_NONBLOCK lets the open of a FIFO return at once, so that the check for a regular file can
    // turn it away.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (file < 0) {
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        return std::nullopt;
    }
    return LockedFile(path, file);
}

bool LockedFile::Append(std::string_view bytes) {
    return WriteAllTo(Descriptor(file_), bytes);
}

bool LockedFile::Sync() {
    // fdatasync also flushes the file's new size, which reading the data back needs, but may leave
    // out its times.
    return ::fdatasync(Descriptor(file_)) == 0;
}

// Read up to the size it had when reading began, so that one that keeps growing has an end.
std::string LockedFile::ReadAll() const {
    struct stat status {};
    if (::fstat(Descriptor(file_), &status) != 0) {
        throw Exception(
            FilledIn(Translated("Journal", "Cannot read %1: %2"), {path_, std::strerror(errno)}));
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    RequireRoomFor(size);
    std::string bytes;
    bytes.reserve(size);
    char block[1 << 16];
    for (off_t at = 0; static_cast<std::uint64_t>(at) < size;) {
        // A file of 70000 bytes is read as 65536 and then 4464.
        const std::size_t wanted = std::min<std::uint64_t>(sizeof block, size - at);
        // pread leaves the descriptor's own offset alone, so reading does not move the place where
        // Append writes.
        const ssize_t n = ::pread(Descriptor(file_), block, wanted, at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw Exception(FilledIn(Translated("Journal", "Cannot read %1: %2"),
                                     {path_, std::strerror(errno)}));
        }
        // The file has become shorter since its size was taken; what was read is returned.
        if (n == 0) {
            return bytes;
        }
        bytes.append(block, static_cast<std::size_t>(n));
        at += n;
    }
    return bytes;
}

std::uint64_t LockedFile::PhysicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        // An unknown memory size sets no limit: RequireRoomFor then refuses nothing.
        return UINT64_MAX;
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

std::int64_t LockedFile::ModifiedNs() const {
    struct stat status {};
    if (::fstat(Descriptor(file_), &status) != 0) {
        return 0;
    }
    // Widened before multiplying, so the product is made in 64 bits: 2 s and 5 ns give 2000000005.
    return std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
}

// The rename replaces the other's name while both are open and locked, so no other program
// ever finds the name free.
bool LockedFile::TakePlaceOf(LockedFile& other) {
    if (::rename(path_.c_str(), other.path_.c_str()) != 0) {
        return false;
    }
    SyncFolderOf(other.path_);
    // The other object keeps its path, which now names this file, so calling Remove on it later
    // would delete the new content.
    path_ = other.path_;
    other.Close();
    return true;
}

// The name goes while the lock is still held, so no other program can take the file in between.
void LockedFile::Remove() {
    ::unlink(path_.c_str());
    Close();
}

void LockedFile::Close() {
    if (file_ != kClosedFile) {
        ::close(Descriptor(file_));
        file_ = kClosedFile;
    }
}

std::string LastFileError() {
    return std::strerror(errno);
}

std::int64_t ProcessNumber() {
    return ::getpid();
}
