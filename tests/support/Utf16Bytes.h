#pragma once

#include <QString>
#include <string>

// UTF-8 text as UTF-16 bytes, by Qt's conversion, for checking our own.
inline std::string Utf16Bytes(const std::string& utf8, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit :
         QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU16String()) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}
