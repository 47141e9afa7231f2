#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A file this program holds alone while it has it open: locked, so another program that tries
// learns it is in use, and private to its user. Writes go to its end.
class LockedFile {
public:
    // A new file; raises Exception, with the system's reason, when it exists or cannot be made.
    static LockedFile Create(const std::string& path);
    // None when it cannot be opened or another program holds it.
    static std::optional<LockedFile> Take(const std::string& path);
    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&& other) noexcept;
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    const std::string& Path() const { return path_; }
    bool Append(std::string_view bytes);
    // Makes what was written durable.
    bool Sync();
    // Raises Exception when it cannot be read, or is larger than this machine's memory.
    std::string ReadAll() const;
    // When it was last written, in nanoseconds since the epoch.
    std::int64_t ModifiedNs() const;
    // Takes the other file's name and place, durably; that one is closed. False when the system
    // refuses; the other may be closed then too.
    bool TakePlaceOf(LockedFile& other);
    void Remove();
    void Close();

private:
    using Native = std::intptr_t;             // a descriptor or a handle
    static constexpr Native kClosedFile = -1; // either kind
    LockedFile(std::string path, Native file);
    static std::uint64_t PhysicalMemory();
    void RequireRoomFor(std::uint64_t size) const;

    std::string path_;
    Native file_;
};

// The system's words for the file call that just failed here.
std::string LastFileError();

// This program's number among the running ones.
std::int64_t ProcessNumber();
