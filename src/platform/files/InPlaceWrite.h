#pragma once

#include "FileContent.h"

#include <QFileDevice>
#include <cstddef>
#include <string>
#include <string_view>

// An open file as writing it in place needs it, on either system.
class RawFile {
public:
    virtual ~RawFile() = default;
    virtual bool Rewind() = 0;
    // The bytes read, 0 at the end, negative when reading fails.
    virtual long long Read(char* block, std::size_t size) = 0;
    // All of them, or false.
    virtual bool Write(std::string_view bytes) = 0;
    // Cuts the file off at the current position.
    virtual bool EndHere() = 0;
    virtual bool Sync() = 0;
    // The system's words for the call that just failed.
    virtual std::string LastError() const = 0;
};

// Makes the file hold the content, after a copy of its old content is made durable under the
// name `keptCopy` (or a name of its own in the cache folder, when empty). The copy stays until
// the new content is durable, so a program cut off part-way leaves it for the next start; a
// write that fails part-way, is cancelled or runs out of memory puts the old content back.
// Raises EWriteError, which says where the old content is kept when even putting it back fails;
// for a text the file's encoding cannot hold, before the file is touched.
void WriteInPlace(const std::string& path, RawFile& file, const FileContent& content,
                  const std::string& keptCopy);

// Makes the file hold the bytes kept at `copy` again, then removes the copy. Raises EWriteError,
// the copy kept then.
void PutBack(const std::string& copy, const std::string& path, RawFile& file);

// Makes what was written to the file durable.
bool SyncToDisk(QFileDevice& file);
// Makes a file's new name durable, as a crash right after a rename could lose it.
void SyncFolderOf(const std::string& path);
