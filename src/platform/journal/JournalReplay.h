#pragma once

#include "JournalRecords.h"
#include "encodings/ByteSubstitution.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a journal is replayed onto: the editor's text.
class ReplayTarget {
public:
    // The usual load, which may take long and be cancelled; in the encoding given, else in the
    // one the file's bytes suggest.
    virtual void LoadFile(const std::string& path, std::optional<FileEncoding> encoding) = 0;
    virtual void SetText(std::string_view text) = 0;
    virtual void Replace(std::size_t position, std::size_t length, std::string_view bytes) = 0;
    virtual void Substitute(const ByteTable& table) = 0;
    virtual std::string_view Text() const = 0;

protected:
    ~ReplayTarget() = default;
};

// What a journal holds, as the question before restoring it names it.
struct JournalSummary {
    // Whether it holds anything a start would not give back by itself.
    bool unsaved = false;
    std::size_t lines = 0;
    // The file the text came from; empty for typed text.
    std::string from;
    // The window's file name, as it was.
    std::string name;
};

JournalSummary Summarize(const std::vector<JournalRecord>& records);

// Replays the records from the last place the text came from; returns where the last change
// was. Raises Exception, before changing anything, when the text came from a file that is gone
// or has changed since, and when a record does not fit the text (the rest is not replayed
// then).
std::size_t Replay(const std::vector<JournalRecord>& records, ReplayTarget& target);
