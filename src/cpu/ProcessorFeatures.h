#pragma once

// Wide vector code is chosen at run time, so the program still runs on any x86-64.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUIRLPAD_X86_AVX2 1
#define QUIRLPAD_X86_AVX512BW 1
#else
#define QUIRLPAD_X86_AVX2 0
#define QUIRLPAD_X86_AVX512BW 0
#endif

struct ProcessorFeatures {
    bool avx2 = false;
    // 64-byte vectors of bytes, with the operating system saving their registers.
    bool avx512bw = false;
};

// What the processor runs; asked once.
inline const ProcessorFeatures& Features() {
    static const ProcessorFeatures features = [] {
        ProcessorFeatures asked;
#if QUIRLPAD_X86_AVX2
        // Callers may run before the runtime's own constructors have filled in the answers.
        __builtin_cpu_init();
        asked.avx2 = __builtin_cpu_supports("avx2");
        asked.avx512bw = __builtin_cpu_supports("avx512bw");
#endif
        return asked;
    }();
    return features;
}

inline bool HasAvx2() {
    return Features().avx2;
}

inline bool HasAvx512Bw() {
    return Features().avx512bw;
}
