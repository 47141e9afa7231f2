/*
 * Ownership of the open file, apart from the system calls: one object holds the descriptor or
 * handle, and a move leaves kClosedFile behind, so the moved-from object's destructor closes
 * nothing.
 */
#include "LockedFile.h"

#include "errors/Exceptions.h"
#include "errors/Translated.h"

#include <utility>

LockedFile::LockedFile(std::string path, Native file)
    : path_(std::move(path))
    , file_(file) {}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : path_(std::move(other.path_))
    , file_(std::exchange(other.file_, kClosedFile)) {}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
    if (this != &other) {
        // Closed before it is overwritten, or the file held so far would stay open and locked.
        Close();
        path_ = std::move(other.path_);
        file_ = std::exchange(other.file_, kClosedFile);
    }
    return *this;
}

LockedFile::~LockedFile() {
    Close();
}

void LockedFile::RequireRoomFor(std::uint64_t size) const {
    if (size > PhysicalMemory()) {
        throw Exception(
            FilledIn(Translated("Journal", "Cannot read %1: %2"),
                     {path_, Translated("Journal", "larger than this machine's memory")}));
    }
}
