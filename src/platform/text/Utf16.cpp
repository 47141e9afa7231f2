/*
 * Converts text between UTF-16 bytes and UTF-8 block by block, holding over in the object whatever
 * a block cuts short. Decoding joins bytes into code units, then surrogate pairs into code points,
 * and writes those as UTF-8; the first fault stops it for good. Encoding widens ASCII runs
 * directly and gathers longer sequences until they are complete before splitting them into units.
 * Blocks must arrive in stream order, and the decoder needs End after the last one to notice a
 * stream cut short.
 */
#include "Utf16.h"

#include "Utf8.h"

#include <algorithm>

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void PutUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The lead byte's mask narrows with the length: 0x1F for two bytes, 0x0F for three, 0x07 for four.
// E2 82 AC gives 2, then 0x82, then 0x20AC. The sequence must not be empty.
char32_t DecodeSequence(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    char32_t c = sequence.size() == 1 ? lead : lead & (0x7F >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        const auto next = static_cast<unsigned char>(sequence[i]);
        if ((next & 0xC0) != 0x80) {
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    return c;
}
} // namespace

void Utf16Decoder::Append(std::string_view block, std::string& out) {
    std::size_t i = 0;
    // Goes through unsigned char because a negative char would spread its sign over the other half
    // of the unit.
    const auto byteAt = [&block](std::size_t at) {
        return static_cast<unsigned char>(block[at]);
    };
    const auto unitOf = [this](unsigned first, unsigned second) {
        return static_cast<std::uint16_t>(
            order_ == ByteOrder::LittleEndian ? first | (second << 8) : (first << 8) | second);
    };
    if (oddByte_ >= 0 && !block.empty()) {
        Take(unitOf(static_cast<unsigned>(oddByte_), byteAt(0)), out);
        oddByte_ = -1;
        i = 1;
    }
    // Written as i + 1 because size() - 1 would wrap around on an empty block.
    for (; i + 1 < block.size() && fault_.empty(); i += 2) {
        Take(unitOf(byteAt(i), byteAt(i + 1)), out);
    }
    if (i < block.size() && fault_.empty()) {
        oddByte_ = byteAt(i);
    }
}

void Utf16Decoder::Take(std::uint16_t unit, std::string& out) {
    if (highHalf_ != 0) {
        if (!IsLowSurrogate(unit)) {
            fault_ = "a lone surrogate";
            return;
        }
        // For D83D then DE00, 0x3D << 10 is 0xF400, and adding 0x200 and 0x10000 makes U+1F600.
        PutUtf8(0x10000 + ((char32_t{highHalf_} - 0xD800) << 10) + (unit - 0xDC00), out);
        highHalf_ = 0;
    } else if (IsHighSurrogate(unit)) {
        highHalf_ = unit;
    } else if (IsLowSurrogate(unit)) {
        fault_ = "a lone surrogate";
    } else {
        PutUtf8(unit, out);
    }
}

// Keeps an earlier fault, and reports the odd byte first when half a pair is waiting too.
void Utf16Decoder::End() {
    if (!fault_.empty()) {
        return;
    }
    if (oddByte_ >= 0) {
        fault_ = "an odd number of bytes";
    } else if (highHalf_ != 0) {
        fault_ = "a lone surrogate";
    }
}

void Utf16Encoder::Append(std::string_view utf8, std::string& out) {
    while (!utf8.empty()) {
        if (pending_.empty()) {
            const auto ascii =
                std::find_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) != 0; });
            for (auto it = utf8.begin(); it != ascii; ++it) {
                Put(static_cast<unsigned char>(*it), out);
            }
            utf8.remove_prefix(static_cast<std::size_t>(ascii - utf8.begin()));
            if (utf8.empty()) {
                return;
            }
        }
        // A sequence held over is judged by its own first byte, not by the block's.
        const auto lead = static_cast<unsigned char>(pending_.empty() ? utf8[0] : pending_[0]);
        const std::size_t length = Utf8SequenceLength(lead);
        if (length == 1) { // not ASCII, found above, so a byte no sequence starts with
            PutCodePoint(kReplacement, out);
            utf8.remove_prefix(1);
            continue;
        }
        // With E2 held of a three-byte sequence, at most two more bytes are taken, so the
        // character after it stays in the block.
        const std::size_t taken = std::min(length - pending_.size(), utf8.size());
        pending_.append(utf8.substr(0, taken));
        utf8.remove_prefix(taken);
        if (pending_.size() == length) {
            PutCodePoint(DecodeSequence(pending_), out);
            pending_.clear();
        }
    }
}

void Utf16Encoder::PutCodePoint(char32_t c, std::string& out) const {
    if (c < 0x10000) {
        Put(static_cast<std::uint16_t>(c), out);
        return;
    }
    // Leaves 20 bits, ten for each half: U+1F600 becomes 0xF600, giving D83D and DE00.
    c -= 0x10000;
    Put(static_cast<std::uint16_t>(0xD800 + (c >> 10)), out);
    Put(static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF)), out);
}

void Utf16Encoder::Put(std::uint16_t unit, std::string& out) const {
    const auto low = static_cast<char>(unit & 0xFF);
    const auto high = static_cast<char>(unit >> 8);
    if (order_ == ByteOrder::LittleEndian) {
        out += low;
        out += high;
    } else {
        out += high;
        out += low;
    }
}
