// Blocks straight from the C library's heap, where the system has no huge pages to ask for.

#include "BlockSource.h"

#include <cstdlib>

void* AllocateBlock(std::size_t size) noexcept {
    return std::malloc(size);
}
