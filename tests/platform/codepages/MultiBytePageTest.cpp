#include "codepages/MultiBytePage.h"

#include <QByteArrayView>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace {

struct Decoding {
    std::string text;
    bool exact;
};

MultiBytePage Page(int number) {
    const auto page = MultiBytePage::Numbered(number);
    EXPECT_TRUE(page) << number;
    return page.value_or(MultiBytePage::All().front());
}

// Decoded in blocks cut at `cuts` (none: whole).
Decoding Decoded(int number, std::string_view bytes, std::vector<std::size_t> cuts = {}) {
    MultiBytePageDecoder decoder(Page(number));
    Decoding decoding;
    std::size_t from = 0;
    cuts.push_back(bytes.size());
    for (const std::size_t cut : cuts) {
        decoder.Append(bytes.substr(from, cut - from), decoding.text);
        from = cut;
    }
    decoder.End(decoding.text);
    decoding.exact = decoder.Exact();
    return decoding;
}

struct Encoding {
    std::string bytes;
    std::optional<char32_t> fault;
};

Encoding Encoded(int number, std::string_view utf8, std::size_t split = std::string::npos) {
    MultiBytePageEncoder encoder(Page(number));
    Encoding encoding;
    encoder.Append(utf8.substr(0, split), encoding.bytes);
    if (split < utf8.size()) {
        encoder.Append(utf8.substr(split), encoding.bytes);
    }
    encoder.End(encoding.bytes);
    encoding.fault = encoder.Fault();
    return encoding;
}

std::string Named(int number) {
    return Page(number).Name().toStdString();
}

TEST(MultiBytePage, EachIsKnownByItsNumberAndName) {
    const std::pair<int, const char*> pages[] = {
        {932, "Shift_JIS"}, {20932, "EUC-JP"}, {54936, "GB18030"},     {950, "Big5"},
        {949, "EUC-KR"},    {1361, "Johab"},   {50220, "ISO-2022-JP"}, {50225, "ISO-2022-KR"},
    };
    for (const auto& [number, name] : pages) {
        EXPECT_EQ(Named(number), name);
        EXPECT_EQ(Page(number).Number(), number);
    }
    EXPECT_EQ(MultiBytePage::All().size(), std::size(pages));
    EXPECT_FALSE(MultiBytePage::Numbered(1252));
}

// A known word each way, in each form of sequence the pages have; the bytes are what Python's
// codecs write.
TEST(MultiBytePage, ReadsAndWritesKnownWords) {
    struct Case {
        int page;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {932, "\x93\xfa\x96\x7b\x8c\xea", "日本語"},
        {932, "\xb6\xc0\xb6\xc5 x", "ｶﾀｶﾅ x"},
        {20932, "\xc6\xfc\xcb\xdc\xb8\xec", "日本語"},
        {20932, "\x8f\xb0\xa1\x8e\xb6", "丂ｶ"}, // JIS X 0212 after 8F; half-width kana after 8E
        {54936, "\xd6\xd0\xce\xc4", "中文"},
        {54936, "\x81\x30\x81\x30\x81\x30\x8a\x31", "\u0080ä"},     // four bytes in the BMP
        {54936, "\x94\x39\xfc\x36\xe3\x32\x9a\x35", "😀\U0010FFFF"}, // and past it
        {950, "\xb3\x5c", "許"},                                    // a trail that is ASCII '\'
        {949, "\xc7\xd1\xb1\xb9\xbe\xee", "한국어"},
        {949, "\x8c\x63", "똠"}, // only in Unified Hangul Code
        {1361, "\xd0\x65\x99\xb1", "한똠"},
        {50220, "\x1b$BF|K\\8l\x1b(B ok\r\n", "日本語 ok\r\n"},
        {50220, "\x1b$BF|\x1b(B", "日"},
        {50225, "\x1b$)C\x0eGQ19\x0f\r\n", "한국\r\n"},
    };
    for (const Case& c : cases) {
        const Decoding decoding = Decoded(c.page, c.bytes);
        EXPECT_EQ(decoding.text, c.text) << Named(c.page);
        EXPECT_TRUE(decoding.exact) << Named(c.page);
        const Encoding encoding = Encoded(c.page, c.text);
        EXPECT_EQ(encoding.bytes, c.bytes) << Named(c.page);
        EXPECT_FALSE(encoding.fault) << Named(c.page);
    }
}

// Bytes that form no character are the stand-ins of their bytes from 0x80 on, ASCII itself, and
// the byte after a bad lead is read again; a character the page writes as other bytes is kept as
// its bytes. Each comes back as the very bytes.
TEST(MultiBytePage, BytesOfNoCharacterAreKeptAsTheyAre) {
    struct Case {
        int page;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {932, "\x93", "\uf793"},                             // a lead at the end
        {932, "\x93 \x93\xfa", "\uf793 日"},                 // a lead before ASCII it does not take
        {932, "\xed\x40", "\uf7ed@"},                        // NEC's IBM row: 纊 is FA 5C
        {932, "\x87\x90", "\uf787\uf790"},                   // ≒ is 81 E0; 90 a lead at the end
        {950, "\xc8\x40\xb3", "\uf7c8@\uf7b3"},              // undefined, then a lead at the end
        {950, "\xb3\x2b", "\uf7b3+"},                        // 許 (B3 5C) turned by ROT47
        {54936, "\x80\xff", "\uf780\uf7ff"},                 // no lead
        {54936, "\x81\x30\x81", "\uf7810\uf781"},            // four bytes cut short
        {54936, "\x84\x31\xa5\x30", "\uf7841\uf7a50"},       // past the BMP's four-byte sequences
        {54936, "\xe3\x32\x9a\x36", "\uf7e32\uf79a6"},       // past U+10FFFF
        {20932, "\x8f\xa2\xb7", "\uf78f\uf7a2\uf7b7"},       // ~ in JIS X 0212 is ASCII's
        {50220, "\x1b$Bxx", "\x1b$Bxx"},                     // a shift before no pair
        {50220, "\x1b(B\x1b$)C", "\x1b(B\x1b$)C"},           // shifts that shift nothing
        {50220, "\xb3 \x1b$B0!\n\x1b(B", "\uf7b3 亜\uf70a"}, // a line break inside a run
        {50220, "\x1b$B0!\x1b(B\x1b$B0\"\x1b(B", "亜\x1b$B0\"\x1b(B"},       // a shift out and in
        {50220, "\x1b$B0!\x1b(B\xb3\x1b(Bx", "亜\uf71b\uf728\uf742\uf7b3x"}, // no shift out
        {50225, "\x0e a\x0fz\x0e", "\x0e a\x0fz\x0e"},
        {50225, "plain \x0eGQ\x0f", "plain \x0eGQ\x0f"}, // no header, so no shifts: ROT47's
        {50225, "plain \x1b$)C\x0eGQ\x0f", "plain \x1b$)C\x0eGQ\x0f"}, // a header not first
    };
    for (const Case& c : cases) {
        const Decoding decoding = Decoded(c.page, c.bytes);
        EXPECT_EQ(decoding.text, c.text) << Named(c.page) << " " << testing::PrintToString(c.bytes);
        EXPECT_TRUE(decoding.exact) << Named(c.page) << " " << testing::PrintToString(c.bytes);
        const Encoding encoding = Encoded(c.page, decoding.text);
        EXPECT_EQ(encoding.bytes, c.bytes) << Named(c.page);
        EXPECT_FALSE(encoding.fault) << Named(c.page);
    }
}

// What ISO-2022 cannot give back is said, not hidden.
TEST(MultiBytePage, SaysWhatIso2022CannotGiveBack) {
    const std::pair<int, std::string> cases[] = {
        {50220, "\x1b$B0!"},      // a run not closed at the end
        {50225, "\x1b$)C\x0eGQ"}, // the same
        {50225, "\x1b$)Cplain"},  // a header where no pair needs one
        {50225, "\x1b$)C"},       // nothing but it
    };
    for (const auto& [page, bytes] : cases) {
        const Decoding decoding = Decoded(page, bytes);
        EXPECT_FALSE(decoding.exact) << testing::PrintToString(bytes);
        EXPECT_NE(Encoded(page, decoding.text).bytes, bytes) << testing::PrintToString(bytes);
    }
    EXPECT_TRUE(Decoded(50225, "").exact);
    EXPECT_TRUE(Decoded(50225, "plain").exact);
    EXPECT_TRUE(Decoded(50220, "plain").exact);
}

// Every one- and two-byte sequence of every page, and every lead with the bytes that end a
// sequence early, comes back as itself whole and cut between any two bytes.
TEST(MultiBytePage, EveryPairOfBytesComesBackAsItself) {
    for (const MultiBytePage& page : MultiBytePage::All()) {
        std::string bytes = page.Number() == 50225 ? "\x1b$)C" : "";
        for (int lead = 0; lead < 256; ++lead) {
            for (int trail = 0; trail < 256; ++trail) {
                bytes += static_cast<char>(lead);
                bytes += static_cast<char>(trail);
                bytes += "\x30\x81\x39 "; // a four-byte sequence's rest, and ASCII
            }
        }
        const Decoding decoding = Decoded(page.Number(), bytes);
        ASSERT_TRUE(QByteArrayView(decoding.text).isValidUtf8()) << page.Name().toStdString();
        EXPECT_TRUE(decoding.exact) << page.Name().toStdString();
        const Encoding encoding = Encoded(page.Number(), decoding.text);
        EXPECT_FALSE(encoding.fault) << page.Name().toStdString();
        EXPECT_EQ(encoding.bytes, bytes) << page.Name().toStdString();
    }
}

// Random bytes, mostly of the pages' own ranges, cut into blocks anywhere: the text decoded is
// the same as whole, and encodes back into the bytes, also when the UTF-8 comes cut in two.
TEST(MultiBytePage, BlocksCutAnywhereReadAsWhole) {
    std::minstd_rand random(7);
    const std::string alphabet = "\x1b\x0e\x0f$()BC\r\n0!\x30\x39\x81\x8e\x8f\xa1\xb3\xfe\xff";
    for (const MultiBytePage& page : MultiBytePage::All()) {
        for (int round = 0; round < 200; ++round) {
            std::string bytes;
            for (int i = 0; i < 24; ++i) {
                bytes += random() % 2 ? alphabet[random() % alphabet.size()]
                                      : static_cast<char>(random() % 256);
            }
            const Decoding whole = Decoded(page.Number(), bytes);
            const std::size_t first = random() % (bytes.size() + 1);
            const std::size_t second = first + random() % (bytes.size() + 1 - first);
            const Decoding cut = Decoded(page.Number(), bytes, {first, first, second});
            ASSERT_EQ(cut.text, whole.text) << page.Name().toStdString() << " cut at " << first
                                            << ", " << second << testing::PrintToString(bytes);
            ASSERT_EQ(cut.exact, whole.exact);
            const Encoding back =
                Encoded(page.Number(), whole.text, random() % (whole.text.size() + 1));
            if (whole.exact) {
                ASSERT_EQ(back.bytes, bytes)
                    << page.Name().toStdString() << testing::PrintToString(bytes);
            }
        }
    }
}

// What a page lacks is the encoder's fault, named, and nothing after it is written; bytes that
// are not UTF-8 are U+FFFD's fault, even in GB18030, which has U+FFFD.
TEST(MultiBytePage, EncoderStopsAtTheFirstCharacterItLacks) {
    struct Case {
        int page;
        std::string utf8;
        std::size_t split;
        std::string bytes;
        std::optional<char32_t> fault;
    };
    constexpr std::size_t kWhole = std::string::npos;
    const Case cases[] = {
        {932, "a한b", kWhole, "a", U'한'},
        {932, "日한", 2, "\x93\xfa", U'한'},
        {949, "a😀", kWhole, "a", U'😀'},
        {54936, "a😀", 3, "a\x94\x39\xfc\x36", std::nullopt},
        {54936, "a\xff", kWhole, "a", U'\ufffd'},
        {54936, "a\xe4\xb8", kWhole, "a", U'\ufffd'}, // cut off at the end
        {950, "\uf7b3+", 1, "\xb3+", std::nullopt},
        {50220, "亜a한", kWhole, "\x1b$B0!\x1b(Ba", U'한'},
        {50225, "", kWhole, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const Encoding encoding = Encoded(c.page, c.utf8, c.split);
        EXPECT_EQ(encoding.bytes, c.bytes) << Named(c.page) << testing::PrintToString(c.utf8);
        EXPECT_EQ(encoding.fault, c.fault) << Named(c.page) << testing::PrintToString(c.utf8);
    }
    const MultiBytePageEncoder shiftJis(Page(932));
    EXPECT_TRUE(shiftJis.Holds(U'ｶ'));
    EXPECT_TRUE(shiftJis.Holds(0xF7ED));
    EXPECT_FALSE(shiftJis.Holds(0xF70A)); // only a run of ISO-2022 has stand-ins below 0x80
    EXPECT_FALSE(shiftJis.Holds(U'한'));
    EXPECT_TRUE(MultiBytePageEncoder(Page(50220)).Holds(0xF70A));
}

// ISO-2022 closes its last run in End(out); the End that writes nothing cannot, and says so.
TEST(MultiBytePage, Iso2022ClosesItsLastRunAtTheEnd) {
    MultiBytePageEncoder encoder(Page(50220));
    std::string bytes;
    encoder.Append("亜", bytes);
    encoder.End();
    EXPECT_EQ(encoder.Fault(), U'\ufffd');
    MultiBytePageEncoder ascii(Page(50220));
    ascii.Append("a", bytes);
    ascii.End();
    EXPECT_FALSE(ascii.Fault());
}

} // namespace
