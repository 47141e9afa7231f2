#include "EncodingDetector.h"

// The Windows kit has no detector yet: there the user's own code page decides.
std::optional<FileEncoding> DetectedEncoding(std::string_view) {
    return std::nullopt;
}
