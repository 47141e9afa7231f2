/*
 * Checks that LineBreakNormalizer turns CR LF, a lone LF and a lone CR into CR LF and leaves other
 * bytes alone. One table of inputs serves both tests: the first passes each input whole, the
 * second in two blocks, where a CR that ended the first block has to be remembered. Measure is
 * held to the size of the text Append should give.
 */
#include "encodings/LineBreakNormalizer.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::string in;
    std::string out;
};

// In \r\n\n\r\r the breaks are taken from the left, CR LF, LF, CR, CR, which makes four; \n\r is
// two.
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
            LineBreakNormalizer counter;
            EXPECT_EQ(counter.Measure(c.in.data(), split) +
                          counter.Measure(c.in.data() + split, c.in.size() - split),
                      c.out.size());
        }
    }
}

} // namespace
