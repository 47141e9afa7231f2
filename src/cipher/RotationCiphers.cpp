/*
 * Lists the kernels this processor can run and sends both ciphers through the last one, chosen
 * once at the first call.
 */
#include "RotationCiphers.h"

#include "CipherKernels.h"

#include <array>

std::span<const CipherKernel> KernelsThisProcessorRuns() {
    struct Kernels {
        std::array<CipherKernel, 3> list{};
        std::size_t count = 0;
    };
    // Kernels go in from narrowest to widest, because RotateWithWidest takes whichever is last.
    static const Kernels kernels = [] {
        Kernels found;
        found.list[found.count++] = {"baseline", RotateBaseline};
#if QUIRLPAD_X86_AVX2
        if (HasAvx2()) {
            found.list[found.count++] = {"avx2", RotateAvx2};
        }
#endif
#if QUIRLPAD_X86_AVX512BW
        if (HasAvx512Bw()) {
            found.list[found.count++] = {"avx512bw", RotateAvx512Bw};
        }
#endif
        return found;
    }();
    // Only the filled slots are handed out. The static list keeps the span valid, and the baseline
    // entry keeps it from being empty.
    return {kernels.list.data(), kernels.count};
}

namespace {

void RotateWithWidest(Rotation rotation, char* buffer, std::size_t n) {
    static const auto rotate = KernelsThisProcessorRuns().back().rotate;
    rotate(rotation, buffer, n);
}

} // namespace

void Rot13Text(char* buffer, std::size_t n, bool numbers) {
    RotateWithWidest(numbers ? Rotation::Rot13Numbers : Rotation::Rot13, buffer, n);
}

void Rot47Text(char* buffer, std::size_t n) {
    RotateWithWidest(Rotation::Rot47, buffer, n);
}
