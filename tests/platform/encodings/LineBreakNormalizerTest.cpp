/*
 * Feeds texts to a converter that turns a CR, an LF or a CR LF into one CR LF, and checks both the
 * bytes it appends and the size it reports without writing. Expected results come from a fixed
 * table for short texts and from a plain byte loop for random ones. Each text goes in as two
 * blocks through one object, as a CR that ends one block and an LF that starts the next are a
 * single break. Where AVX2 is compiled in, the vector search and count must match the scalar ones.
 */
#include "encodings/LineBreakNormalizer.h"

#include "encodings/LineBreakKernels.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

struct Case {
    std::string in;
    std::string out;
};

// The lengths 9 and 10 keep what follows the NUL, where a string made from a bare literal would
// end. "\r\n\n\r\r" holds four breaks (CR LF, LF, CR, CR), so eight bytes come out.
const Case kCases[] = {
    {"", ""},
    {"a\r\nb", "a\r\nb"},
    {"a\nb", "a\r\nb"},
    {"a\rb", "a\r\nb"},
    {"a\r\r\nb", "a\r\n\r\nb"},
    {"\n\r", "\r\n\r\n"},
    {"\r\n\n\r\r", "\r\n\r\n\r\n\r\n"},
    {"no final break", "no final break"},
    {"ends\r", "ends\r\n"},
    {std::string("nul\0in\nit", 9), std::string("nul\0in\r\nit", 10)},
    {"\xff\xfe\xc3(\n\x80", "\xff\xfe\xc3(\r\n\x80"},
};

TEST(LineBreakNormalizer, EveryBreakBecomesOneCrLf) {
    for (const Case& c : kCases) {
        std::string out;
        LineBreakNormalizer().Append(c.in.data(), c.in.size(), out);
        EXPECT_EQ(out, c.out) << "input " << testing::PrintToString(c.in);
    }
}

// A break split across two blocks, wherever the split falls, is still one break.
TEST(LineBreakNormalizer, BlockBoundariesChangeNothing) {
    for (const Case& c : kCases) {
        for (std::size_t split = 0; split <= c.in.size(); ++split) {
            std::string out;
            LineBreakNormalizer normalizer;
            normalizer.Append(c.in.data(), split, out);
            normalizer.Append(c.in.data() + split, c.in.size() - split, out);
            EXPECT_EQ(out, c.out) << "input " << testing::PrintToString(c.in) << " split at "
                                  << split;
            // Measuring starts with a fresh object, since one that has taken in a text ending in
            // CR would take an LF that follows as part of that break.
            LineBreakNormalizer counter;
            EXPECT_EQ(counter.Measure(c.in.data(), split) +
                          counter.Measure(c.in.data() + split, c.in.size() - split),
                      c.out.size());
        }
    }
}

// Texts longer than a vector, breaks of every kind wherever they fall, against a normalizing
// written byte by byte: split in two blocks, either side of a 32-byte edge among others.
std::vector<std::string> MixedBreakTexts() {
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(13);
    const char bytes[] = {'a', 'b', '\r', '\n', '\xc3'};
    std::vector<std::string> texts;
    for (int text = 0; text < 400; ++text) {
        std::string bytesOfText(random() % 140, 'a');
        const unsigned breakEvery = 1 + random() % 12;
        for (char& c : bytesOfText) {
            // With breakEvery at 1 each byte is a CR or LF; at 12 about one in twelve is forced,
            // and the others still draw a break two times in five.
            c = random() % breakEvery == 0 ? bytes[2 + random() % 2] : bytes[random() % 5];
        }
        texts.push_back(bytesOfText);
    }
    return texts;
}

std::string NormalizedByteByByte(const std::string& in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\r' || in[i] == '\n') {
            out += "\r\n";
            if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += in[i];
        }
    }
    return out;
}

TEST(LineBreakNormalizer, LongTextsInTwoBlocksAsByteByByte) {
    for (const std::string& in : MixedBreakTexts()) {
        const std::string expected = NormalizedByteByByte(in);
        for (const std::size_t split : {std::size_t{0}, std::size_t{31}, std::size_t{32},
                                        std::size_t{33}, in.size() / 2, in.size()}) {
            // Texts may be shorter than 31 bytes; without the cap, in.size() - at would wrap round
            // to a huge length.
            const std::size_t at = std::min(split, in.size());
            std::string out;
            LineBreakNormalizer normalizer;
            normalizer.Append(in.data(), at, out);
            normalizer.Append(in.data() + at, in.size() - at, out);
            ASSERT_EQ(out, expected) << testing::PrintToString(in) << " split at " << at;
            LineBreakNormalizer counter;
            ASSERT_EQ(counter.Measure(in.data(), at) +
                          counter.Measure(in.data() + at, in.size() - at),
                      expected.size());
        }
    }
}

#if QUIRLPAD_X86_AVX2
TEST(LineBreakKernels, VectorFindsAndCountsAsScalar) {
    if (!HasAvx2()) {
        GTEST_SKIP() << "this processor has no AVX2";
    }
    for (const std::string& in : MixedBreakTexts()) {
        // The last start equals the size, so an empty range is checked too.
        for (std::size_t from = 0; from <= in.size(); ++from) {
            ASSERT_EQ(NextLoneBreakAvx2(in.data(), from, in.size()),
                      NextLoneBreakScalar(in.data(), from, in.size()))
                << testing::PrintToString(in) << " from " << from;
            ASSERT_EQ(CountLoneBreaksAvx2(in.data(), from, in.size()),
                      CountLoneBreaksScalar(in.data(), from, in.size()))
                << testing::PrintToString(in) << " from " << from;
        }
    }
}
#endif

} // namespace
