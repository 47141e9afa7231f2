/*
 * Keeps a journal file up to date from a thread of its own, so that callers do not wait for the
 * disk. Append and StartAfresh leave work in pending_ and afresh_ under the mutex; Write takes
 * both out and does the file work unlocked. The destructor lets queued work finish first, while
 * Discard drops it and deletes the file.
 */
#include "JournalWriter.h"

#include "errors/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr auto kGrouping = std::chrono::seconds(1);

std::string NewName(const std::string& folder, const char* suffix) {
    std::random_device random;
    return folder + "/journal-" + std::to_string(::getpid()) + "-" + std::to_string(random()) +
           suffix;
}

// Private to its user, and held for this program as long as it is open.
int CreateLocked(const std::string& path) {
    // O_EXCL refuses a name that exists, so another program's journal is never opened or
    // overwritten.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) {
        throw Exception(path + ": " + std::strerror(errno));
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Kept at once, since close and unlink may change errno.
        const int error = errno;
        ::close(file);
        ::unlink(path.c_str());
        throw Exception(path + ": " + std::strerror(error));
    }
    return file;
}

// Makes the file's name durable; fdatasync on the file itself covers its content, not its entry in
// the folder.
void SyncFolder(const std::string& folder) {
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
}

} // namespace

// path_ must be declared before file_ in the class, as file_ is opened from it. The thread starts
// last, when what it uses is ready; a constructor that throws gets no destructor call, so the
// failure path cleans up by itself.
JournalWriter::JournalWriter(const std::string& folder)
    : folder_(folder)
    , path_(NewName(folder, ".journal"))
    , file_(CreateLocked(path_)) {
    if (!WriteAll(file_, std::string(kJournalHeader)) || ::fdatasync(file_) != 0) {
        const std::string reason = std::strerror(errno);
        ::close(file_);
        ::unlink(path_.c_str());
        throw Exception(path_ + ": " + reason);
    }
    SyncFolder(folder_);
    writer_ = std::thread([this] { Write(); });
}

JournalWriter::~JournalWriter() {
    // After Discard the thread is already joined and the file closed, so nothing is left to do.
    if (writer_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        writer_.join();
        ::close(file_);
    }
}

void JournalWriter::Append(const JournalRecord& record) {
    std::string framed = EncodeRecord(record);
    size_ += framed.size();
    {
        const std::lock_guard lock(mutex_);
        pending_ += framed;
    }
    wake_.notify_one();
}

// Records still pending are dropped, as the given ones take their place. size_ then counts what is
// appended from here on, without these records.
void JournalWriter::StartAfresh(std::vector<JournalRecord> records) {
    size_ = 0;
    {
        const std::lock_guard lock(mutex_);
        pending_.clear();
        afresh_ = std::move(records);
    }
    wake_.notify_one();
}

void JournalWriter::Discard() {
    {
        const std::lock_guard lock(mutex_);
        discarding_ = stopping_ = true;
        pending_.clear();
        afresh_.reset();
    }
    wake_.notify_one();
    writer_.join();
    ::unlink(path_.c_str());
    ::close(file_);
}

// Waits for records, then until a second has passed since the last flush, so that records
// that come close together go to the disk together.
void JournalWriter::Write() {
    // One interval back, so the first record is written without delay. Later, after a flush at
    // 10.0 s, a record appended at 10.2 s waits until 11.0 s, and one appended at 12.5 s goes at
    // once.
    auto lastFlush = std::chrono::steady_clock::now() - kGrouping;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty() || afresh_; });
        wake_.wait_until(lock, lastFlush + kGrouping, [this] { return stopping_; });
        // Stopping alone does not end the loop while work is queued; discarding does.
        if (discarding_ || (stopping_ && pending_.empty() && !afresh_)) {
            return;
        }
        std::string records = std::exchange(pending_, {});
        std::optional<std::vector<JournalRecord>> fresh = std::exchange(afresh_, std::nullopt);
        lock.unlock();
        // After one failure nothing more is written, so no record lands behind a torn one. The
        // queue is still emptied, which keeps it from growing.
        if (!failed_) {
            // The replacement comes first: StartAfresh cleared pending_, so these records were
            // appended after it and belong in the new file.
            const bool written =
                (!fresh || Replace(*fresh)) && WriteAll(file_, records) && ::fdatasync(file_) == 0;
            failed_ = !written;
        }
        lastFlush = std::chrono::steady_clock::now();
        lock.lock();
    }
}

bool JournalWriter::WriteAll(int file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A short write goes round again with the rest; zero bytes count as failure, or the loop
        // might never end.
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The new file is whole and durable before it takes the old one's name, so a crash meanwhile
// leaves one or the other.
bool JournalWriter::Replace(const std::vector<JournalRecord>& records) {
    std::string fresh(kJournalHeader);
    for (const JournalRecord& record : records) {
        fresh += EncodeRecord(record);
    }
    const std::string temporary = NewName(folder_, ".new");
    int file = -1;
    try {
        // Locked before the rename, so the journal's name never leads to an unlocked file.
        file = CreateLocked(temporary);
    } catch (const Exception&) {
        return false;
    }
    if (!WriteAll(file, fresh) || ::fdatasync(file) != 0 ||
        ::rename(temporary.c_str(), path_.c_str()) != 0) {
        ::close(file);
        ::unlink(temporary.c_str());
        return false;
    }
    // Only now is the old file let go; on the failures above file_ stays open and locked.
    SyncFolder(folder_);
    ::close(file_);
    file_ = file;
    return true;
}
