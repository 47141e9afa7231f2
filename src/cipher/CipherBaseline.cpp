/*
 * Rotates a buffer 16 bytes at a time through the compiler's generic vectors, then hands the
 * remainder, or the whole buffer on other compilers, to the byte loop.
 */
#include "ByteRotation.h"
#include "CipherKernels.h"

namespace {

using byte_rotation::Rotate;
using byte_rotation::RotateBytes;

template <Rotation R> void RotateAll(char* buffer, std::size_t n) {
    std::size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    using Lanes16 = unsigned char __attribute__((vector_size(16)));
    // With n = 37 the vectors start at 0 and 16, and 5 bytes are left over.
    for (; i + sizeof(Lanes16) <= n; i += sizeof(Lanes16)) {
        Lanes16 v;
        std::memcpy(&v, buffer + i, sizeof v);
        v = Rotate<R>(v);
        std::memcpy(buffer + i, &v, sizeof v);
    }
#endif
    RotateBytes<R>(buffer + i, n - i);
}

} // namespace

void RotateBaseline(Rotation rotation, char* buffer, std::size_t n) {
    switch (rotation) {
    case Rotation::Rot13:
        return RotateAll<Rotation::Rot13>(buffer, n);
    case Rotation::Rot13Numbers:
        return RotateAll<Rotation::Rot13Numbers>(buffer, n);
    case Rotation::Rot47:
        return RotateAll<Rotation::Rot47>(buffer, n);
    }
}
