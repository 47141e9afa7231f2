#include "RotationCiphers.h"

#include "cpu/ProcessorFeatures.h"

#include <cstring>
#include <type_traits>

namespace {

enum class Rotation { Rot13, Rot13Numbers, Rot47 };

// Comparisons give all ones per true lane of a vector but 1 for a single byte; this makes both
// all ones, so one masking expression serves both.
template <typename Condition> [[gnu::always_inline]] inline auto Mask(Condition condition) {
    if constexpr (std::is_same_v<Condition, bool>) {
        return -static_cast<unsigned>(condition);
    } else {
        return condition;
    }
}

// One definition of each rotation serves single bytes and vectors of bytes alike. Working on
// unsigned lanes, "x - low < width" is the range test; bytes from 0x80 up never pass it, just
// as they fail the signed range tests the ciphers are defined by.
template <Rotation R, typename Lanes> [[gnu::always_inline]] inline Lanes Rotate(Lanes v) {
    if constexpr (R == Rotation::Rot47) {
        const Lanes printable = v - '!';
        return v + (Lanes)((Mask(printable < 94) & -47) + (Mask(printable < 47) & 94));
    } else {
        const Lanes letter = (v | 0x20) - 'a'; // a-z and A-Z as 0 to 25
        Lanes delta = (Lanes)((Mask(letter < 26) & -13) + (Mask(letter < 13) & 26));
        if constexpr (R == Rotation::Rot13Numbers) {
            const Lanes digit = v - '0';
            delta += (Lanes)((Mask(digit < 10) & -5) + (Mask(digit < 5) & 10));
        }
        return v + delta;
    }
}

#if defined(__GNUC__) || defined(__clang__)
using Lanes16 = unsigned char __attribute__((vector_size(16)));

template <Rotation R, typename Lanes>
[[gnu::always_inline]] inline std::size_t RotateVectors(char* buffer, std::size_t n) {
    std::size_t i = 0;
    for (; i + sizeof(Lanes) <= n; i += sizeof(Lanes)) {
        Lanes v;
        std::memcpy(&v, buffer + i, sizeof v);
        v = Rotate<R>(v);
        std::memcpy(buffer + i, &v, sizeof v);
    }
    return i;
}
#endif

#if QUIRLPAD_X86_AVX2
// AVX2 doubles the lanes.
using Lanes32 = unsigned char __attribute__((vector_size(32)));

template <Rotation R>
__attribute__((target("avx2"))) std::size_t RotateAvx2(char* buffer, std::size_t n) {
    return RotateVectors<R, Lanes32>(buffer, n);
}

#endif

// Returns how many leading bytes the widest vector unit at hand has already rotated.
template <Rotation R> std::size_t RotateWide(char* buffer, std::size_t n) {
#if QUIRLPAD_X86_AVX2
    if (HasAvx2()) {
        return RotateAvx2<R>(buffer, n);
    }
#endif
#if defined(__GNUC__) || defined(__clang__)
    return RotateVectors<R, Lanes16>(buffer, n);
#else
    return 0;
#endif
}

template <Rotation R> void RotateText(char* buffer, std::size_t n) {
    auto* bytes = reinterpret_cast<unsigned char*>(buffer);
    for (std::size_t i = RotateWide<R>(buffer, n); i < n; ++i) {
        bytes[i] = static_cast<unsigned char>(Rotate<R>(static_cast<unsigned>(bytes[i])));
    }
}

} // namespace

void Rot13Text(char* buffer, std::size_t n, bool numbers) {
    if (numbers) {
        RotateText<Rotation::Rot13Numbers>(buffer, n);
    } else {
        RotateText<Rotation::Rot13>(buffer, n);
    }
}

void Rot47Text(char* buffer, std::size_t n) {
    RotateText<Rotation::Rot47>(buffer, n);
}
