/*
 * Measures two in-place ciphers over one shared 64 MiB text, with a plain memcpy of that text as
 * the yardstick. The first call to Buffer builds the text, ahead of the caller's timed loop. The
 * cipher loops write back into it, so an iteration starts from what the one before left, across
 * benchmarks too.
 */
#include "RotationCiphers.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBufferSize = 64u << 20;

// Words of ASCII letters, digits, punctuation and UTF-8, in CR LF lines of 20 to 100 bytes.
std::vector<char> MixedText() {
    static const char* const words[] = {"Quirlpad", "rot13", "2001",   "über",   "naïve", "ROT47",
                                        "{x:~}",    "épée",  "Hello,", "World!", "ħ€llo", "0x7E"};
    std::vector<char> text;
    text.reserve(kBufferSize);
    std::mt19937 random(42);
    std::size_t lineLength = 0;
    std::size_t lineTarget = 20;
    while (text.size() < kBufferSize) {
        const char* word = words[random() % std::size(words)];
        text.insert(text.end(), word, word + std::strlen(word));
        lineLength += std::strlen(word);
        // The break follows the word that reaches the target: with a target of 20, 19 bytes and
        // then Quirlpad make a line of 27.
        if (lineLength >= lineTarget) {
            text.insert(text.end(), {'\r', '\n'});
            lineLength = 0;
            lineTarget = 20 + random() % 81;
        } else {
            text.push_back(' ');
            ++lineLength;
        }
    }
    // The last append may overshoot; this cut can fall inside a UTF-8 character.
    text.resize(kBufferSize);
    return text;
}

std::vector<char>& Buffer() {
    static std::vector<char> buffer = MixedText();
    return buffer;
}

void BM_Memcpy(benchmark::State& state) {
    std::vector<char>& source = Buffer();
    // Filling the target touches its memory beforehand, which keeps first-use page faults out of
    // the timed loop.
    std::vector<char> target(kBufferSize, '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kBufferSize);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferSize));
}

void BM_Rot13(benchmark::State& state) {
    std::vector<char>& text = Buffer();
    for (auto _ : state) {
        Rot13Text(text.data(), kBufferSize, state.range(0) != 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferSize));
}

void BM_Rot47(benchmark::State& state) {
    std::vector<char>& text = Buffer();
    for (auto _ : state) {
        Rot47Text(text.data(), kBufferSize);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferSize));
}

} // namespace

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
// Two runs: range(0) gives Rot13Text false, then true, as its third argument.
BENCHMARK(BM_Rot13)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rot47)->Unit(benchmark::kMillisecond);
