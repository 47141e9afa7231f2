#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// How often each byte value occurs in a stream, block by block.
class ByteCounts {
public:
    void Feed(std::string_view block);
    std::uint64_t Of(unsigned char byte) const { return counts_[byte]; }

private:
    std::array<std::uint64_t, 256> counts_{};
};
