#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

// CRC-32 of bytes fed in any number of pieces.
class Checksum {
public:
    void Feed(std::string_view bytes);
    std::uint32_t Value() const { return value_; }
    static std::uint32_t Of(std::string_view bytes);
    // The same for a whole text, whose pieces are summed on a few threads at once and joined.
    // `summed` is told, on the calling thread, how many more bytes have been summed, and may raise
    // to stop.
    static std::uint32_t OfSideBySide(std::string_view text,
                                      const std::function<void(std::size_t bytes)>& summed);

private:
    std::uint32_t value_ = 0;
};
