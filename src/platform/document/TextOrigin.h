#pragma once

#include "encodings/FileEncoding.h"
#include "files/FileStamp.h"

#include <optional>
#include <string>

// Which files the text belongs to: the one it was last loaded from, whose encoding (a byte
// order mark, UTF-16) a save keeps, and the one it was last saved to.
class TextOrigin {
public:
    FileEncoding Encoding() const { return encoding_; }
    // The text is now the file's at path, which is in `encoding`.
    void Loaded(const std::string& path, FileEncoding encoding);
    // Whether the file at path, by whatever name, is the one the text was last loaded from.
    bool IsLoadedFile(const std::string& path) const;
    // The text was written to `written`; over the loaded file, that is the loaded file now.
    void Saved(const FileStamp& written, bool overLoadedFile);
    // Whether the file at path, by whatever name, is the one the text was last loaded from, or
    // the one it was last saved to.
    bool IsOwnFile(const std::string& path) const;

private:
    // Both taken afresh by a save to them: a save may put a new file in the old one's place, and
    // the old file's inode number then goes to the next file made.
    std::optional<FileStamp> loadedFile_;
    std::optional<FileStamp> savedFile_;
    // A text of its own is saved as it is held: UTF-8, or its bytes where they are not.
    FileEncoding encoding_ = FileEncoding::Utf8;
};
