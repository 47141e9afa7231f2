#pragma once

#include "cpu/ProcessorFeatures.h"

#include <cstddef>
#include <span>

// The ways the ciphers can run, side by side so they can be held against each other.
// Rot13Text and Rot47Text use the widest the processor has. Each rotates the first n bytes of
// buffer in place, exactly as RotationCiphers.h says, and touches nothing else.

enum class Rotation { Rot13, Rot13Numbers, Rot47 };

// 16-byte vectors where the compiler has them, bytes otherwise: runs everywhere.
void RotateBaseline(Rotation rotation, char* buffer, std::size_t n);

#if QUIRLPAD_X86_AVX2
// Only where HasAvx2().
void RotateAvx2(Rotation rotation, char* buffer, std::size_t n);
#endif

#if QUIRLPAD_X86_AVX512BW
// Only where HasAvx512Bw().
void RotateAvx512Bw(Rotation rotation, char* buffer, std::size_t n);
#endif

struct CipherKernel {
    const char* name;
    void (*rotate)(Rotation rotation, char* buffer, std::size_t n);
};

// The kernels this processor runs, the baseline first and the widest last.
std::span<const CipherKernel> KernelsThisProcessorRuns();
