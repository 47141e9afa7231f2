#include "CipherKernels.h"

#if QUIRLPAD_X86_AVX512BW
#include <cstdint>
#include <immintrin.h>

// Every cipher turns a range of 2 h bytes by h: ROT13 the letters (h = 13, upper and lower case
// folded together), its digits option 0-9 (h = 5), ROT47 '!' to '~' (h = 47). AVX-512 compares
// bytes as unsigned into masks and adds under a mask, and its masked loads and stores take
// the ends of the text without touching a byte beyond them.

#define QUIRLPAD_AVX512BW __attribute__((target("avx512bw"), always_inline)) inline

namespace {

// v turned by H where fromRangeStart (v less the range's first byte) is below 2 H.
template <int H> QUIRLPAD_AVX512BW __m512i Turn(__m512i v, __m512i fromRangeStart) {
    const __mmask64 inRange = _mm512_cmplt_epu8_mask(fromRangeStart, _mm512_set1_epi8(2 * H));
    const __mmask64 inFirstHalf = _mm512_cmplt_epu8_mask(fromRangeStart, _mm512_set1_epi8(H));
    const __m512i down = _mm512_mask_sub_epi8(v, inRange, v, _mm512_set1_epi8(H));
    return _mm512_mask_add_epi8(down, inFirstHalf, down, _mm512_set1_epi8(2 * H));
}

template <Rotation R> QUIRLPAD_AVX512BW __m512i Rotate(__m512i v) {
    if constexpr (R == Rotation::Rot47) {
        return Turn<47>(v, _mm512_sub_epi8(v, _mm512_set1_epi8('!')));
    } else {
        const __m512i folded = _mm512_or_si512(v, _mm512_set1_epi8(0x20));
        const __m512i letters = Turn<13>(v, _mm512_sub_epi8(folded, _mm512_set1_epi8('a')));
        if constexpr (R == Rotation::Rot13Numbers) {
            // Letters stay letters, so where the digits are is read from the bytes as they came.
            return Turn<5>(letters, _mm512_sub_epi8(v, _mm512_set1_epi8('0')));
        }
        return letters;
    }
}

template <Rotation R> QUIRLPAD_AVX512BW void RotateAt(char* at) {
    const __m512i v = _mm512_loadu_si512(at);
    _mm512_storeu_si512(at, Rotate<R>(v));
}

// The first `count` bytes at `at`, fewer than 64.
template <Rotation R> QUIRLPAD_AVX512BW void RotateFew(char* at, std::size_t count) {
    const __mmask64 lanes = (std::uint64_t{1} << count) - 1;
    const __m512i v = _mm512_maskz_loadu_epi8(lanes, at);
    _mm512_mask_storeu_epi8(at, lanes, Rotate<R>(v));
}

template <Rotation R>
__attribute__((target("avx512bw"))) void RotateAll(char* buffer, std::size_t n) {
    constexpr std::size_t kWidth = sizeof(__m512i);
    // Up to the first cache line's end, so that the loops' vectors never straddle two lines.
    std::size_t i = -reinterpret_cast<std::uintptr_t>(buffer) % kWidth;
    if (i >= n) {
        RotateFew<R>(buffer, n);
        return;
    }
    RotateFew<R>(buffer, i);
    // Four vectors a round, so the loop's own count and branch are a small part of the work.
    for (; i + 4 * kWidth <= n; i += 4 * kWidth) {
        RotateAt<R>(buffer + i);
        RotateAt<R>(buffer + i + kWidth);
        RotateAt<R>(buffer + i + 2 * kWidth);
        RotateAt<R>(buffer + i + 3 * kWidth);
    }
    for (; i + kWidth <= n; i += kWidth) {
        RotateAt<R>(buffer + i);
    }
    RotateFew<R>(buffer + i, n - i);
}

} // namespace

void RotateAvx512Bw(Rotation rotation, char* buffer, std::size_t n) {
    switch (rotation) {
    case Rotation::Rot13:
        return RotateAll<Rotation::Rot13>(buffer, n);
    case Rotation::Rot13Numbers:
        return RotateAll<Rotation::Rot13Numbers>(buffer, n);
    case Rotation::Rot47:
        return RotateAll<Rotation::Rot47>(buffer, n);
    }
}

#endif
