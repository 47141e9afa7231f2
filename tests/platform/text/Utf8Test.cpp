#include "text/Utf8.h"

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

} // namespace
