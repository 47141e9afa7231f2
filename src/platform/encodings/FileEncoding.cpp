/*
 * Ties each encoding form to its byte order mark in one switch, and guesses unmarked UTF-16 or
 * UTF-32 from a sample of the file. The mark functions go through that switch, so recognising a
 * mark and giving it back use the same bytes. The guess reads the sample as units of each size and
 * byte order in turn, and takes the first reading whose units look like text. Nothing is kept
 * between calls.
 */
#include "FileEncoding.h"

#include "Utf8.h"

#include <array>

namespace {
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
// The length is given because a view made from the literal alone would end at its first NUL: this
// mark would shrink to UTF-16 LE's two bytes, and the big-endian one to nothing.
constexpr std::string_view kUtf32LittleEndianMark{"\xFF\xFE\0\0", 4};
constexpr std::string_view kUtf32BigEndianMark{"\0\0\xFE\xFF", 4};

std::string_view MarkOf(FileEncoding::Form form) {
    switch (form) {
    case FileEncoding::Form::Utf8:
        return kUtf8Mark;
    case FileEncoding::Form::Utf16LittleEndian:
        return kUtf16LittleEndianMark;
    case FileEncoding::Form::Utf16BigEndian:
        return kUtf16BigEndianMark;
    case FileEncoding::Form::Utf32LittleEndian:
        return kUtf32LittleEndianMark;
    case FileEncoding::Form::Utf32BigEndian:
        return kUtf32BigEndianMark;
    case FileEncoding::Form::Bytes:
    case FileEncoding::Form::CodePage:
    case FileEncoding::Form::MultiByteCodePage:
        break;
    }
    return {};
}

// Takes the most significant byte first whatever the order, so 41 00 gives 0x0041 as little endian
// and 0x4100 as big endian. The caller must have `size` bytes at `at`.
std::uint32_t UnitAt(const unsigned char* at, std::size_t size, ByteOrder order) {
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < size; ++i) {
        unit = (unit << 8) | at[order == ByteOrder::LittleEndian ? size - 1 - i : i];
    }
    return unit;
}

// Planes 4 to 13 have no characters; a UTF-16 text of ASCII read as UTF-32 gives units in them
// wherever a control character follows a letter.
bool IsTextUnit(std::uint32_t unit) {
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    // The letter a and a line feed in UTF-16 LE, 61 00 0A 00, read as the UTF-32 unit 0xA0061,
    // which falls in the gap.
    return unit <= 0x10FFFF && !surrogate && (unit < 0x40000 || unit >= 0xE0000);
}

// Every unit a character, or all but one in 256; few of them NUL.
bool LooksLikeUtf32(const unsigned char* bytes, std::size_t size, ByteOrder order) {
    const std::size_t units = size / 4;
    std::size_t notText = 0;
    std::size_t nul = 0;
    for (std::size_t i = 0; i < units * 4; i += 4) {
        const std::uint32_t unit = UnitAt(bytes + i, 4, order);
        notText += IsTextUnit(unit) ? 0 : 1;
        nul += unit == 0 ? 1 : 0;
    }
    // Below 256 units a single one that is not text rules the reading out, and a NUL is borne only
    // from 17 units on.
    return units != 0 && notText * 256 <= units && nul * 16 < units;
}

// Zero bytes at least once in 128 units (spaces and line breaks among other letters), more often in
// the units' high halves than in their low ones (a Chinese text has "一", U+4E00, about as often as
// its line breaks); few NUL units, and surrogates in pairs but for one in 256.
bool LooksLikeUtf16(const unsigned char* bytes, std::size_t size, ByteOrder order) {
    const std::size_t units = size / 2;
    std::size_t highZero = 0;
    std::size_t lowZero = 0;
    std::size_t nul = 0;
    std::size_t loneHalves = 0;
    bool afterHigh = false;
    for (std::size_t i = 0; i < units * 2; i += 2) {
        const std::uint32_t unit = UnitAt(bytes + i, 2, order);
        // A NUL unit counts in both halves, so it never tips the comparison between them.
        highZero += (unit >> 8) == 0 ? 1 : 0;
        lowZero += (unit & 0xFF) == 0 ? 1 : 0;
        nul += unit == 0 ? 1 : 0;
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // A high surrogate without its partner is counted at the unit after it, so one that ends
        // the sample, perhaps cut from its pair, is not held against the text.
        loneHalves += (afterHigh && !low) || (!afterHigh && low) ? 1 : 0;
        afterHigh = high;
    }
    // ASCII read in the wrong order has its zeros in the low halves (A becomes 0x4100) and fails
    // the comparison. ASCII in UTF-32 read as UTF-16 has every second unit NUL and fails the limit
    // on those.
    return highZero != 0 && highZero * 128 >= units && highZero > lowZero && nul * 16 < units &&
           loneHalves * 256 <= units;
}
} // namespace

FileEncoding EncodingMarkedBy(std::string_view start) {
    // Only marked encodings may be listed: an unmarked one has an empty mark, which every file
    // starts with, and would be returned at once.
    for (const FileEncoding encoding :
         {FileEncoding::Utf8WithMark, FileEncoding::Utf32LittleEndian,
          FileEncoding::Utf16LittleEndian, FileEncoding::Utf16BigEndian,
          FileEncoding::Utf32BigEndian}) {
        if (start.starts_with(ByteOrderMark(encoding))) {
            return encoding;
        }
    }
    return FileEncoding::Bytes;
}

FileEncoding WithMarkOf(FileEncoding encoding, std::string_view start) {
    const std::string_view mark = MarkOf(encoding.form);
    // Replaces whatever the flag was. The test for an empty mark keeps Bytes and the code pages
    // unmarked, since any start begins with an empty string.
    encoding.marked = !mark.empty() && start.starts_with(mark);
    return encoding;
}

std::string_view ByteOrderMark(FileEncoding encoding) {
    return encoding.marked ? MarkOf(encoding.form) : std::string_view{};
}

// Forms without units also come out as big endian, so the answer means something only where
// IsUtf16 or IsUtf32 holds.
ByteOrder UnitOrder(FileEncoding encoding) {
    return encoding.form == FileEncoding::Form::Utf16LittleEndian ||
                   encoding.form == FileEncoding::Form::Utf32LittleEndian
               ? ByteOrder::LittleEndian
               : ByteOrder::BigEndian;
}

bool IsUtf16(FileEncoding encoding) {
    return encoding.form == FileEncoding::Form::Utf16LittleEndian ||
           encoding.form == FileEncoding::Form::Utf16BigEndian;
}

bool IsUtf32(FileEncoding encoding) {
    return encoding.form == FileEncoding::Form::Utf32LittleEndian ||
           encoding.form == FileEncoding::Form::Utf32BigEndian;
}

bool IsMultiByteCodePage(FileEncoding encoding) {
    return encoding.form == FileEncoding::Form::MultiByteCodePage;
}

bool HeldAsUtf8(FileEncoding encoding) {
    return encoding.form != FileEncoding::Form::Bytes;
}

std::optional<FileEncoding> EncodingByZeroBytes(std::string_view sample, std::uint64_t fileSize) {
    Utf8Census census;
    census.Feed(sample);
    // ASCII text in UTF-16 or UTF-32 is valid UTF-8 too, its zeros being NUL characters, so only a
    // sample with longer sequences is settled here.
    if (census.StrayBytes() == 0 && census.Sequences() != 0) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(sample.data());
    constexpr std::array kOrders{ByteOrder::LittleEndian, ByteOrder::BigEndian};
    for (const ByteOrder order : kOrders) {
        // The size tested is the file's, since the sample may stop inside a unit; the odd bytes at
        // its end are left out of the count.
        if (fileSize % 4 == 0 && LooksLikeUtf32(bytes, sample.size(), order)) {
            return FileEncoding{order == ByteOrder::LittleEndian
                                    ? FileEncoding::Form::Utf32LittleEndian
                                    : FileEncoding::Form::Utf32BigEndian,
                                0, false};
        }
    }
    for (const ByteOrder order : kOrders) {
        if (fileSize % 2 == 0 && LooksLikeUtf16(bytes, sample.size(), order)) {
            return FileEncoding{order == ByteOrder::LittleEndian
                                    ? FileEncoding::Form::Utf16LittleEndian
                                    : FileEncoding::Form::Utf16BigEndian,
                                0, false};
        }
    }
    return std::nullopt;
}
