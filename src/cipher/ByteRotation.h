#pragma once

#include "CipherKernels.h"

#include <cstring>
#include <type_traits>

// One definition of each rotation for single bytes and the compiler's generic vectors alike,
// with the byte loop every kernel finishes or starts with.

namespace byte_rotation {

// Comparisons give all ones per true lane of a vector but 1 for a single byte; this makes both
// all ones, so one masking expression serves both.
template <typename Condition> [[gnu::always_inline]] inline auto Mask(Condition condition) {
    if constexpr (std::is_same_v<Condition, bool>) {
        return -static_cast<unsigned>(condition);
    } else {
        return condition;
    }
}

// Working on unsigned lanes, "x - low < width" is the range test; bytes from 0x80 up never pass
// it, just as they fail the signed range tests the ciphers are defined by.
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

template <Rotation R> [[gnu::always_inline]] inline void RotateBytes(char* buffer, std::size_t n) {
    auto* bytes = reinterpret_cast<unsigned char*>(buffer);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<unsigned char>(Rotate<R>(static_cast<unsigned>(bytes[i])));
    }
}

} // namespace byte_rotation
