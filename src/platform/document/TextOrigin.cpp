/*
 * Remembers files by identity instead of path, so another name for the same file still matches.
 */
#include "TextOrigin.h"

void TextOrigin::Loaded(const std::string& path, FileEncoding encoding) {
    loadedFile_ = FileIdentity::Of(path);
    savedFile_.reset();
    encoding_ = encoding;
}

bool TextOrigin::IsLoadedFile(const std::string& path) const {
    // Two empty optionals compare equal, so without the first test a missing file would match a
    // text never loaded.
    return loadedFile_.has_value() && FileIdentity::Of(path) == loadedFile_;
}

void TextOrigin::Saved(const FileIdentity& written, bool overLoadedFile) {
    savedFile_ = written;
    if (overLoadedFile) {
        loadedFile_ = written;
    }
}

bool TextOrigin::IsOwnFile(const std::string& path) const {
    const std::optional<FileIdentity> file = FileIdentity::Of(path);
    return file.has_value() && (file == loadedFile_ || file == savedFile_);
}
