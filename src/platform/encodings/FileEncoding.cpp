/*
 * Ties each encoding to the byte order mark its file starts with, and answers simple questions
 * about its form. MarkOf holds the marks by form alone, while ByteOrderMark also heeds the
 * `marked` flag. Detection compares a file's first bytes with those marks.
 */
#include "FileEncoding.h"

namespace {
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

std::string_view MarkOf(FileEncoding::Form form) {
    switch (form) {
    case FileEncoding::Form::Utf8:
        return kUtf8Mark;
    case FileEncoding::Form::Utf16LittleEndian:
        return kUtf16LittleEndianMark;
    case FileEncoding::Form::Utf16BigEndian:
        return kUtf16BigEndianMark;
    case FileEncoding::Form::Bytes:
    case FileEncoding::Form::CodePage:
        break;
    }
    return {};
}
} // namespace

FileEncoding EncodingMarkedBy(std::string_view start) {
    for (const FileEncoding encoding : {FileEncoding::Utf8WithMark, FileEncoding::Utf16LittleEndian,
                                        FileEncoding::Utf16BigEndian}) {
        // The encodings listed are all marked; an unmarked one would give an empty mark, which
        // every start matches.
        if (start.starts_with(ByteOrderMark(encoding))) {
            return encoding;
        }
    }
    return FileEncoding::Bytes;
}

FileEncoding WithMarkOf(FileEncoding encoding, std::string_view start) {
    const std::string_view mark = MarkOf(encoding.form);
    // The mark comes from the form, as the flag passed in may be unset. Forms without a mark end
    // up unmarked.
    encoding.marked = !mark.empty() && start.starts_with(mark);
    return encoding;
}

std::string_view ByteOrderMark(FileEncoding encoding) {
    return encoding.marked ? MarkOf(encoding.form) : std::string_view{};
}

ByteOrder Utf16Order(FileEncoding encoding) {
    // Every other form gives BigEndian, so ask IsUtf16 first.
    return encoding.form == FileEncoding::Form::Utf16LittleEndian ? ByteOrder::LittleEndian
                                                                  : ByteOrder::BigEndian;
}

bool IsUtf16(FileEncoding encoding) {
    return encoding.form == FileEncoding::Form::Utf16LittleEndian ||
           encoding.form == FileEncoding::Form::Utf16BigEndian;
}

bool HeldAsUtf8(FileEncoding encoding) {
    return encoding.form != FileEncoding::Form::Bytes;
}
