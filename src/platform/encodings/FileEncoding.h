#pragma once

#include "Utf16.h"

#include <cstdint>
#include <optional>
#include <string_view>

// How a file carries its text.
struct FileEncoding {
    // A journal keeps the number of its form: new ones go last.
    enum class Form {
        Bytes,             // the bytes as they are: UTF-8 where they are, else one character a byte
        Utf8,              // UTF-8, a byte that is not kept as it is
        Utf16LittleEndian, // decoded into UTF-8 and encoded back
        Utf16BigEndian,
        CodePage, // a one-byte code page, decoded into UTF-8 and encoded back
        Utf32LittleEndian,
        Utf32BigEndian,
        MultiByteCodePage, // an East Asian code page, decoded into UTF-8 and encoded back
    };
    static constexpr Form kLastForm = Form::MultiByteCodePage;
    Form form = Form::Bytes;
    // Windows' number for the code page (1252, 20866 for KOI8-R, ...).
    int codePage = 0;
    // Whether the file starts with a byte order mark, which belongs to the file, not the text.
    bool marked = false;
    bool operator==(const FileEncoding&) const = default;

    static const FileEncoding Bytes;
    static const FileEncoding Utf8;
    static const FileEncoding Utf8WithMark;
    static const FileEncoding Utf16LittleEndian;
    static const FileEncoding Utf16BigEndian;
    static const FileEncoding Utf32LittleEndian;
    static const FileEncoding Utf32BigEndian;
    static constexpr FileEncoding InCodePage(int number) { return {Form::CodePage, number, false}; }
    static constexpr FileEncoding InMultiByteCodePage(int number) {
        return {Form::MultiByteCodePage, number, false};
    }
};

inline constexpr FileEncoding FileEncoding::Bytes{};
inline constexpr FileEncoding FileEncoding::Utf8{Form::Utf8, 0, false};
inline constexpr FileEncoding FileEncoding::Utf8WithMark{Form::Utf8, 0, true};
inline constexpr FileEncoding FileEncoding::Utf16LittleEndian{Form::Utf16LittleEndian, 0, true};
inline constexpr FileEncoding FileEncoding::Utf16BigEndian{Form::Utf16BigEndian, 0, true};
inline constexpr FileEncoding FileEncoding::Utf32LittleEndian{Form::Utf32LittleEndian, 0, true};
inline constexpr FileEncoding FileEncoding::Utf32BigEndian{Form::Utf32BigEndian, 0, true};

// The encoding the file's first bytes mark it with, or Bytes. UTF-32 LE's mark starts with
// UTF-16 LE's and is taken first.
FileEncoding EncodingMarkedBy(std::string_view start);
// The encoding given, marked when the file's first bytes carry its mark.
FileEncoding WithMarkOf(FileEncoding encoding, std::string_view start);
// Empty when the file has none.
std::string_view ByteOrderMark(FileEncoding encoding);
bool IsUtf16(FileEncoding encoding);
bool IsUtf32(FileEncoding encoding);
// Whether a character may take several bytes of its code page, so the ciphers act on the bytes
// the text is encoded in, not on its UTF-8.
bool IsMultiByteCodePage(FileEncoding encoding);
// The byte order of a UTF-16 or UTF-32 encoding.
ByteOrder UnitOrder(FileEncoding encoding);
// Whether the text control holds the text as UTF-8 whatever the file's bytes.
bool HeldAsUtf8(FileEncoding encoding);

// The UTF-32 or UTF-16 encoding, unmarked, that the zero bytes of a file's first bytes show, if
// any. Text in UTF-8 or a code page has no zero bytes; in UTF-32, three of every four are zero
// where it is ASCII, and the top byte of every unit; in UTF-16, every other byte where it is ASCII
// and almost never one of the others. The file's size must be a whole number of units, and a
// sample that is UTF-8 with characters above ASCII is UTF-8 whatever its zeros.
std::optional<FileEncoding> EncodingByZeroBytes(std::string_view sample, std::uint64_t fileSize);
