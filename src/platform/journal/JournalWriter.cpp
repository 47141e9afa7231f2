/*
 * Callers frame records into one buffer under the mutex; a single thread swaps that buffer out and
 * does the disk work with the mutex released. A fresh start that waits is carried out before the
 * records taken with it, as StartAfresh has cleared the older ones. The first failed write sets
 * failed_ for good: later batches are taken and dropped. Callers of AppendDurably sleep until
 * durable_ reaches their record's number, or until the writer fails or stops.
 */
#include "JournalWriter.h"

#include "errors/Exceptions.h"

#include <random>
#include <utility>

namespace {

constexpr auto kGrouping = std::chrono::seconds(1);

std::string NewName(const std::string& folder, const char* suffix) {
    // The process number alone would not do: a journal left behind by an ended program may carry
    // the same one, and LockedFile::Create refuses a name that exists.
    std::random_device random;
    return folder + "/journal-" + std::to_string(ProcessNumber()) + "-" + std::to_string(random()) +
           suffix;
}

} // namespace

JournalWriter::JournalWriter(const std::string& folder)
    : folder_(folder)
    , path_(NewName(folder, ".journal"))
    , file_(LockedFile::Create(path_)) {
    if (!file_.Append(kJournalHeader) || !file_.Sync()) {
        // Taken before Remove, whose own system calls could replace the reason.
        const std::string reason = LastFileError();
        file_.Remove();
        throw Exception(path_ + ": " + reason);
    }
    // Started last, so a constructor that throws leaves no thread to join.
    writer_ = std::thread([this] { Write(); });
}

JournalWriter::~JournalWriter() {
    // After Discard the thread is already joined and there is nothing left to do.
    if (writer_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        writer_.join();
    }
}

void JournalWriter::Append(const JournalRecord& record) {
    Add([&record](std::string& out) { AppendRecord(out, record); });
}

void JournalWriter::AppendInsert(std::uint64_t position, std::string_view bytes) {
    Add([position, bytes](std::string& out) { AppendInsertRecord(out, position, bytes); });
}

// Framed straight into what waits, so a large record is copied once.
void JournalWriter::Add(const std::function<void(std::string& out)>& frame) {
    {
        const std::lock_guard lock(mutex_);
        const std::size_t before = pending_.size();
        frame(pending_);
        // Counts the framed bytes: a buffer that grows from 40 to 65 adds 25.
        size_ += pending_.size() - before;
        ++appended_;
    }
    wake_.notify_one();
}

bool JournalWriter::AppendDurably(const JournalRecord& record) {
    std::unique_lock lock(mutex_);
    const std::size_t before = pending_.size();
    AppendRecord(pending_, record);
    size_ += pending_.size() - before;
    // With seven records appended so far this one is number 8, and the wait ends once durable_ is
    // 8 or more.
    const std::uint64_t wanted = ++appended_;
    urgent_ = true;
    wake_.notify_one();
    madeDurable_.wait(lock, [this, wanted] { return durable_ >= wanted || failed_ || stopping_; });
    return durable_ >= wanted;
}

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
        // Setting discarding_ makes Write leave without flushing; a batch it is already writing is
        // finished first, and only after the join is file_ free to be touched here.
        discarding_ = stopping_ = true;
        pending_.clear();
        afresh_.reset();
    }
    wake_.notify_one();
    writer_.join();
    file_.Remove();
}

// Waits for records, then until a second has passed since the last flush, so that records
// that come close together go to the disk together.
void JournalWriter::Write() {
    // Set one grouping back, so the first record does not wait out a second.
    auto lastFlush = std::chrono::steady_clock::now() - kGrouping;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty() || afresh_; });
        wake_.wait_until(lock, lastFlush + kGrouping, [this] { return stopping_ || urgent_; });
        if (discarding_ || (stopping_ && pending_.empty() && !afresh_)) {
            madeDurable_.notify_all();
            return;
        }
        urgent_ = false;
        // Read under the same lock as the swap, so the number covers just what this batch and
        // those before it took.
        const std::uint64_t batch = appended_;
        std::string records = std::exchange(pending_, {});
        std::optional<std::vector<JournalRecord>> fresh = std::exchange(afresh_, std::nullopt);
        lock.unlock();
        if (!failed_) {
            const bool written =
                (!fresh || Replace(*fresh)) && file_.Append(records) && file_.Sync();
            failed_ = !written;
        }
        lastFlush = std::chrono::steady_clock::now();
        lock.lock();
        if (!failed_) {
            durable_ = batch;
        }
        madeDurable_.notify_all();
    }
}

// The new file is whole and durable before it takes the old one's name, so a crash meanwhile
// leaves one or the other.
// Written a record at a time from the records themselves, so a snapshot is not copied again.
bool JournalWriter::Replace(const std::vector<JournalRecord>& records) {
    try {
        LockedFile file = LockedFile::Create(NewName(folder_, ".new"));
        const auto append = [&file](std::string_view piece) {
            return file.Append(piece);
        };
        bool written = file.Append(kJournalHeader);
        for (const JournalRecord& record : records) {
            written = written && WriteRecord(record, append);
        }
        if (!written || !file.Sync() || !file.TakePlaceOf(file_)) {
            file.Remove();
            return false;
        }
        // The new file already bears the old one's path, so path_ stays right.
        file_ = std::move(file);
        return true;
    } catch (const Exception&) {
        return false;
    }
}
