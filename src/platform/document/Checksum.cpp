#include "Checksum.h"

#include <algorithm>
#include <climits>
#include <zlib.h>

// zlib takes at most what its length type holds at a time.
void Checksum::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto n = static_cast<uInt>(std::min<std::size_t>(bytes.size(), UINT_MAX));
        value_ = static_cast<std::uint32_t>(
            crc32(value_, reinterpret_cast<const Bytef*>(bytes.data()), n));
        bytes.remove_prefix(n);
    }
}

std::uint32_t Checksum::Of(std::string_view bytes) {
    Checksum sum;
    sum.Feed(bytes);
    return sum.Value();
}
