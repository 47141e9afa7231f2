/*
 * Converts UTF-32 to UTF-8 and back, a block at a time, appending to the caller's string. The
 * decoder keeps the bytes of a unit split between blocks, while the encoder leaves split sequences
 * to its UTF-8 reader. Both enlarge the string first, write through a pointer and then cut off
 * what was not used.
 */
#include "Utf32.h"

#include <algorithm>
#include <cstring>

// Between calls partial_ holds at most three bytes. With two blocks of six, the first gives one
// unit and leaves two bytes; the second completes that unit with its first two and gives another
// from the rest.
void Utf32Decoder::Append(std::string_view block, std::string& out) {
    if (!partial_.empty()) {
        const std::size_t taken = std::min(4 - partial_.size(), block.size());
        partial_.append(block.substr(0, taken));
        block.remove_prefix(taken);
        if (partial_.size() < 4) {
            return;
        }
        AppendUnits(partial_, out);
        partial_.clear();
    }
    const std::size_t whole = block.size() / 4 * 4;
    AppendUnits(block.substr(0, whole), out);
    partial_.assign(block.substr(whole));
}

// Written straight into the string, sized for the longest sequence a unit can take.
void Utf32Decoder::AppendUnits(std::string_view units, std::string& out) const {
    // The units must be a multiple of four bytes long, or the last round would read past their
    // end; both calls in Append see to that.
    const std::size_t old = out.size();
    out.resize(old + units.size() / 4 * 7);
    char* to = out.data() + old;
    const auto* from = reinterpret_cast<const unsigned char*>(units.data());
    const bool little = order_ == ByteOrder::LittleEndian;
    for (std::size_t i = 0; i < units.size(); i += 4) {
        // The top byte is widened before its shift, as in a plain int it could reach the sign bit.
        const std::uint32_t value = little ? from[i] | (from[i + 1] << 8) | (from[i + 2] << 16) |
                                                 (std::uint32_t{from[i + 3]} << 24)
                                           : (std::uint32_t{from[i]} << 24) | (from[i + 1] << 16) |
                                                 (from[i + 2] << 8) | from[i + 3];
        if (value < 0x80) {
            *to++ = static_cast<char>(value);
        } else {
            to += WriteValueAsSequence(value, to);
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

// Written straight into the string, sized for the most it can take: four bytes for each byte of
// UTF-8 and of a sequence the last block cut short.
void Utf32Encoder::Append(std::string_view utf8, std::string& out) {
    const std::size_t old = out.size();
    out.resize(old + 4 * (utf8.size() + values_.Pending()));
    char* to = out.data() + old;
    const bool little = order_ == ByteOrder::LittleEndian;
    // Both callbacks move the same pointer on, so the string must not be resized until they are
    // done.
    values_.Append(
        utf8,
        [little, &to](std::string_view ascii) {
            char* at = to;
            for (const char c : ascii) {
                std::memset(at, 0, 4);
                at[little ? 0 : 3] = c;
                at += 4;
            }
            to = at;
        },
        [little, &to](std::uint32_t value) {
            // U+1F600 becomes 00 F6 01 00 in little endian and 00 01 F6 00 in big endian.
            for (int i = 0; i < 4; ++i) {
                *to++ = static_cast<char>(value >> (little ? 8 * i : 24 - 8 * i));
            }
        });
    out.resize(static_cast<std::size_t>(to - out.data()));
}
