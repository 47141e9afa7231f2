#include "encodings/Utf8.h"

#include "encodings/Utf8Kernels.h"

#include <QByteArrayView>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

TEST(Utf8, TellsWellFormedFromMalformed) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain ASCII, longer than one word of eight", true},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf", true},
        {"\xed\x9f\xbf", true},      // U+D7FF, just below the surrogates
        {"\xc3", false},             // cut short
        {"abcdefgh\xe2\x82", false}, // cut short after a whole ASCII word
        {"\xc0\xaf", false},         // overlong
        {"\xe0\x9f\xbf", false},     // overlong
        {"\xf0\x8f\xbf\xbf", false}, // overlong
        {"\xed\xa0\x80", false},     // surrogate
        {"\xf4\x90\x80\x80", false}, // past U+10FFFF
        {"\xf5\x80\x80\x80", false}, // no such lead byte
        {"\x80", false},             // a lone continuation
        {"\xe2\x28\xa1", false},     // a continuation missing
        {"Latin-1 caf\xe9 here", false},
    };
    for (const auto& [bytes, valid] : cases) {
        EXPECT_EQ(IsValidUtf8(bytes), valid) << testing::PrintToString(bytes);
    }
}

// Fed in two blocks split anywhere, the checker says what the whole would.
TEST(Utf8, CheckerSeesSequencesSplitBetweenBlocks) {
    for (const std::string bytes : {"caf\xc3\xa9 \xe2\x82\xac\xf0\x9f\x98\x80", "ab\xe2\x82",
                                    "\xe2\x28\xa1xyz", "\xf0\x9f\x98", "\xed\xa0\x80", "\xc3"}) {
        for (std::size_t split = 0; split <= bytes.size(); ++split) {
            Utf8Checker checker;
            checker.Feed(std::string_view(bytes).substr(0, split));
            checker.Feed(std::string_view(bytes).substr(split));
            EXPECT_EQ(checker.Valid(), IsValidUtf8(bytes))
                << testing::PrintToString(bytes) << " split at " << split;
        }
    }
}

// Agrees with Qt's own check on random mixtures of ASCII runs and high bytes.
TEST(Utf8, AgreesWithQtOnRandomBytes) {
    std::mt19937 random(3);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            bytes +=
                static_cast<char>(random() % 3 == 0 ? 0x80 + random() % 0x80 : random() % 0x80);
        }
        EXPECT_EQ(IsValidUtf8(bytes), QByteArrayView(bytes).isValidUtf8())
            << testing::PrintToString(bytes);
    }
}

#if QUIRLPAD_X86_AVX2
// The vector check against the byte-by-byte one, for every pair of bytes and for every sequence
// of three and four bytes drawn from the values where UTF-8's rules change, each put where it
// crosses from one 32-byte block into the next, at the text's end and in a short tail.
class Utf8Vector : public testing::Test {
protected:
    void SetUp() override {
        if (!HasAvx2()) {
            GTEST_SKIP() << "this processor has no AVX2";
        }
    }

    // Where in 72 bytes of ASCII the sequence goes: block starts and ends, and the end.
    static void ExpectAgreement(std::string_view sequence) {
        for (const std::size_t at : {0, 1, 29, 30, 31, 32, 33, 63, 64, 72}) {
            std::string text(72, 'a');
            text.replace(std::min(at, text.size() - sequence.size()), sequence.size(), sequence);
            for (const std::size_t length : {text.size(), std::size_t{67}}) {
                const std::string_view bytes(text.data(), length);
                ASSERT_EQ(IsValidUtf8Avx2(bytes), IsValidUtf8Scalar(bytes))
                    << testing::PrintToString(std::string(bytes)) << " at " << at;
            }
        }
    }
};

TEST_F(Utf8Vector, AgreesWithTheScalarCheckOnEveryPair) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const char pair[] = {static_cast<char>(first), static_cast<char>(second)};
            ExpectAgreement({pair, 2});
        }
    }
}

TEST_F(Utf8Vector, AgreesWithTheScalarCheckOnLongerSequences) {
    const unsigned char edges[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                                   0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF,
                                   0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF7, 0xF8, 0xFF};
    for (const unsigned char a : edges) {
        for (const unsigned char b : edges) {
            for (const unsigned char c : edges) {
                const char three[] = {static_cast<char>(a), static_cast<char>(b),
                                      static_cast<char>(c)};
                ExpectAgreement({three, 3});
                for (const unsigned char d : edges) {
                    const char four[] = {static_cast<char>(a), static_cast<char>(b),
                                         static_cast<char>(c), static_cast<char>(d)};
                    ExpectAgreement({four, 4});
                }
            }
        }
    }
}

// An error far into a long text, after the check has begun to look only now and then.
TEST_F(Utf8Vector, FindsAnErrorAfterManyBlocks) {
    std::string text;
    while (text.size() < 20000) {
        text += "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 ";
    }
    EXPECT_TRUE(IsValidUtf8Avx2(text));
    for (const std::size_t at : {std::size_t{4096}, std::size_t{8191}, text.size() - 1}) {
        std::string broken = text;
        broken[at] = '\xff';
        EXPECT_FALSE(IsValidUtf8Avx2(broken)) << at;
    }
}
#endif

} // namespace
