#pragma once

#include "LockedFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where the journals of unsaved text live: $XDG_STATE_HOME/quirlpad, or
// ~/.local/state/quirlpad, made private to its user; on Windows %LOCALAPPDATA%\Quirlpad. Raises
// Exception when it cannot be made.
std::string JournalFolder();

// Where the program that keeps the journal at `journal` keeps a file's old content while a save
// writes the file in place: beside the journal, so that the next start finds it.
std::string KeptCopyOf(const std::string& journal);
// Removes the copy a save kept beside the journal, if there is one.
void RemoveKeptCopy(const std::string& journal);

// A journal that no running program holds any more, held by this one while it is looked at, so
// that no other takes it meanwhile.
class AbandonedJournal {
public:
    // Those in the folder, newest first.
    static std::vector<AbandonedJournal> In(const std::string& folder);
    const std::string& Path() const { return file_.Path(); }
    // When it was last written, in nanoseconds since the epoch.
    std::int64_t ModifiedNs() const { return modifiedNs_; }
    // Raises Exception when it cannot be read.
    std::string Bytes() const;
    void Remove();

private:
    explicit AbandonedJournal(LockedFile file);

    LockedFile file_;
    std::int64_t modifiedNs_;
};
