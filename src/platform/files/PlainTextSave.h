#pragma once

#include "SaveProgress.h"
#include "encodings/FileEncoding.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Writes the text, in the given encoding, as the file's whole content, writing through a symbolic
// link and keeping the file's permissions, owner and group, and its other names (hard links). Path
// is the name's exact bytes.
//
// Usually the text goes to a new file beside the old one, which takes its place only once every
// byte is written. Where a new file could not be what the old one was (the file has other
// names, its owner or group cannot be given to a new file, or its folder is closed to us) the
// file is written in place instead, after a copy of its old content is made durable under the
// name `keptCopy` (a name of its own in the cache folder when empty), removed again once the new
// content is durable: a write that fails part-way puts the old content back, and a program cut
// off part-way leaves the copy.
//
// Raises EFCreateError when the file cannot be written at all (a file without any write
// permission bit counts as such), EWriteError when writing fails; the old content is then
// intact. The text must be UTF-8 for a UTF-16 or UTF-32 file, units that were no character held
// as the reader holds them.
void SavePlainTextFile(const std::string& path, std::string_view text,
                       FileEncoding encoding = FileEncoding::Bytes,
                       const SaveProgress& progress = {}, const std::string& keptCopy = {});

// Makes the file at path hold the bytes kept at `copy` by a save in place that was cut off, in
// place again, then removes the copy. Raises EFCreateError or EWriteError, the copy kept then.
void PutBackOldContent(const std::string& copy, const std::string& path);
