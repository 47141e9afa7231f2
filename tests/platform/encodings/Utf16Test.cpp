#include "encodings/Utf16.h"

#include "Utf16Bytes.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// One, two, three and four UTF-8 bytes, a surrogate pair among them, a NUL and line breaks.
const std::string kText = std::string("a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\r\nz", 13) +
                          std::string(1, '\0') + "\xEF\xBF\xBF";

TEST(Utf16, EncodesAndDecodesWholeWhereverTheBlocksAreCut) {
    for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        const std::string utf16 = Utf16Bytes(kText, order == ByteOrder::BigEndian);
        for (std::size_t cut = 0; cut <= kText.size(); ++cut) {
            Utf16Encoder encoder(order);
            std::string encoded;
            encoder.Append(std::string_view(kText).substr(0, cut), encoded);
            encoder.Append(std::string_view(kText).substr(cut), encoded);
            EXPECT_EQ(encoded, utf16) << "UTF-8 cut at " << cut;
        }
        for (std::size_t cut = 0; cut <= utf16.size(); ++cut) {
            Utf16Decoder decoder(order);
            std::string decoded;
            decoder.Append(std::string_view(utf16).substr(0, cut), decoded);
            decoder.Append(std::string_view(utf16).substr(cut), decoded);
            decoder.End(decoded);
            EXPECT_TRUE(decoder.WholeUnits()) << "UTF-16 cut at " << cut;
            EXPECT_EQ(decoded, kText) << "UTF-16 cut at " << cut;
        }
    }
}

// A lone surrogate is held as its sequence, which is no UTF-8, and written back as its unit; an odd
// number of bytes is no whole number of units. Wherever the blocks are cut, a surrogate pair split
// between them included.
TEST(Utf16, KeepsLoneSurrogatesAndFindsAnOddNumberOfBytes) {
    struct Case {
        const char* name;
        std::string littleEndian;
        std::string text;
        bool whole;
    };
    const Case cases[] = {
        {"an odd number", "a\0b"s, "a", false},
        {"a high half at the end", "a\0\x3D\xD8"s, "a\xED\xA0\xBD", true},
        {"a high half before a letter", "\x3D\xD8\x61\x00"s,
         "\xED\xA0\xBD"
         "a",
         true},
        {"a low half first", "\x1E\xDD\x61\x00"s,
         "\xED\xB4\x9E"
         "a",
         true},
        {"two high halves, then a low", "\x3D\xD8\x3D\xD8\x1E\xDD"s, "\xED\xA0\xBD\xF0\x9F\x94\x9E",
         true},
        {"a low half after a pair", "\x3D\xD8\x1E\xDD\x1E\xDD"s, "\xF0\x9F\x94\x9E\xED\xB4\x9E",
         true},
    };
    for (const Case& c : cases) {
        for (std::size_t cut = 0; cut <= c.littleEndian.size(); ++cut) {
            SCOPED_TRACE(std::string(c.name) + ", cut at " + std::to_string(cut));
            Utf16Decoder decoder(ByteOrder::LittleEndian);
            std::string decoded;
            decoder.Append(std::string_view(c.littleEndian).substr(0, cut), decoded);
            decoder.Append(std::string_view(c.littleEndian).substr(cut), decoded);
            decoder.End(decoded);
            EXPECT_EQ(decoder.WholeUnits(), c.whole);
            if (!c.whole) {
                continue;
            }
            EXPECT_EQ(decoded, c.text);
            Utf16Encoder encoder(ByteOrder::LittleEndian);
            std::string encoded;
            encoder.Append(std::string_view(decoded).substr(0, cut), encoded);
            encoder.Append(std::string_view(decoded).substr(cut), encoded);
            encoder.End();
            EXPECT_FALSE(encoder.Faulted());
            EXPECT_EQ(encoded, c.littleEndian);
        }
    }
}

// Bytes that are neither UTF-8 nor a lone surrogate held are told, a value UTF-16 has no unit for
// (held as UTF-32 holds it) and a sequence cut off at the end among them.
TEST(Utf16, EncodingTellsBytesItCannotWrite) {
    for (const std::string& utf8 :
         {"caf\xe9"s, "\xe2\x82"s, "\xf4\x90\x80\x80"s, "\xed\xa0"s, "\xc0\xaf"s}) {
        Utf16Encoder encoder(ByteOrder::BigEndian);
        std::string encoded;
        encoder.Append(utf8, encoded);
        encoder.End();
        EXPECT_TRUE(encoder.Faulted()) << testing::PrintToString(utf8);
    }
}

} // namespace
