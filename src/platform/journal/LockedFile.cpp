/*
 * Hands an open, locked file from one LockedFile to another: the source is left with kClosedFile,
 * so only the new owner closes it.
 */
#include "LockedFile.h"

#include <utility>

LockedFile::LockedFile(std::string path, Native file)
    : path_(std::move(path))
    , file_(file) {}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : path_(std::move(other.path_))
    , file_(std::exchange(other.file_, kClosedFile)) {}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
    if (this != &other) {
        Close();
        path_ = std::move(other.path_);
        file_ = std::exchange(other.file_, kClosedFile);
    }
    return *this;
}

LockedFile::~LockedFile() {
    Close();
}
