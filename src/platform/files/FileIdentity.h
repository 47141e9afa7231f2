#pragma once

#include <optional>
#include <string>

// A file itself, whatever name leads to it: two paths with the same identity are one file
// (a symbolic link and its target, two hard links, "a/../b" and "b").
class FileIdentity {
public:
    // None when no file has that name.
    static std::optional<FileIdentity> Of(const std::string& path);
    bool operator==(const FileIdentity&) const = default;

private:
    unsigned long long volume_ = 0;
    unsigned long long number_ = 0;
};
