#include "document/Checksum.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// Texts of no piece, one, and several with a short last one, so that the pieces' sums are joined
// in their order: the same as one sum from the start, and every byte told once.
TEST(Checksum, SideBySideIsTheSumFromTheStart) {
    const std::size_t piece = std::size_t{16} << 20;
    std::string several(3 * piece + 5, '\0');
    for (std::size_t i = 0; i < several.size(); ++i) {
        several[i] = static_cast<char>((i * 131) ^ (i >> 13));
    }
    for (const std::string& text : {std::string(), std::string("quirl"), several}) {
        SCOPED_TRACE(text.size());
        std::size_t told = 0;
        EXPECT_EQ(Checksum::OfSideBySide(text, [&told](std::size_t bytes) { told += bytes; }),
                  Checksum::Of(text));
        EXPECT_EQ(told, text.size());
    }
}

// A stop asked for while the pieces are summed comes out, with every helper done.
TEST(Checksum, SideBySideStopsWhenTold) {
    const std::string text(std::size_t{80} << 20, 'x');
    EXPECT_THROW(
        Checksum::OfSideBySide(text, [](std::size_t) { throw std::runtime_error("stopped"); }),
        std::runtime_error);
}

} // namespace
