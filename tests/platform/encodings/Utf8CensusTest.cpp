/*
 * Checks Utf8Census, which counts the multi-byte UTF-8 sequences in a stream and the bytes that
 * belong to none, and tells whether the text is mostly UTF-8. Take feeds a text in two blocks and
 * gathers the results in a Census. The last test holds the census to IsValidUtf8, so that the two
 * cannot drift apart.
 */
#include "encodings/Utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Census {
    std::uint64_t sequences;
    std::uint64_t stray;
    std::size_t cutOff;
    bool mostlyUtf8;
};

Census Take(std::string_view bytes, std::size_t split) {
    Utf8Census census;
    census.Feed(bytes.substr(0, split));
    census.Feed(bytes.substr(split));
    // End comes before the results are read: a sequence still open when the stream stops, such as
    // \xe2\x82, can be called cut off only once it is known that no more bytes follow.
    census.End();
    return {census.Sequences(), census.StrayBytes(), census.CutOffAtEnd(), census.MostlyUtf8()};
}

// Each stray byte counts on its own, as the text control shows it; the stream is split between
// two blocks at every place, which changes nothing.
TEST(Utf8Census, CountsSequencesAndStrayBytesAndTellsAMostlyUtf8Text) {
    struct Case {
        const char* name;
        std::string bytes;
        Census expected;
    };
    // The expected values stand in the order of the fields of Census. A sequence cut off at the
    // end counts its bytes as stray as well, {0, 2, 2, true}, but does not make the text less
    // UTF-8. A literal is broken after an escape such as \x9f when a letter like e follows, which
    // would otherwise be read as another hex digit.
    const Case cases[] = {
        {"ASCII", "plain text", {0, 0, 0, true}},
        {"UTF-8",
         "Gr\xc3\xbc\xc3\x9f"
         "e \xe2\x80\x9cquoted\xe2\x80\x9d",
         {4, 0, 0, true}},
        {"a Latin-1 byte in a UTF-8 text",
         "Gr\xc3\xbc\xc3\x9f"
         "e \xe2\x80\x9cquoted\xe2\x80\x9d caf\xe9 \xe2\x82\xac"
         "5",
         {5, 1, 0, true}},
        {"a sequence cut off at the end", "abc\xe2\x82", {0, 2, 2, true}},
        {"a lone continuation and a bad second byte", "\x80x\xe2\x28\xa1", {0, 3, 0, false}},
        {"Windows-1252 with one accidental sequence",
         "\x93"
         "Caf\xe9\x94 costs 5 \x80 \x96 na\xefve \x85 it\x92s \xc3\xa9",
         {1, 8, 0, false}},
        {"Windows-1252 throughout",
         "\x93"
         "Caf\xe9\x94 \x80",
         {0, 4, 0, false}},
        {"overlong and surrogate", "\xc0\xaf \xed\xa0\x80", {0, 5, 0, false}},
    };
    for (const Case& c : cases) {
        for (std::size_t split = 0; split <= c.bytes.size(); ++split) {
            const Census got = Take(c.bytes, split);
            EXPECT_EQ(got.sequences, c.expected.sequences) << c.name << " split at " << split;
            EXPECT_EQ(got.stray, c.expected.stray) << c.name << " split at " << split;
            EXPECT_EQ(got.cutOff, c.expected.cutOff) << c.name << " split at " << split;
            EXPECT_EQ(got.mostlyUtf8, c.expected.mostlyUtf8) << c.name << " split at " << split;
        }
    }
}

// The census and the check agree on what is valid, split anywhere.
TEST(Utf8Census, IsValidExactlyWhereTheCheckSaysSo) {
    for (const std::string bytes : {"caf\xc3\xa9 \xf0\x9f\x98\x80", "ab\xe2\x82", "\xe2\x28\xa1",
                                    "\xf4\x90\x80\x80", "\xed\x9f\xbf", "\xc3"}) {
        for (std::size_t split = 0; split <= bytes.size(); ++split) {
            Utf8Census census;
            census.Feed(std::string_view(bytes).substr(0, split));
            census.Feed(std::string_view(bytes).substr(split));
            census.End();
            EXPECT_EQ(census.Valid(), IsValidUtf8(bytes)) << testing::PrintToString(bytes);
        }
    }
}

} // namespace
