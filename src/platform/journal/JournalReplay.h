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
    // Every byte of the parts, which are within the text, in order and apart.
    virtual void SubstituteIn(const ByteTable& table, const std::vector<TextRange>& parts) = 0;
    // Every byte of the text as the bytes of its East Asian code page; false, the text as it
    // was, when the text or the table does not fit.
    virtual bool SubstituteInPage(const ByteTable& table) = 0;
    virtual std::string_view Text() const = 0;

protected:
    ~ReplayTarget() = default;
};

// A save the journal's program had begun, and had not seen fail, when it ended.
struct InterruptedSave {
    std::string path;
    // The file holds the text the save wrote: the save was done.
    bool completed = false;
    // Where the old content of the file is kept, when the save was writing it in place and was
    // cut off part-way; empty otherwise.
    std::string keptCopy;
};

// The save begun after the text last came from somewhere, unless it failed or never touched the
// file; `keptCopy` is where that journal's save in place keeps the old content.
std::optional<InterruptedSave> FindInterruptedSave(const std::vector<JournalRecord>& records,
                                                   const std::string& keptCopy);

// Makes the file of a save in place that was cut off hold its old content again, from the copy
// kept, which then goes. Raises EFCreateError or EWriteError, the copy kept then.
void GiveBackOldContent(const InterruptedSave& save);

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

// A text of its own is counted to its lines as it will come back; a file's as it was last told.
JournalSummary Summarize(const std::vector<JournalRecord>& records,
                         const std::optional<InterruptedSave>& save = {});

// Replays the records from the last place the text came from (a save that was done counts as
// one); returns where the last change was. Raises Exception, before changing anything, when the
// text came from a file that is gone or has changed since, and when a record does not fit the
// text (the rest is not replayed then). After a save in place that was cut off, the file is
// expected to hold its old content again, put back since: the text it holds counts, not when it
// was written.
std::size_t Replay(const std::vector<JournalRecord>& records, ReplayTarget& target,
                   const std::optional<InterruptedSave>& save = {});
