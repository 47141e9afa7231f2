#include "LineBreakKernels.h"

#include <cstdint>
#include <cstring>
#if QUIRLPAD_X86_AVX2
#include <immintrin.h>
#endif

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

bool IsLone(const char* block, std::size_t at, std::size_t n) {
    if (block[at] == '\r') {
        return at + 1 == n || block[at + 1] != '\n';
    }
    return at == 0 || block[at - 1] != '\r';
}

} // namespace

std::size_t NextLoneBreakScalar(const char* block, std::size_t from, std::size_t n) {
    std::size_t i = NextBreak(block, from, n);
    while (i < n && !IsLone(block, i, n)) {
        i = NextBreak(block, i + 1, n);
    }
    return i;
}

std::size_t CountLoneBreaksScalar(const char* block, std::size_t from, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = NextLoneBreakScalar(block, from, n); i < n;
         i = NextLoneBreakScalar(block, i + 1, n)) {
        ++count;
    }
    return count;
}

#if QUIRLPAD_X86_AVX2
#define QUIRLPAD_AVX2 __attribute__((target("avx2")))

namespace {

constexpr std::size_t kBlock = 32;

// One bit per byte of the 32 at `at`: the breaks among them that need changing. The bytes either
// side count where the block has them.
QUIRLPAD_AVX2 std::uint32_t LoneBreaks(const char* block, std::size_t at, std::size_t n) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + at));
    const auto cr = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r'))));
    const auto lf = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n'))));
    const std::uint32_t crBefore = at > 0 && block[at - 1] == '\r' ? 1 : 0;
    const std::uint32_t lfAfter = at + kBlock < n && block[at + kBlock] == '\n' ? 1u << 31 : 0;
    const std::uint32_t loneCr = cr & ~((lf >> 1) | lfAfter);
    const std::uint32_t loneLf = lf & ~((cr << 1) | crBefore);
    return loneCr | loneLf;
}

} // namespace

QUIRLPAD_AVX2 std::size_t NextLoneBreakAvx2(const char* block, std::size_t from, std::size_t n) {
    std::size_t at = from;
    for (; at + kBlock <= n; at += kBlock) {
        if (const std::uint32_t lone = LoneBreaks(block, at, n); lone != 0) {
            return at + static_cast<std::size_t>(__builtin_ctz(lone));
        }
    }
    return NextLoneBreakScalar(block, at, n);
}

QUIRLPAD_AVX2 std::size_t CountLoneBreaksAvx2(const char* block, std::size_t from, std::size_t n) {
    std::size_t count = 0;
    std::size_t at = from;
    for (; at + kBlock <= n; at += kBlock) {
        count += static_cast<std::size_t>(__builtin_popcount(LoneBreaks(block, at, n)));
    }
    return count + CountLoneBreaksScalar(block, at, n);
}
#endif
