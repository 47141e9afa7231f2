#include "Utf8Kernels.h"

#if QUIRLPAD_X86_AVX2
#include <cstdint>
#include <cstring>
#include <immintrin.h>

// The check by table look-ups of Keiser and Lemire ("Validating UTF-8 in less than one
// instruction per byte", 2021): each byte and the one before it index three small tables whose
// entries are bit sets of the errors that pair could be; what all three agree on is an error.
// Which bytes must be the second to fourth of a sequence is found from two and three bytes back.

#define QUIRLPAD_AVX2 __attribute__((target("avx2")))

namespace {

// One bit per kind of error the pair (byte before, byte) may show.
constexpr std::uint8_t kTooShort = 1 << 0;  // a lead not followed by a continuation
constexpr std::uint8_t kTooLong = 1 << 1;   // a continuation after ASCII
constexpr std::uint8_t kOverlong3 = 1 << 2; // E0 followed by 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;  // past U+10FFFF
constexpr std::uint8_t kSurrogate = 1 << 4; // ED followed by A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5; // C0 or C1
constexpr std::uint8_t kTooLarge1000 = 1 << 6;
constexpr std::uint8_t kOverlong4 = 1 << 6; // F0 followed by 80..8F
constexpr std::uint8_t kTwoConts = 1 << 7;  // a continuation after a continuation
// Errors that do not depend on the low half of the byte before.
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoConts;

QUIRLPAD_AVX2 __m256i Table(std::uint8_t t0, std::uint8_t t1, std::uint8_t t2, std::uint8_t t3,
                            std::uint8_t t4, std::uint8_t t5, std::uint8_t t6, std::uint8_t t7,
                            std::uint8_t t8, std::uint8_t t9, std::uint8_t t10, std::uint8_t t11,
                            std::uint8_t t12, std::uint8_t t13, std::uint8_t t14,
                            std::uint8_t t15) {
    return _mm256_setr_epi8(static_cast<char>(t0), static_cast<char>(t1), static_cast<char>(t2),
                            static_cast<char>(t3), static_cast<char>(t4), static_cast<char>(t5),
                            static_cast<char>(t6), static_cast<char>(t7), static_cast<char>(t8),
                            static_cast<char>(t9), static_cast<char>(t10), static_cast<char>(t11),
                            static_cast<char>(t12), static_cast<char>(t13), static_cast<char>(t14),
                            static_cast<char>(t15), static_cast<char>(t0), static_cast<char>(t1),
                            static_cast<char>(t2), static_cast<char>(t3), static_cast<char>(t4),
                            static_cast<char>(t5), static_cast<char>(t6), static_cast<char>(t7),
                            static_cast<char>(t8), static_cast<char>(t9), static_cast<char>(t10),
                            static_cast<char>(t11), static_cast<char>(t12), static_cast<char>(t13),
                            static_cast<char>(t14), static_cast<char>(t15));
}

QUIRLPAD_AVX2 __m256i HighNibbles(__m256i bytes) {
    return _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi8(0x0F));
}

// The bytes of `input` moved on by N, the last N bytes of `previous` coming in first.
template <int N> QUIRLPAD_AVX2 __m256i Before(__m256i input, __m256i previous) {
    return _mm256_alignr_epi8(input, _mm256_permute2x128_si256(previous, input, 0x21), 16 - N);
}

QUIRLPAD_AVX2 __m256i PairErrors(__m256i input, __m256i before1) {
    const __m256i byte1High = _mm256_shuffle_epi8(
        Table(kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
              kTwoConts, kTwoConts, kTwoConts, kTwoConts, kTooShort | kOverlong2, kTooShort,
              kTooShort | kOverlong3 | kSurrogate,
              kTooShort | kTooLarge | kTooLarge1000 | kOverlong4),
        HighNibbles(before1));
    constexpr std::uint8_t kLarge = kCarry | kTooLarge | kTooLarge1000;
    const __m256i byte1Low = _mm256_shuffle_epi8(
        Table(kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry, kCarry,
              kCarry | kTooLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge,
              kLarge | kSurrogate, kLarge, kLarge),
        _mm256_and_si256(before1, _mm256_set1_epi8(0x0F)));
    constexpr std::uint8_t kCont1000 =
        kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4;
    constexpr std::uint8_t kCont1001 = kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge;
    constexpr std::uint8_t kCont101 = kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge;
    const __m256i byte2High =
        _mm256_shuffle_epi8(Table(kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
                                  kTooShort, kTooShort, kCont1000, kCont1001, kCont101, kCont101,
                                  kTooShort, kTooShort, kTooShort, kTooShort),
                            HighNibbles(input));
    return _mm256_and_si256(_mm256_and_si256(byte1High, byte1Low), byte2High);
}

// Third and fourth bytes of a sequence must be continuations; the pair tables alone take them
// for two continuations in a row, which this cancels (or, where missing, reports).
QUIRLPAD_AVX2 __m256i LengthErrors(__m256i input, __m256i previous, __m256i pairErrors) {
    const __m256i third = _mm256_subs_epu8(Before<2>(input, previous), _mm256_set1_epi8(0x60));
    const __m256i fourth = _mm256_subs_epu8(Before<3>(input, previous), _mm256_set1_epi8(0x70));
    const __m256i mustBeContinuation =
        _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(char(0x80)));
    return _mm256_xor_si256(mustBeContinuation, pairErrors);
}

// Non-zero where the block's last bytes start a sequence it does not finish.
QUIRLPAD_AVX2 __m256i Unfinished(__m256i input) {
    const __m256i limits = _mm256_setr_epi8(
        char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF),
        char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF),
        char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF),
        char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF),
        char(0xFF), char(0xF0 - 1), char(0xE0 - 1), char(0xC0 - 1));
    return _mm256_subs_epu8(input, limits);
}

struct CheckState {
    __m256i errors;
    __m256i previous;
    __m256i unfinished;
};

QUIRLPAD_AVX2 void CheckBlock(CheckState& state, __m256i input) {
    if (_mm256_movemask_epi8(input) == 0) {
        // ASCII only: valid unless the block before left a sequence unfinished.
        state.errors = _mm256_or_si256(state.errors, state.unfinished);
    } else {
        const __m256i pairs = PairErrors(input, Before<1>(input, state.previous));
        state.errors = _mm256_or_si256(state.errors, LengthErrors(input, state.previous, pairs));
        state.unfinished = Unfinished(input);
    }
    state.previous = input;
}

} // namespace

QUIRLPAD_AVX2 bool IsValidUtf8Avx2(std::string_view bytes) {
    CheckState state{_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 32; data += 32, left -= 32) {
        CheckBlock(state, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data)));
        // Looked at now and then, so a file that is not UTF-8 is found out early.
        if ((reinterpret_cast<std::uintptr_t>(data) & 0xFFF) < 32 &&
            !_mm256_testz_si256(state.errors, state.errors)) {
            return false;
        }
    }
    // The rest padded with NULs, which are ASCII: a sequence cut short there is an error.
    alignas(32) char tail[32] = {};
    std::memcpy(tail, data, left);
    CheckBlock(state, _mm256_load_si256(reinterpret_cast<const __m256i*>(tail)));
    const __m256i errors = _mm256_or_si256(state.errors, state.unfinished);
    return _mm256_testz_si256(errors, errors) != 0;
}

#endif
