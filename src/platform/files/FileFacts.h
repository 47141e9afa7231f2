#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the system tells of a file, through symbolic links: which file it is (a device or volume
// and a number on it), how many names it has, its size and when it was last written.
struct FileFacts {
    std::uint64_t volume = 0;
    std::uint64_t number = 0;
    std::uint64_t links = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // since the epoch

    // None when no file has that name or it cannot be asked.
    static std::optional<FileFacts> Of(const std::string& path);
};
