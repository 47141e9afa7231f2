#pragma once

// UTF-8 read the way the standard states it, code point by code point, for the fuzz targets to
// hold the program's quicker readers to: a sequence is its first byte's bits and six bits from
// each continuation byte, making a code point that needs that many bytes, is no surrogate and
// is at most U+10FFFF.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace reference {

struct Lead {
    std::size_t length;
    char32_t bits;  // what the first byte gives of the code point
    char32_t least; // the least code point a sequence this long may carry
};

// What a sequence's first byte says; length 0 for a byte no sequence starts with.
inline Lead ReadLead(unsigned char byte) {
    if (byte < 0x80) {
        return {1, byte, 0};
    }
    if ((byte & 0xE0) == 0xC0) {
        return {2, byte & 0x1Fu, 0x80};
    }
    if ((byte & 0xF0) == 0xE0) {
        return {3, byte & 0x0Fu, 0x800};
    }
    if ((byte & 0xF8) == 0xF0) {
        return {4, byte & 0x07u, 0x10000};
    }
    return {0, 0, 0};
}

inline bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

inline bool IsScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The code point the bytes start with, ASCII included; none when they start with no
// well-formed sequence or with one cut short.
inline std::optional<CodePoint> DecodeFront(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const Lead lead = ReadLead(static_cast<unsigned char>(bytes[0]));
    if (lead.length == 0 || bytes.size() < lead.length ||
        !std::all_of(bytes.begin() + 1, bytes.begin() + lead.length, IsContinuation)) {
        return std::nullopt;
    }
    char32_t c = lead.bits;
    for (std::size_t k = 1; k < lead.length; ++k) {
        c = (c << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
    }
    if (c < lead.least || !IsScalarValue(c)) {
        return std::nullopt;
    }
    return CodePoint{c, lead.length};
}

// Whether the bytes, fewer than their first byte asks for, can still become a well-formed
// sequence: the code points their completions give, from all continuation bits 0 to all 1,
// reach one a sequence this long may carry.
inline bool CouldStillBecomeSequence(std::string_view bytes) {
    if (bytes.empty()) {
        return false;
    }
    const Lead lead = ReadLead(static_cast<unsigned char>(bytes[0]));
    if (lead.length < 2 || bytes.size() >= lead.length ||
        !std::all_of(bytes.begin() + 1, bytes.end(), IsContinuation)) {
        return false;
    }
    char32_t low = lead.bits;
    for (std::size_t k = 1; k < bytes.size(); ++k) {
        low = (low << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
    }
    const std::size_t missingBits = 6 * (lead.length - bytes.size());
    low <<= missingBits;
    const char32_t high = low | ((char32_t{1} << missingBits) - 1);
    const char32_t from = std::max(low, lead.least);
    const char32_t to = std::min<char32_t>(high, 0x10FFFF);
    const bool onlySurrogates = from >= 0xD800 && to <= 0xDFFF;
    return from <= to && !onlySurrogates;
}

inline bool IsUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::optional<CodePoint> c = DecodeFront(bytes);
        if (!c) {
            return false;
        }
        bytes.remove_prefix(c->length);
    }
    return true;
}

} // namespace reference
