#pragma once

#include <string_view>

// The ways the UTF-8 check can run, side by side so they can be held against each other.
// IsValidUtf8 picks the widest the processor has.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUIRLPAD_UTF8_AVX2 1
#else
#define QUIRLPAD_UTF8_AVX2 0
#endif

bool IsValidUtf8Scalar(std::string_view bytes);

#if QUIRLPAD_UTF8_AVX2
// Only where HasUtf8Avx2().
bool IsValidUtf8Avx2(std::string_view bytes);
#endif

bool HasUtf8Avx2();
