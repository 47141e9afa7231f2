#pragma once

#include "Utf16.h"

#include <string_view>

// How a file carries its text. Only a byte order mark tells anything but bytes: a file without
// one is taken as its bytes, whatever they are.
enum class FileEncoding { Bytes, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

// The encoding the file's first bytes mark it with.
FileEncoding EncodingMarkedBy(std::string_view start);
// Empty for Bytes.
std::string_view ByteOrderMark(FileEncoding encoding);
bool IsUtf16(FileEncoding encoding);
// The byte order of a UTF-16 encoding.
ByteOrder Utf16Order(FileEncoding encoding);
