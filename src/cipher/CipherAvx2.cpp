#include "CipherKernels.h"

#if QUIRLPAD_X86_AVX2
#include "ByteRotation.h"

#include <cstdint>
#include <immintrin.h>

// Every cipher turns a range of 2 h bytes by h: ROT13 the letters (h = 13, upper and lower case
// folded together), its digits option 0-9 (h = 5), ROT47 '!' to '~' (h = 47).

#define QUIRLPAD_AVX2 __attribute__((target("avx2"), always_inline)) inline

namespace {

// AVX2 compares bytes only as signed, so each range is first moved to start at -128: a byte is
// in the range when it is then below -128 + 2 h. Bytes from 0x80 up move past the range.
template <int Low> QUIRLPAD_AVX2 __m256i FromRangeStart(__m256i v) {
    return _mm256_add_epi8(v, _mm256_set1_epi8(static_cast<char>(0x80 - Low)));
}

// What turns each byte of its range by H: -H for the whole range, +2 H more for its first half.
template <int H> QUIRLPAD_AVX2 __m256i Turn(__m256i fromRangeStart) {
    const __m256i inRange =
        _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(-128 + 2 * H)), fromRangeStart);
    const __m256i inFirstHalf =
        _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(-128 + H)), fromRangeStart);
    return _mm256_add_epi8(_mm256_and_si256(inRange, _mm256_set1_epi8(static_cast<char>(-H))),
                           _mm256_and_si256(inFirstHalf, _mm256_set1_epi8(2 * H)));
}

template <Rotation R> QUIRLPAD_AVX2 __m256i Rotate(__m256i v) {
    if constexpr (R == Rotation::Rot47) {
        return _mm256_add_epi8(v, Turn<47>(FromRangeStart<'!'>(v)));
    } else {
        const __m256i folded = _mm256_or_si256(v, _mm256_set1_epi8(0x20));
        __m256i delta = Turn<13>(FromRangeStart<'a'>(folded));
        if constexpr (R == Rotation::Rot13Numbers) {
            delta = _mm256_add_epi8(delta, Turn<5>(FromRangeStart<'0'>(v)));
        }
        return _mm256_add_epi8(v, delta);
    }
}

QUIRLPAD_AVX2 __m256i Load(const char* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

QUIRLPAD_AVX2 void Store(char* at, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), v);
}

template <Rotation R> QUIRLPAD_AVX2 void RotateAt(char* at) {
    Store(at, Rotate<R>(Load(at)));
}

template <Rotation R> __attribute__((target("avx2"))) void RotateAll(char* buffer, std::size_t n) {
    constexpr std::size_t kWidth = sizeof(__m256i);
    if (n < kWidth) {
        byte_rotation::RotateBytes<R>(buffer, n);
        return;
    }
    // The loops run on whole aligned vectors, which never straddle two cache lines. The first
    // and the last vector cover what they leave at either end: both are read before anything
    // is written and stored last, rotated as read, so where they overlap what the loops wrote,
    // they write the same bytes again.
    const __m256i first = Load(buffer);
    const __m256i last = Load(buffer + n - kWidth);
    std::size_t i = -reinterpret_cast<std::uintptr_t>(buffer) % kWidth;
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
    Store(buffer, Rotate<R>(first));
    Store(buffer + n - kWidth, Rotate<R>(last));
}

} // namespace

void RotateAvx2(Rotation rotation, char* buffer, std::size_t n) {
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
