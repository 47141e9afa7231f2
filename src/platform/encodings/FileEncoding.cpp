#include "FileEncoding.h"

namespace {
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
} // namespace

FileEncoding EncodingMarkedBy(std::string_view start) {
    if (start.starts_with(kUtf8Mark)) {
        return FileEncoding::Utf8WithMark;
    }
    if (start.starts_with(kUtf16LittleEndianMark)) {
        return FileEncoding::Utf16LittleEndian;
    }
    if (start.starts_with(kUtf16BigEndianMark)) {
        return FileEncoding::Utf16BigEndian;
    }
    return FileEncoding::Bytes;
}

std::string_view ByteOrderMark(FileEncoding encoding) {
    switch (encoding) {
    case FileEncoding::Utf8WithMark:
        return kUtf8Mark;
    case FileEncoding::Utf16LittleEndian:
        return kUtf16LittleEndianMark;
    case FileEncoding::Utf16BigEndian:
        return kUtf16BigEndianMark;
    case FileEncoding::Bytes:
        break;
    }
    return {};
}

ByteOrder Utf16Order(FileEncoding encoding) {
    return encoding == FileEncoding::Utf16LittleEndian ? ByteOrder::LittleEndian
                                                       : ByteOrder::BigEndian;
}

bool IsUtf16(FileEncoding encoding) {
    return encoding == FileEncoding::Utf16LittleEndian || encoding == FileEncoding::Utf16BigEndian;
}
