#include "encodings/Utf32.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace std::string_literals;

std::string Units(std::initializer_list<std::uint32_t> values, ByteOrder order) {
    std::string bytes;
    for (const std::uint32_t value : values) {
        for (int i = 0; i < 4; ++i) {
            const int shift = order == ByteOrder::LittleEndian ? 8 * i : 24 - 8 * i;
            bytes += static_cast<char>(value >> shift);
        }
    }
    return bytes;
}

// Characters as their UTF-8; units that are none (surrogates, values past U+10FFFF, up to the
// largest) held as their sequences, which are no UTF-8; line breaks and NUL as themselves. Decoded
// and encoded again in either byte order, wherever the blocks are cut, the units come back.
TEST(Utf32, DecodesAndEncodesEveryUnitWhereverTheBlocksAreCut) {
    struct Case {
        const char* name;
        std::initializer_list<std::uint32_t> units;
        std::string text;
    };
    const Case cases[] = {
        {"one to four UTF-8 bytes, NUL, line breaks",
         {'a', 0xE9, 0x20AC, 0x1D11E, '\r', '\n', 0, '\r', 'z', '\n'},
         "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\r\n\0\rz\n"s},
        {"the edges of the characters",
         {0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF},
         "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {"surrogates", {0xD800, 'x', 0xDFFF}, "\xED\xA0\x80x\xED\xBF\xBF"},
        {"just past U+10FFFF", {0x110000}, "\xF4\x90\x80\x80"},
        {"five and six bytes",
         {0x200000, 0x3FFFFFF, 0x4000000, 0x7FFFFFFF},
         "\xF8\x88\x80\x80\x80\xFB\xBF\xBF\xBF\xBF\xFC\x84\x80\x80\x80\x80\xFD\xBF\xBF\xBF\xBF"
         "\xBF"},
        {"the top bit set",
         {0x80000000, 0xFFFFFFFF},
         "\xFE\x82\x80\x80\x80\x80\x80\xFE\x83\xBF\xBF\xBF\xBF\xBF"},
    };
    for (const Case& c : cases) {
        for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
            const std::string bytes = Units(c.units, order);
            for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
                SCOPED_TRACE(std::string(c.name) + ", cut at " + std::to_string(cut));
                Utf32Decoder decoder(order);
                std::string decoded;
                decoder.Append(std::string_view(bytes).substr(0, cut), decoded);
                decoder.Append(std::string_view(bytes).substr(cut), decoded);
                EXPECT_TRUE(decoder.WholeUnits());
                EXPECT_EQ(decoded, c.text);
            }
            for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
                SCOPED_TRACE(std::string(c.name) + ", text cut at " + std::to_string(cut));
                Utf32Encoder encoder(order);
                std::string encoded;
                encoder.Append(std::string_view(c.text).substr(0, cut), encoded);
                encoder.Append(std::string_view(c.text).substr(cut), encoded);
                encoder.End();
                EXPECT_FALSE(encoder.Faulted());
                EXPECT_EQ(encoded, bytes);
            }
        }
    }
}

TEST(Utf32, TellsBytesThatAreNoWholeNumberOfUnits) {
    for (const std::string& bytes : {"a"s, "a\0\0"s, "a\0\0\0b"s, "a\0\0\0b\0\0"s}) {
        Utf32Decoder decoder(ByteOrder::LittleEndian);
        std::string decoded;
        decoder.Append(bytes, decoded);
        EXPECT_FALSE(decoder.WholeUnits()) << testing::PrintToString(bytes);
    }
}

// Bytes that are neither UTF-8 nor a unit held in its shortest form are told, a sequence cut off
// at the end among them.
TEST(Utf32, EncodingTellsBytesItCannotWrite) {
    const std::string cases[] = {
        "caf\xe9"s,                      // a stray byte
        "\xe2\x82"s,                     // cut off at the end
        "\xc0\xaf"s,                     // overlong
        "\xf8\x80\x80\x80\x80"s,         // a held unit longer than it need be
        "\xfe\x84\x80\x80\x80\x80\x80"s, // past 32 bits
        "\xff"s,                         // no sequence starts so
    };
    for (const std::string& utf8 : cases) {
        Utf32Encoder encoder(ByteOrder::LittleEndian);
        std::string encoded;
        encoder.Append(utf8, encoded);
        encoder.End();
        EXPECT_TRUE(encoder.Faulted()) << testing::PrintToString(utf8);
    }
}

} // namespace
