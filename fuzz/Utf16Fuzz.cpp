// UTF-16 as files carry it: decoded whole and in blocks against a decoding by hand, lone
// surrogates held as their sequences, an odd number of bytes found, and the encoder giving the
// file's bytes back from the text, however the text is cut. The byte order mark read is the one
// the bytes start with.
// Input: a choice of byte order, one of where blocks are cut, then the bytes.

#include "Fuzzing.h"
#include "encodings/FileEncoding.h"
#include "encodings/Utf16.h"

#include <optional>
#include <string>

namespace {

struct Decoded {
    std::string text;
    bool whole = true; // a whole number of units
};

Decoded DecodeInBlocks(const std::vector<std::string_view>& blocks, ByteOrder order) {
    Utf16Decoder decoder(order);
    Decoded decoded;
    for (const std::string_view block : blocks) {
        decoder.Append(block, decoded.text);
    }
    decoder.End(decoded.text);
    decoded.whole = decoder.WholeUnits();
    return decoded;
}

bool IsHigh(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLow(char32_t unit) {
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

// The text, a lone surrogate as the three bytes UTF-8's pattern gives it; or none, of an odd number
// of bytes.
Decoded DecodeByHand(std::string_view bytes, ByteOrder order) {
    Decoded decoded;
    std::optional<char32_t> high;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        const char32_t unit =
            order == ByteOrder::LittleEndian ? first | (second << 8) : (first << 8) | second;
        if (high && IsLow(unit)) {
            PutUtf8(0x10000 + ((*high - 0xD800) << 10) + (unit - 0xDC00), decoded.text);
            high.reset();
            continue;
        }
        if (high) {
            PutUtf8(*high, decoded.text);
            high.reset();
        }
        if (IsHigh(unit)) {
            high = unit;
        } else {
            PutUtf8(unit, decoded.text);
        }
    }
    if (bytes.size() % 2 != 0) {
        return {{}, false};
    }
    if (high) {
        PutUtf8(*high, decoded.text);
    }
    return decoded;
}

struct Encoded {
    std::string bytes;
    bool faulted;
    bool operator==(const Encoded&) const = default;
};

Encoded Encode(const std::vector<std::string_view>& blocks, ByteOrder order) {
    Utf16Encoder encoder(order);
    Encoded encoded;
    for (const std::string_view block : blocks) {
        encoder.Append(block, encoded.bytes);
    }
    encoder.End();
    encoded.faulted = encoder.Faulted();
    return encoded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const ByteOrder order =
        input.Choice() % 2 == 0 ? ByteOrder::LittleEndian : ByteOrder::BigEndian;
    const std::uint8_t cuts = input.Choice();
    const std::string_view bytes = input.Rest();
    Require(bytes.starts_with(ByteOrderMark(EncodingMarkedBy(bytes))), "the mark read");

    const Decoded expected = DecodeByHand(bytes, order);
    const Decoded whole = DecodeInBlocks({bytes}, order);
    const Decoded inBlocks = DecodeInBlocks(Blocks(bytes, cuts), order);
    Require(whole.whole == expected.whole, "whole units found in the whole bytes");
    Require(inBlocks.whole == expected.whole, "whole units found in blocks");
    if (!expected.whole) {
        // The encoder takes any bytes the text may hold, cut anywhere.
        Require(Encode(Blocks(bytes, cuts), order) == Encode({bytes}, order),
                "any bytes encoded in blocks");
        return 0;
    }
    Require(whole.text == expected.text, "the whole bytes decoded");
    Require(inBlocks.text == expected.text, "the bytes decoded in blocks");
    Require(Encode(Blocks(whole.text, cuts ^ 0x5A), order) == Encoded{std::string(bytes), false},
            "the text encoded again");
    return 0;
}
