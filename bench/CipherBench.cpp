#include "CipherKernels.h"
#include "RotationCiphers.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The headline size, far beyond any cache, and one that stays in a core's L2 cache (with
// memcpy's second buffer), where a kernel's own speed shows rather than the memory's.
constexpr std::size_t kLargeSize = 64u << 20;
constexpr std::size_t kCachedSize = 128u << 10;

// Words of ASCII letters, digits, punctuation and UTF-8, in CR LF lines of 20 to 100 bytes.
std::vector<char> MixedText(std::size_t size) {
    static const char* const words[] = {"Quirlpad", "rot13", "2001",   "über",   "naïve", "ROT47",
                                        "{x:~}",    "épée",  "Hello,", "World!", "ħ€llo", "0x7E"};
    std::vector<char> text;
    text.reserve(size);
    std::mt19937 random(42);
    std::size_t lineLength = 0;
    std::size_t lineTarget = 20;
    while (text.size() < size) {
        const char* word = words[random() % std::size(words)];
        text.insert(text.end(), word, word + std::strlen(word));
        lineLength += std::strlen(word);
        if (lineLength >= lineTarget) {
            text.insert(text.end(), {'\r', '\n'});
            lineLength = 0;
            lineTarget = 20 + random() % 81;
        } else {
            text.push_back(' ');
            ++lineLength;
        }
    }
    text.resize(size);
    return text;
}

std::vector<char>& Buffer(std::size_t size) {
    static std::vector<char> large = MixedText(kLargeSize);
    static std::vector<char> cached = MixedText(kCachedSize);
    return size == kLargeSize ? large : cached;
}

// The size goes along as a counter, so that cipher-ratio.sh finds the memcpy of the same size.
void Count(benchmark::State& state, std::size_t size) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["size"] = static_cast<double>(size);
}

void BM_Memcpy(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<char>& source = Buffer(size);
    std::vector<char> target(size, '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), size);
        benchmark::ClobberMemory();
    }
    Count(state, size);
}

// What the program calls: the widest kernel the processor has.
void BM_Rot13(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<char>& text = Buffer(size);
    for (auto _ : state) {
        Rot13Text(text.data(), size, state.range(1) != 0);
        benchmark::ClobberMemory();
    }
    Count(state, size);
}

void BM_Rot47(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<char>& text = Buffer(size);
    for (auto _ : state) {
        Rot47Text(text.data(), size);
        benchmark::ClobberMemory();
    }
    Count(state, size);
}

void Kernel(benchmark::State& state, CipherKernel kernel, Rotation rotation) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<char>& text = Buffer(size);
    for (auto _ : state) {
        kernel.rotate(rotation, text.data(), size);
        benchmark::ClobberMemory();
    }
    Count(state, size);
}

// Each kernel this processor runs, by name: BM_Kernel/<kernel>/<cipher>/<size>.
const bool kKernelsRegistered = [] {
    const std::pair<const char*, Rotation> ciphers[] = {{"Rot13", Rotation::Rot13},
                                                        {"Rot13Numbers", Rotation::Rot13Numbers},
                                                        {"Rot47", Rotation::Rot47}};
    for (const CipherKernel& kernel : KernelsThisProcessorRuns()) {
        for (const auto& [cipher, rotation] : ciphers) {
            const std::string name = std::string("BM_Kernel/") + kernel.name + "/" + cipher;
            benchmark::RegisterBenchmark(name.c_str(), Kernel, kernel, rotation)
                ->Arg(kLargeSize)
                ->Arg(kCachedSize)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

} // namespace

BENCHMARK(BM_Memcpy)->Arg(kLargeSize)->Arg(kCachedSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rot13)
    ->ArgNames({"", "numbers"})
    ->Args({kLargeSize, 0})
    ->Args({kLargeSize, 1})
    ->Args({kCachedSize, 0})
    ->Args({kCachedSize, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rot47)->Arg(kLargeSize)->Arg(kCachedSize)->Unit(benchmark::kMicrosecond);
