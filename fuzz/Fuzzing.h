#pragma once

// What the fuzz targets share: the fuzzer's bytes read as a few choices and then a text, a text
// cut into blocks as a file read a block at a time would bring it, and a loud stop where two
// ways of reading the same bytes disagree.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next byte as a choice; 0 once the input is used up.
    std::uint8_t Choice() {
        if (rest_.empty()) {
            return 0;
        }
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    std::string_view Take(std::size_t n) {
        const std::string_view taken = rest_.substr(0, n);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

// The text in blocks whose sizes `seed` picks: 0 cuts after every byte; otherwise mostly a few
// bytes, now and then none or up to 64 KB, so that boundaries fall inside sequences and
// between them, twice in a row and far apart.
inline std::vector<std::string_view> Blocks(std::string_view text, std::uint8_t seed) {
    std::vector<std::string_view> blocks;
    std::minstd_rand random(seed);
    while (!text.empty()) {
        std::size_t size = 1;
        if (seed != 0) {
            switch (random() % 8) {
            case 0:
                size = 0;
                break;
            case 1:
                size = 1 + random() % 512;
                break;
            case 2:
                size = 1 + random() % 65536;
                break;
            default:
                size = 1 + random() % 8;
                break;
            }
        }
        blocks.push_back(text.substr(0, size));
        text.remove_prefix(blocks.back().size());
    }
    return blocks;
}

// Stops the run as a finding, saying what did not hold.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}
