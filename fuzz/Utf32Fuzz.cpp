// UTF-32 as files carry it: decoded whole and in blocks against a decoding by hand, every unit
// that is no character held as the sequence UTF-8's pattern gives it; a length that is no whole
// number of units found; and the encoder giving the file's bytes back from the text, however the
// text is cut, and telling any other bytes the same way whole and in blocks. The byte order mark
// read is the one the bytes start with.
// Input: a choice of byte order, one of where blocks are cut, then the bytes.

#include "Fuzzing.h"
#include "encodings/FileEncoding.h"
#include "encodings/Utf32.h"

#include <string>

namespace {

struct Decoded {
    std::string text;
    bool whole = true; // a whole number of units
};

Decoded DecodeInBlocks(const std::vector<std::string_view>& blocks, ByteOrder order) {
    Utf32Decoder decoder(order);
    Decoded decoded;
    for (const std::string_view block : blocks) {
        decoder.Append(block, decoded.text);
    }
    decoded.whole = decoder.WholeUnits();
    return decoded;
}

// UTF-8's pattern for any 32-bit value: the fewest continuation bytes of six bits whose lead
// still has room for the rest.
void PutPattern(std::uint64_t value, std::string& out) {
    if (value < 0x80) {
        out += static_cast<char>(value);
        return;
    }
    int more = 1;
    while (value >> (6 * more) >= (std::uint64_t{1} << (6 - more))) {
        ++more;
    }
    out += static_cast<char>(((0xFF << (7 - more)) & 0xFF) | (value >> (6 * more)));
    for (int i = more - 1; i >= 0; --i) {
        out += static_cast<char>(0x80 | ((value >> (6 * i)) & 0x3F));
    }
}

Decoded DecodeByHand(std::string_view bytes, ByteOrder order) {
    if (bytes.size() % 4 != 0) {
        return {{}, false};
    }
    Decoded decoded;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint64_t unit = 0;
        for (std::size_t b = 0; b < 4; ++b) {
            const std::size_t at = order == ByteOrder::BigEndian ? i + b : i + 3 - b;
            unit = (unit << 8) | static_cast<unsigned char>(bytes[at]);
        }
        PutPattern(unit, decoded.text);
    }
    return decoded;
}

struct Encoded {
    std::string bytes;
    bool faulted;
    bool operator==(const Encoded&) const = default;
};

Encoded Encode(const std::vector<std::string_view>& blocks, ByteOrder order) {
    Utf32Encoder encoder(order);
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

    // The encoder takes any bytes the text may hold, cut anywhere.
    Require(Encode(Blocks(bytes, cuts), order) == Encode({bytes}, order),
            "any bytes encoded in blocks");
    const Decoded expected = DecodeByHand(bytes, order);
    const Decoded whole = DecodeInBlocks({bytes}, order);
    const Decoded inBlocks = DecodeInBlocks(Blocks(bytes, cuts), order);
    Require(whole.whole == expected.whole, "whole units found in the whole bytes");
    Require(inBlocks.whole == expected.whole, "whole units found in blocks");
    if (!expected.whole) {
        return 0;
    }
    Require(whole.text == expected.text, "the whole bytes decoded");
    Require(inBlocks.text == expected.text, "the bytes decoded in blocks");
    Require(Encode(Blocks(whole.text, cuts ^ 0x5A), order) == Encoded{std::string(bytes), false},
            "the text encoded again");
    return 0;
}
