#pragma once

#include "SystemMessage.h"

#include <string>
#include <string_view>
#include <windows.h>

// The system's side of files on Windows: wide names that may be longer than MAX_PATH, handles
// with one owner, and the system's words for an error.

// The UTF-8 name as the W functions take it, absolute, with the prefix that lifts the length
// limit.
std::wstring WidePath(const std::string& path);

inline std::string LastSystemMessage() {
    return SystemMessage(::GetLastError());
}

class FileHandle {
public:
    explicit FileHandle(HANDLE handle)
        : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(FileHandle&& other) noexcept
        : handle_(other.handle_) {
        other.handle_ = INVALID_HANDLE_VALUE;
    }
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = other.handle_;
            other.handle_ = INVALID_HANDLE_VALUE;
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    void Close() {
        if (Valid()) {
            ::CloseHandle(handle_);
            handle_ = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE handle_;
};

// Writes all the bytes at the handle's position; false when the system refuses, its reason
// then in GetLastError.
bool WriteAllTo(HANDLE file, std::string_view bytes);

// Opens a file to be asked about, letting others read, write and rename it meanwhile.
FileHandle OpenToAsk(const std::wstring& path);
