/*
 * Finds the folder for journals and the journals in it that no running program holds. The file
 * lock decides that: an AbandonedJournal takes the lock when In finds it and keeps it until
 * destroyed, so Bytes and Remove work on a journal that its holder alone has claimed.
 */
#include "JournalFolder.h"

#include "errors/Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

std::string JournalFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // A relative XDG_STATE_HOME counts as unset. With HOME=/home/u the folder is then
    // /home/u/.local/state/quirlpad.
    if (state != nullptr && state[0] == '/') {
        base = state;
    } else if (home != nullptr && home[0] != '\0') {
        base = std::string(home) + "/.local/state";
    } else {
        throw Exception("there is no home folder");
    }
    // A folder left from an earlier run (EEXIST) is fine; mkdir's mode does not reach it, hence
    // the chmod after.
    const std::string folder = base + "/quirlpad";
    if (!QDir().mkpath(QString::fromStdString(base)) ||
        (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)) {
        throw Exception(folder + ": " + std::strerror(errno));
    }
    ::chmod(folder.c_str(), 0700);
    return folder;
}

std::vector<AbandonedJournal> AbandonedJournal::In(const std::string& folder) {
    std::vector<AbandonedJournal> found;
    const QFileInfoList files =
        QDir(QString::fromStdString(folder))
            .entryInfoList({QStringLiteral("journal-*.journal")}, QDir::Files | QDir::Hidden,
                           QDir::Time); // newest first
    for (const QFileInfo& info : files) {
        const std::string path = info.filePath().toStdString();
        const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) {
            continue;
        }
        struct stat status {};
        // Without LOCK_NB this would wait for as long as the journal's writer runs; a refused lock
        // means it is in use.
        if (::flock(file, LOCK_EX | LOCK_NB) != 0 || ::fstat(file, &status) != 0) {
            ::close(file);
            continue;
        }
        found.push_back(AbandonedJournal(path, file,
                                         std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 +
                                             status.st_mtim.tv_nsec));
    }
    return found;
}

AbandonedJournal::AbandonedJournal(std::string path, int file, std::int64_t modifiedNs)
    : path_(std::move(path))
    , file_(file)
    , modifiedNs_(modifiedNs) {}

// The -1 keeps the moved-from object from closing the descriptor, which would release the lock.
AbandonedJournal::AbandonedJournal(AbandonedJournal&& other) noexcept
    : path_(std::move(other.path_))
    , file_(std::exchange(other.file_, -1))
    , modifiedNs_(other.modifiedNs_) {}

AbandonedJournal::~AbandonedJournal() {
    if (file_ >= 0) {
        ::close(file_);
    }
}

// Reads at offsets of its own, so a second call starts at the beginning again.
std::string AbandonedJournal::Bytes() const {
    std::string bytes;
    char block[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(file_, block, sizeof block, at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw Exception("Cannot read " + path_ + ": " + std::strerror(errno));
        }
        if (n == 0) {
            return bytes;
        }
        bytes.append(block, static_cast<std::size_t>(n));
        at += n;
    }
}

void AbandonedJournal::Remove() {
    ::unlink(path_.c_str());
}
