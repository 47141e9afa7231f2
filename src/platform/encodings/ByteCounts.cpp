#include "ByteCounts.h"

#include <algorithm>
#include <cstddef>

// Four tables, so that a run of one byte value does not wait on its own last count.
void ByteCounts::Feed(std::string_view block) {
    std::array<std::array<std::uint32_t, 256>, 4> partial{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
    std::size_t i = 0;
    // Flushed well before a 32-bit count could overflow.
    constexpr std::size_t kRound = std::size_t{1} << 30;
    while (i < block.size()) {
        const std::size_t end = i + std::min(kRound, block.size() - i);
        for (; i + 4 <= end; i += 4) {
            ++partial[0][bytes[i]];
            ++partial[1][bytes[i + 1]];
            ++partial[2][bytes[i + 2]];
            ++partial[3][bytes[i + 3]];
        }
        for (; i < end; ++i) {
            ++partial[0][bytes[i]];
        }
        for (auto& table : partial) {
            for (std::size_t b = 0; b < 256; ++b) {
                counts_[b] += table[b];
            }
            table.fill(0);
        }
    }
}
