/*
 * Keeps only volume and number from the facts, so a changed size or time leaves the identity
 * equal.
 */
#include "FileIdentity.h"

#include "FileFacts.h"

std::optional<FileIdentity> FileIdentity::Of(const std::string& path) {
    const std::optional<FileFacts> facts = FileFacts::Of(path);
    if (!facts) {
        return std::nullopt;
    }
    FileIdentity identity;
    identity.volume_ = facts->volume;
    identity.number_ = facts->number;
    return identity;
}
