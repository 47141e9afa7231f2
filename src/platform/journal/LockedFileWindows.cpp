#include "LockedFile.h"

#include "errors/Exceptions.h"
#include "errors/Translated.h"
#include "files/WindowsFiles.h"

#include <algorithm>
#include <cstdint>

namespace {
HANDLE Handle(std::intptr_t file) {
    return reinterpret_cast<HANDLE>(file);
}

// One byte far past any end the file will reach is the lock: locked bytes are closed to other
// handles even for reading, and the journal's own bytes stay readable.
bool LockMarker(HANDLE file) {
    OVERLAPPED at{};
    at.Offset = MAXDWORD - 1;
    at.OffsetHigh = 0x7fffffff;
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) !=
           0;
}

// Others may open it, to learn that it is held; renaming it needs delete sharing.
HANDLE OpenShared(const std::string& path, DWORD creation) {
    return ::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, creation,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}
} // namespace

LockedFile LockedFile::Create(const std::string& path) {
    const HANDLE file = OpenShared(path, CREATE_NEW);
    if (file == INVALID_HANDLE_VALUE) {
        throw Exception(path + ": " + LastSystemMessage());
    }
    if (!LockMarker(file)) {
        const std::string reason = LastSystemMessage();
        ::CloseHandle(file);
        ::DeleteFileW(WidePath(path).c_str());
        throw Exception(path + ": " + reason);
    }
    return LockedFile(path, reinterpret_cast<Native>(file));
}

// Only a file on a disk is a journal: a device or a pipe would be read without end, or wait.
std::optional<LockedFile> LockedFile::Take(const std::string& path) {
    const HANDLE file = OpenShared(path, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(file) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !LockMarker(file)) {
        ::CloseHandle(file);
        return std::nullopt;
    }
    return LockedFile(path, reinterpret_cast<Native>(file));
}

bool LockedFile::Append(std::string_view bytes) {
    LARGE_INTEGER end{};
    return ::SetFilePointerEx(Handle(file_), end, nullptr, FILE_END) &&
           WriteAllTo(Handle(file_), bytes);
}

bool LockedFile::Sync() {
    return ::FlushFileBuffers(Handle(file_)) != 0;
}

// Read up to the size it had when reading began, so that one that keeps growing has an end.
std::string LockedFile::ReadAll() const {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(Handle(file_), &size)) {
        throw Exception(
            FilledIn(Translated("Journal", "Cannot read %1: %2"), {path_, LastSystemMessage()}));
    }
    const auto total = static_cast<std::uint64_t>(size.QuadPart);
    RequireRoomFor(total);
    std::string bytes;
    bytes.reserve(total);
    char block[1 << 16];
    OVERLAPPED at{};
    while (bytes.size() < total) {
        DWORD got = 0;
        const auto wanted =
            static_cast<DWORD>(std::min<std::uint64_t>(sizeof block, total - bytes.size()));
        if (!::ReadFile(Handle(file_), block, wanted, &got, &at)) {
            if (::GetLastError() == ERROR_HANDLE_EOF) {
                return bytes;
            }
            throw Exception(FilledIn(Translated("Journal", "Cannot read %1: %2"),
                                     {path_, LastSystemMessage()}));
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(block, got);
        const std::uint64_t next =
            ((std::uint64_t{at.OffsetHigh} << 32) | at.Offset) + std::uint64_t{got};
        at.Offset = static_cast<DWORD>(next);
        at.OffsetHigh = static_cast<DWORD>(next >> 32);
    }
    return bytes;
}

std::uint64_t LockedFile::PhysicalMemory() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status)) {
        return UINT64_MAX;
    }
    return status.ullTotalPhys;
}

std::int64_t LockedFile::ModifiedNs() const {
    FILETIME written{};
    if (!::GetFileTime(Handle(file_), nullptr, nullptr, &written)) {
        return 0;
    }
    const std::int64_t ticks =
        (std::int64_t{written.dwHighDateTime} << 32) | std::int64_t{written.dwLowDateTime};
    return (ticks - 116'444'736'000'000'000) * 100; // from 1601, in 100 ns
}

// A file still open cannot be replaced here, so the other is closed first: for that moment its
// name is free, and a program starting then could take the old journal for an abandoned one.
// Another program reading the old file (a virus scanner, a backup) keeps it from being replaced
// until it lets go, which is waited for a while.
bool LockedFile::TakePlaceOf(LockedFile& other) {
    other.Close();
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::MoveFileExW(WidePath(path_).c_str(), WidePath(other.path_).c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            path_ = other.path_;
            return true;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
            return false;
        }
        ::Sleep(10);
    }
    return false;
}

void LockedFile::Remove() {
    Close();
    ::DeleteFileW(WidePath(path_).c_str());
}

void LockedFile::Close() {
    if (file_ != kClosedFile) {
        ::CloseHandle(Handle(file_));
        file_ = kClosedFile;
    }
}

std::string LastFileError() {
    return LastSystemMessage();
}

std::int64_t ProcessNumber() {
    return ::GetCurrentProcessId();
}
