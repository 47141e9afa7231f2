#pragma once

#include "JournalRecords.h"
#include "LockedFile.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The journal of this running program: a file of its own, locked while it runs, appended to on
// a thread of its own and made durable at most a second after each record, records that come
// meanwhile going with it. No caller waits for the disk. A journal that cannot be written stops
// being written and says so; the program goes on.
class JournalWriter {
public:
    // Makes a new journal in the folder; raises Exception when it cannot be made.
    explicit JournalWriter(const std::string& folder);
    // Writes what waits, then stops; the journal stays.
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    void Append(const JournalRecord& record);
    // The same for an insertion, made straight from its bytes.
    void AppendInsert(std::uint64_t position, std::string_view bytes);
    // Appends the record and waits until it and every record before it are durable; false when
    // the journal cannot be written.
    bool AppendDurably(const JournalRecord& record);
    // Replaces the journal by a new one that holds these records, made on the writer's thread as
    // a new file that takes the old one's place once it is durable. Records appended before are
    // dropped.
    void StartAfresh(std::vector<JournalRecord> records);
    // Removes the journal, dropping what waits.
    void Discard();

    bool Failed() const { return failed_; }
    // Bytes appended since the journal was made or started afresh, the fresh start's own not
    // counted.
    std::uint64_t Size() const { return size_; }
    const std::string& Path() const { return path_; }

private:
    void Add(const std::function<void(std::string& out)>& frame);
    void Write();
    bool Replace(const std::vector<JournalRecord>& records);

    std::string folder_;
    std::string path_;
    LockedFile file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string pending_;
    // Records appended, and of them those made durable, counted.
    std::uint64_t appended_ = 0;
    std::uint64_t durable_ = 0;
    bool urgent_ = false;
    std::condition_variable madeDurable_;
    std::optional<std::vector<JournalRecord>> afresh_;
    bool stopping_ = false;
    bool discarding_ = false;
    std::atomic<bool> failed_{false};
    std::atomic<std::uint64_t> size_{0};
    std::thread writer_;
};
