/*
 * Builds a stamp from a single FileFacts lookup, passing its none on to the caller.
 */
#include "FileStamp.h"

#include "files/FileFacts.h"

std::optional<FileStamp> FileStamp::Of(const std::string& path) {
    const std::optional<FileFacts> facts = FileFacts::Of(path);
    if (!facts) {
        return std::nullopt;
    }
    return FileStamp{facts->volume, facts->number, facts->size, facts->modifiedNs};
}
