#pragma once

#include "encodings/FileEncoding.h"
#include "files/FileStamp.h"

#include <cstdint>
#include <optional>
#include <string>

// A file the text was loaded from or saved to, the checksum of the text it held, and the
// encoding it was read or written in (none known: the one its bytes suggest).
struct FileOrigin {
    std::string path;
    FileStamp stamp;
    std::uint32_t checksum = 0;
    std::optional<FileEncoding> encoding;
    bool operator==(const FileOrigin&) const = default;
};
