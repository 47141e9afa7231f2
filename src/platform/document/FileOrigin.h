#pragma once

#include "FileStamp.h"

#include <cstdint>
#include <string>

// A file the text was loaded from or saved to, and the checksum of the text it held.
struct FileOrigin {
    std::string path;
    FileStamp stamp;
    std::uint32_t checksum = 0;
    bool operator==(const FileOrigin&) const = default;
};
