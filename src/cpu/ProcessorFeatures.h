#pragma once

// Wide vector code is chosen at run time, so the program still runs on any x86-64.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUIRLPAD_X86_AVX2 1
#else
#define QUIRLPAD_X86_AVX2 0
#endif

// Whether the processor runs AVX2 code; asked once.
inline bool HasAvx2() {
#if QUIRLPAD_X86_AVX2
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}
