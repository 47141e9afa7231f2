#pragma once

#include <cstdint>
#include <string_view>

// CRC-32 of bytes fed in any number of pieces.
class Checksum {
public:
    void Feed(std::string_view bytes);
    std::uint32_t Value() const { return value_; }
    static std::uint32_t Of(std::string_view bytes);

private:
    std::uint32_t value_ = 0;
};
