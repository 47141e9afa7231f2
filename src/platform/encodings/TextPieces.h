#pragma once

#include <cstddef>
#include <string_view>

// Whole-text work goes in pieces small enough for its progress to move and a stop to be seen
// soon, large enough to cost nothing. Hands each piece to `work` in order while it returns
// true; returns whether every piece was taken.
template <typename Work> bool ForEachTextPiece(std::string_view text, Work work) {
    constexpr std::size_t kPiece = std::size_t{16} << 20;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, kPiece);
        if (!work(piece)) {
            return false;
        }
        text.remove_prefix(piece.size());
    }
    return true;
}
