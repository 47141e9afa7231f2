#pragma once

#include <cstddef>

// A stretch of the text in byte positions: where the selection's anchor is and where its caret.
struct TextRange {
    std::size_t from = 0;
    std::size_t to = 0;
    bool operator==(const TextRange&) const = default;
};
