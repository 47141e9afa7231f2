#pragma once

#include <cstddef>
#include <string_view>

// An edit of the text by typing, pasting, undo or redo.
struct TextEdit {
    bool insertion = false;
    std::size_t position = 0;
    std::size_t length = 0;
    // An insertion's bytes; a deletion's when they were kept (small deletions), else empty.
    // Valid while the edit is being told.
    std::string_view bytes;
};
