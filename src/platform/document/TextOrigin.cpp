/*
 * Ties the text to files by comparing the stamp of a path, taken at each question, with those kept
 * from the last load and save.
 */
#include "TextOrigin.h"

namespace {
// A missing stamp matches nothing, not even another missing one.
bool SameFile(const std::optional<FileStamp>& a, const std::optional<FileStamp>& b) {
    return a && b && a->SameFileAs(*b);
}
} // namespace

void TextOrigin::Loaded(const std::string& path, FileEncoding encoding) {
    loadedFile_ = FileStamp::Of(path);
    // A save made before this load no longer counts as the text's own.
    savedFile_.reset();
    encoding_ = encoding;
}

bool TextOrigin::IsLoadedFile(const std::string& path) const {
    return SameFile(FileStamp::Of(path), loadedFile_);
}

void TextOrigin::Saved(const FileStamp& written, bool overLoadedFile) {
    savedFile_ = written;
    if (overLoadedFile) {
        loadedFile_ = written;
    }
}

bool TextOrigin::IsOwnFile(const std::string& path) const {
    const std::optional<FileStamp> file = FileStamp::Of(path);
    return SameFile(file, loadedFile_) || SameFile(file, savedFile_);
}
