#pragma once

#include <cstddef>
#include <functional>

// What a save tells as it goes. Either may raise to stop the save, which then leaves the old file
// as it was.
struct SaveProgress {
    // The number of bytes written after each piece of the text.
    std::function<void(std::size_t written)> written;
    // Once, when the new content is about to take the old one's place (or to be written over
    // it): the last moment a stop leaves the old file whole. The save runs to its end after it.
    std::function<void()> replacing;
};
