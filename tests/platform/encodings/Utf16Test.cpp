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
            decoder.End();
            EXPECT_EQ(decoder.Fault(), "") << "UTF-16 cut at " << cut;
            EXPECT_EQ(decoded, kText) << "UTF-16 cut at " << cut;
        }
    }
}

// Wherever the blocks are cut, a surrogate pair split between them included.
TEST(Utf16, DecodingFindsWhatIsNotUtf16) {
    struct Case {
        std::string littleEndian;
        std::string_view fault;
    };
    const std::string_view odd =
        "it is marked as UTF-16 but holds an odd number of bytes, so it is not UTF-16 text";
    const std::string_view lone =
        "it is marked as UTF-16 but holds a lone surrogate, so it is not UTF-16 text";
    const Case cases[] = {
        {"a\0b"s, odd},
        {"\x3D\xD8"s, lone},                 // a high half at the end
        {"\x3D\xD8\x61\x00"s, lone},         // a high half before a letter
        {"\x1E\xDD\x61\x00"s, lone},         // a low half first
        {"\x3D\xD8\x3D\xD8\x1E\xDD"s, lone}, // two high halves
    };
    for (const Case& c : cases) {
        for (std::size_t cut = 0; cut <= c.littleEndian.size(); ++cut) {
            Utf16Decoder decoder(ByteOrder::LittleEndian);
            std::string decoded;
            decoder.Append(std::string_view(c.littleEndian).substr(0, cut), decoded);
            decoder.Append(std::string_view(c.littleEndian).substr(cut), decoded);
            decoder.End();
            EXPECT_EQ(decoder.Fault(), c.fault)
                << testing::PrintToString(c.littleEndian) << " cut at " << cut;
        }
    }
}

} // namespace
