#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Which file a name leads to, through symbolic links: a volume or device and the file's number
// on it, so that two names of one file (a link and its target, two hard links, "a/../b" and "b")
// are the same file; and how it stood when asked: its size and when it was last written.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // since the epoch

    // None when no file has that name or it cannot be asked.
    static std::optional<FileStamp> Of(const std::string& path);
    // The same file, whatever was written to it since.
    bool SameFileAs(const FileStamp& other) const {
        return device == other.device && inode == other.inode;
    }
    // The same file, unchanged since.
    bool operator==(const FileStamp&) const = default;
};
