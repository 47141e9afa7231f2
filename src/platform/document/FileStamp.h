#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What tells whether a file is still the one a text came from: which file it is, its size and
// when it was last written.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;

    // None when no file has that name.
    static std::optional<FileStamp> Of(const std::string& path);
    bool operator==(const FileStamp&) const = default;
};
