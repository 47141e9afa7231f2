#include "LineBreakNormalizer.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighs = 0x8080808080808080u;

// Nonzero when some byte of the word is zero.
std::uint64_t HasZeroByte(std::uint64_t word) {
    return (word - kOnes) & ~word & kHighs;
}

// The position of the first CR or LF from `from` on, or n. Lines are long next to their
// breaks, so the search goes a word of eight bytes at a time.
std::size_t NextBreak(const char* block, std::size_t from, std::size_t n) {
    std::size_t i = from;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, block + i, sizeof word);
        if (HasZeroByte(word ^ (kOnes * '\r')) | HasZeroByte(word ^ (kOnes * '\n'))) {
            break;
        }
    }
    while (i < n && block[i] != '\r' && block[i] != '\n') {
        ++i;
    }
    return i;
}

} // namespace

template <typename Output>
void LineBreakNormalizer::Normalize(const char* block, std::size_t n, Output output) {
    std::size_t runStart = 0;
    for (std::size_t i = NextBreak(block, 0, n); i < n; i = NextBreak(block, i + 1, n)) {
        const char c = block[i];
        const bool joinsCarriageReturn = c == '\n' && afterCarriageReturn_ && i == runStart;
        output(block + runStart, i - runStart);
        runStart = i + 1;
        afterCarriageReturn_ = c == '\r';
        // The CR already wrote the whole break; its LF adds nothing.
        if (!joinsCarriageReturn) {
            output("\r\n", 2);
        }
    }
    if (runStart < n) {
        afterCarriageReturn_ = false;
    }
    output(block + runStart, n - runStart);
}

void LineBreakNormalizer::Append(const char* block, std::size_t n, std::string& out) {
    Normalize(block, n, [&out](const char* data, std::size_t length) { out.append(data, length); });
}

std::size_t LineBreakNormalizer::Measure(const char* block, std::size_t n) {
    std::size_t total = 0;
    Normalize(block, n, [&total](const char*, std::size_t length) { total += length; });
    return total;
}
