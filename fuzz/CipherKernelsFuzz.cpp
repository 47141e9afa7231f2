// Every cipher kernel this processor runs against each other, against the ciphers' plain
// definition on signed bytes, and against the public functions: each rotates exactly the text,
// touches nothing beside it, and is its own inverse.
// Input: a choice of cipher, one of the text's place past a 64-byte boundary, then the text.

#include "CipherKernels.h"
#include "Fuzzing.h"
#include "RotationCiphers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

char Turned(char c, char low, int width) {
    return static_cast<char>(low + (c - low + width / 2) % width);
}

// The rotations as defined, one signed byte at a time.
char Reference(Rotation rotation, char c) {
    if (rotation == Rotation::Rot47) {
        return c >= '!' && c <= '~' ? Turned(c, '!', 94) : c;
    }
    if (c >= 'A' && c <= 'Z') {
        return Turned(c, 'A', 26);
    }
    if (c >= 'a' && c <= 'z') {
        return Turned(c, 'a', 26);
    }
    if (rotation == Rotation::Rot13Numbers && c >= '0' && c <= '9') {
        return Turned(c, '0', 10);
    }
    return c;
}

void Public(Rotation rotation, char* buffer, std::size_t n) {
    if (rotation == Rotation::Rot47) {
        Rot47Text(buffer, n);
    } else {
        Rot13Text(buffer, n, rotation == Rotation::Rot13Numbers);
    }
}

// Guard bytes on both sides, each one a cipher would change.
constexpr std::size_t kGuard = 64;
constexpr char kGuardByte = 'N';

void Check(void (*rotate)(Rotation, char*, std::size_t), const char* what, Rotation rotation,
           std::string_view text, std::size_t misalignment, std::string_view expected) {
    std::vector<char> storage(kGuard + 64 + misalignment + text.size() + kGuard, kGuardByte);
    const auto base = reinterpret_cast<std::uintptr_t>(storage.data()) + kGuard;
    const std::size_t start = kGuard + (64 - base % 64) % 64 + misalignment;
    text.copy(storage.data() + start, text.size());
    rotate(rotation, storage.data() + start, text.size());
    Require(std::string_view(storage.data() + start, text.size()) == expected, what);
    rotate(rotation, storage.data() + start, text.size());
    Require(std::string_view(storage.data() + start, text.size()) == text, what);
    for (std::size_t i = 0; i < storage.size(); ++i) {
        if (i < start || i >= start + text.size()) {
            Require(storage[i] == kGuardByte, what);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const auto rotation = static_cast<Rotation>(input.Choice() % 3);
    const std::size_t misalignment = input.Choice() % 64;
    const std::string_view text = input.Rest();

    std::string expected(text);
    for (char& c : expected) {
        c = Reference(rotation, c);
    }
    for (const CipherKernel& kernel : KernelsThisProcessorRuns()) {
        Check(kernel.rotate, kernel.name, rotation, text, misalignment, expected);
    }
    Check(Public, "the kernel the program picks", rotation, text, misalignment, expected);
    return 0;
}
