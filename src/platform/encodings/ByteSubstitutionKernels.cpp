#include "ByteSubstitutionKernels.h"

#include <algorithm>
#if QUIRLPAD_X86_AVX2
#include <immintrin.h>
#endif

bool LearnSubstitutionScalar(std::string_view from, std::string_view to, SeenSubstitution& seen) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const auto a = static_cast<unsigned char>(from[i]);
        const auto b = static_cast<unsigned char>(to[i]);
        if (seen[a] == b) {
            continue;
        }
        if (seen[a] != kUnseen || (a >= 0x80 ? b != a : b >= 0x80)) {
            return false;
        }
        seen[a] = b;
    }
    return true;
}

void SubstituteScalar(char* bytes, std::size_t n, const SubstitutionTable& table) {
    std::transform(bytes, bytes + n, bytes, [&table](char c) {
        return static_cast<char>(table[static_cast<unsigned char>(c)]);
    });
}

#if QUIRLPAD_X86_AVX2
#define QUIRLPAD_AVX2 __attribute__((target("avx2")))

namespace {

// What the 128 ASCII bytes become, as eight rows of sixteen for byte shuffles; a byte from 0x80
// up stands for one not known, since an ASCII byte never becomes one in a table used here.
struct AsciiRows {
    __m256i rows[8];
};

QUIRLPAD_AVX2 AsciiRows RowsOf(const unsigned char (&ascii)[128]) {
    AsciiRows rows{};
    for (int row = 0; row < 8; ++row) {
        rows.rows[row] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(ascii + 16 * row)));
    }
    return rows;
}

QUIRLPAD_AVX2 AsciiRows RowsOf(const SeenSubstitution& seen) {
    unsigned char ascii[128];
    for (int byte = 0; byte < 128; ++byte) {
        ascii[byte] = seen[byte] == kUnseen ? 0x80 : static_cast<unsigned char>(seen[byte]);
    }
    return RowsOf(ascii);
}

QUIRLPAD_AVX2 AsciiRows RowsOf(const SubstitutionTable& table) {
    unsigned char ascii[128];
    for (int byte = 0; byte < 128; ++byte) {
        ascii[byte] = table[byte];
    }
    return RowsOf(ascii);
}

// Each ASCII byte as the rows make it; a byte from 0x80 up stays.
QUIRLPAD_AVX2 __m256i LookUp(__m256i bytes, const AsciiRows& rows) {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i low = _mm256_and_si256(bytes, nibble);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble);
    __m256i result = bytes;
    for (int row = 0; row < 8; ++row) {
        const __m256i inRow = _mm256_cmpeq_epi8(high, _mm256_set1_epi8(static_cast<char>(row)));
        result = _mm256_blendv_epi8(result, _mm256_shuffle_epi8(rows.rows[row], low), inRow);
    }
    return result;
}

} // namespace

// A block whose every byte becomes what it was seen to become before costs a look-up; the
// others, which teach something new, go byte by byte.
QUIRLPAD_AVX2 bool LearnSubstitutionAvx2(std::string_view from, std::string_view to,
                                         SeenSubstitution& seen) {
    constexpr std::size_t kBlock = 32;
    AsciiRows rows = RowsOf(seen);
    std::size_t at = 0;
    for (; at + kBlock <= from.size(); at += kBlock) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from.data() + at));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to.data() + at));
        const bool known = _mm256_movemask_epi8(_mm256_cmpeq_epi8(LookUp(a, rows), b)) == -1;
        // An ASCII byte that became one from 0x80 up is never known.
        const bool staysAscii = _mm256_movemask_epi8(_mm256_andnot_si256(a, b)) == 0;
        if (known && staysAscii) {
            continue;
        }
        if (!LearnSubstitutionScalar(from.substr(at, kBlock), to.substr(at, kBlock), seen)) {
            return false;
        }
        rows = RowsOf(seen);
    }
    return LearnSubstitutionScalar(from.substr(at), to.substr(at), seen);
}

QUIRLPAD_AVX2 void SubstituteAvx2(char* bytes, std::size_t n, const SubstitutionTable& table) {
    constexpr std::size_t kBlock = 32;
    const AsciiRows rows = RowsOf(table);
    std::size_t at = 0;
    for (; at + kBlock <= n; at += kBlock) {
        auto* const block = reinterpret_cast<__m256i*>(bytes + at);
        _mm256_storeu_si256(block, LookUp(_mm256_loadu_si256(block), rows));
    }
    SubstituteScalar(bytes + at, n - at, table);
}
#endif
